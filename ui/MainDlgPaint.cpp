// Painting of the main dialog: the board with its frames, cursor, conflict marks and digits, and the best
// times.
#include <QLabel>
#include <QPaintEvent>
#include <cstdio>

#include "storage/RecordStore.h"
#include "ui/Accessible.h"
#include "ui/MainDlg.h"

namespace {

constexpr COLORREF kBackground = 0x00FAFAFA;
constexpr COLORREF kCursorFrame = 0x000000CC;
constexpr COLORREF kConflictFrame = 0x00CC000C;
constexpr COLORREF kCellFrame = 0x00262626;
constexpr COLORREF kGivenDigit = 0x000000CC;
constexpr COLORREF kUserDigit = 0x00262626;

}  // namespace

void CMainDlg::paintEvent(QPaintEvent* /*event*/) {
    OnPaint();
}

void CMainDlg::OnPaint() {
    CDC dc(this);
    if (isMinimized()) {
        const QSize icon(32, 32);
        const QPoint at((width() - icon.width() + 1) / 2, (height() - icon.height() + 1) / 2);
        windowIcon().paint(&dc, QRect(at, icon));
        return;
    }
    NotifyBoardAccessibility(this);
    dc.setTransform(GetTemplateTransform());  // painted at the template's size, shown at the window's  //
                                              // what is painted now is what a screen reader is told
    if (m_nMode == kCreateMode || m_nMode == kPlayMode) {
        if (m_nMode == kPlayMode) UpdateRecordsText();
        // The game thread may be dealing or checking: paint a copy.
        DrawBoard(&dc, CopyBoard(), m_game.m_bRunning.load() == 1);
    }
}

void CMainDlg::UpdateRecordsText() {
    char first[256];
    char second[128];
    std::snprintf(first, sizeof first, "ハイスコア\nLevel1:%d秒\nLevel2:%d秒\nLevel3:%d秒\n",
                  g_records.GetBest(0), g_records.GetBest(1), g_records.GetBest(2));
    std::snprintf(second, sizeof second, "Level4:%d秒\nLevel5:%d秒\n", g_records.GetBest(3),
                  g_records.GetBest(4));
    m_strRecords = std::string(first) + second;
    // Only the records text goes out to its control here. A paint can come in the middle of a radio click
    // (Qt paints the dialog behind a pressed button at once), before the click has reached m_nStage; writing
    // the radios back from the members then would undo the click.
    auto* records = static_cast<QLabel*>(GetDlgItem(1021));
    const QString text = QString::fromStdString(m_strRecords);
    if (records->text() != text) records->setText(text);
}

CRect CMainDlg::GetBoardRect() const {
    const QRect area = GetDlgItem(1000)->geometry();
    return CRect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

void CMainDlg::DrawBoard(CDC* pDC, const CBoard& board, bool bRunning) {
    const QRect area = GetItemTemplateRect(1000);
    const CRect rc{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    CDcPainter painter(pDC, false);
    painter.FillRectangle(rc, kBackground, kBackground);
    const int w = rc.Width() / 3;
    const int h = rc.Height() / 3;
    for (int by = 0; by < 3; ++by) {
        for (int bx = 0; bx < 3; ++bx) {
            const CRect rcBlock{rc.left + w * bx, rc.top + h * by, rc.left + w * bx + w, rc.top + h * by + h};
            DrawBlock(pDC, rcBlock, board, bRunning, bx, by);
        }
    }
}

void CMainDlg::DrawBlock(CDC* pDC, CRect rcBlock, const CBoard& board, bool bRunning, int bx, int by) {
    const int n = CBlock::GetSize();
    const int cw = rcBlock.Width() / n;
    const int ch = rcBlock.Height() / n;
    const CBlock* block = board.GetBlock(bx, by);
    for (int cy = 0; cy < n; ++cy) {
        for (int cx = 0; cx < n; ++cx) {
            const CRect rcCell{rcBlock.left + cw * cx, rcBlock.top + ch * cy, rcBlock.left + cw * cx + cw,
                               rcBlock.top + ch * cy + ch};
            const bool bCursor =
                board.m_nCursorX == GetBoardCoord(bx, cx) && board.m_nCursorY == GetBoardCoord(by, cy);
            const bool bConflict = block->m_nConflict[cx * 3 + cy] != 0;
            DrawCellFrame(pDC, rcCell, bCursor, bConflict);
            DrawCellDigit(pDC, rcCell, board, bRunning, bx, by, cx, cy);
        }
    }
}

void CMainDlg::DrawCellFrame(CDC* pDC, CRect rcCell, bool bCursor, bool bConflict) {
    if (bCursor) {
        DrawPenFrame(pDC, rcCell, 3, kCursorFrame);
    } else if (bConflict) {
        DrawPenFrame(pDC, rcCell, 2, kConflictFrame);
    } else {
        DrawPenFrame(pDC, rcCell, 1, kCellFrame);
    }
}

void CMainDlg::DrawCellDigit(CDC* pDC, CRect rcCell, const CBoard& board, bool bRunning, int bx, int by,
                             int cx, int cy) {
    if (!bRunning) return;  // outside a game the board shows no digit
    const CBlock* block = board.GetBlock(bx, by);
    const int d = block->m_nDigit[cx * 3 + cy];
    const std::string text = d != 0 ? std::to_string(d) : std::string();
    const COLORREF colour = block->m_nGiven[cx * 3 + cy] != 0 ? kGivenDigit : kUserDigit;
    CDcPainter(pDC, false).DrawCenteredText(rcCell, text, 200, colour, kBackground);
}
