// Painting of the main dialog: the board with its frames, cursor, conflict marks and digits, and the best
// times.
#include <QLabel>
#include <QPaintEvent>
#include <algorithm>
#include <cstdio>

#include "board/RuleChecker.h"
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
constexpr COLORREF kMark = 0x00707070;
constexpr COLORREF kPencilOn = 0x0000A0F0;  // amber
constexpr COLORREF kPencilOff = 0x00E0E0E0;
constexpr COLORREF kPencilOffText = 0x00808080;

}  // namespace

void CMainDlg::paintEvent(QPaintEvent* event) {
    m_rcPaint = GetTemplateTransform().inverted().mapRect(event->rect());  // in template pixels, as painted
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
        const CBoard board = CopyBoard();
        DrawBoard(&dc, board, GetBoardView(board));
        DrawPencilSign(&dc);
    }
}

CMainDlg::CBoardView CMainDlg::GetBoardView(const CBoard& board) {
    CBoardView view;
    const bool bRunning = m_game.m_bRunning.load() == 1;
    if (m_nMode == kCreateMode) {
        // The editor shows what is typed.
        view.bDigits = view.bMarks = true;
    } else if (bRunning) {
        view.bPaused = m_editor.IsPaused();
        view.bDigits = view.bMarks = !view.bPaused;
    } else if (m_bGameShown) {
        // A completed game stays on show, without its marks; a game that did not end complete shows nothing.
        CBoard check = board;
        CRuleChecker checker;
        view.bDigits = checker.CheckBoard(&check);
    }
    return view;
}

void CMainDlg::UpdateRecordsText() {
    char first[256];
    char second[128];
    // The records of the kind of puzzle chosen in the settings; puzzles with one solution are named so.
    const int kind = static_cast<int>(m_dealOptions.kind);
    std::snprintf(first, sizeof first, "%s\nLevel1:%d秒\nLevel2:%d秒\nLevel3:%d秒\n",
                  kind == 1 ? "解が一つの問題" : "ハイスコア", g_records.GetBestOf(kind, 0),
                  g_records.GetBestOf(kind, 1), g_records.GetBestOf(kind, 2));
    std::snprintf(second, sizeof second, "Level4:%d秒\nLevel5:%d秒\n", g_records.GetBestOf(kind, 3),
                  g_records.GetBestOf(kind, 4));
    m_strRecords = std::string(first) + second;
    // Only the records text goes out to its control here. A paint can come in the middle of a radio click
    // (Qt paints the dialog behind a pressed button at once), before the click has reached m_nStage; writing
    // the radios back from the members then would undo the click.
    auto* records = static_cast<QLabel*>(GetDlgItem(1021));
    const QString text = QString::fromStdString(m_strRecords);
    if (records->text() != text) records->setText(text);
}

CRect CMainDlg::GetBoardRect() const {
    // Template pixels: the board is painted at the template's size under the window's scale.
    const QRect area = GetItemTemplateRect(1000);
    return CRect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

void CMainDlg::DrawBoard(CDC* pDC, const CBoard& board, const CBoardView& view) {
    const CRect rc = GetBoardRect();
    CDcPainter painter(pDC, false);
    painter.FillRectangle(rc, kBackground, kBackground);
    if (view.bPaused) {
        // Nothing of the board shows while the game is paused.
        painter.DrawCenteredText(rc, "一時停止中", 240, kUserDigit, kTransparentBack);
        return;
    }
    const int w = rc.Width() / 3;
    const int h = rc.Height() / 3;
    for (int by = 0; by < 3; ++by) {
        for (int bx = 0; bx < 3; ++bx) {
            const CRect rcBlock{rc.left + w * bx, rc.top + h * by, rc.left + w * bx + w, rc.top + h * by + h};
            DrawBlock(pDC, rcBlock, board, view, bx, by);
        }
    }
}

void CMainDlg::DrawBlock(CDC* pDC, CRect rcBlock, const CBoard& board, const CBoardView& view, int bx,
                         int by) {
    const int n = CBlock::GetSize();
    const int cw = rcBlock.Width() / n;
    const int ch = rcBlock.Height() / n;
    for (int cy = 0; cy < n; ++cy) {
        for (int cx = 0; cx < n; ++cx) {
            const CRect rcCell{rcBlock.left + cw * cx, rcBlock.top + ch * cy, rcBlock.left + cw * cx + cw,
                               rcBlock.top + ch * cy + ch};
            // A cell wholly outside the repainted area is left as it stands; its frame reaches 2 pixels out.
            if (!m_rcPaint.intersects(
                    QRect(rcCell.left, rcCell.top, rcCell.Width(), rcCell.Height()).adjusted(-2, -2, 2, 2)))
                continue;
            const bool bCursor =
                board.m_nCursorX == GetBoardCoord(bx, cx) && board.m_nCursorY == GetBoardCoord(by, cy);
            const bool bConflict = board.IsConflict(GetBoardCoord(bx, cx), GetBoardCoord(by, cy));
            DrawCellFrame(pDC, rcCell, bCursor, bConflict);
            DrawCellDigit(pDC, rcCell, board, view, bx, by, cx, cy);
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

void CMainDlg::DrawCellDigit(CDC* pDC, CRect rcCell, const CBoard& board, const CBoardView& view, int bx,
                             int by, int cx, int cy) {
    if (!view.bDigits) return;  // outside a game and the editor the board shows no digit
    const int x = GetBoardCoord(bx, cx);
    const int y = GetBoardCoord(by, cy);
    const int d = board.GetDigit(x, y);
    if (d == 0 && view.bMarks) {
        const unsigned wMarks = m_editor.Marks().Get(x, y);
        if (wMarks != 0) DrawCellMarks(pDC, rcCell, wMarks);
        return;
    }
    const std::string text = d != 0 ? std::to_string(d) : std::string();
    const COLORREF colour = board.IsGiven(x, y) ? kGivenDigit : kUserDigit;
    CDcPainter(pDC, false).DrawCenteredText(rcCell, text, 200, colour, kBackground);
}

namespace {

// The nine small digits of the marks, drawn once for a size and kept: a board can hold hundreds of marks.
const QImage& MarkGlyph(int nDigit, QSize size) {
    static QSize s_size;
    static QImage s_glyphs[10];  // images, not pixmaps: they may outlive the application object
    if (size != s_size) {
        s_size = size;
        QFont font(QStringLiteral("ＭＳ ゴシック"));
        font.setPixelSize(std::max(6, size.height()));
        for (int d = 1; d <= 9; ++d) {
            QImage glyph(size, QImage::Format_ARGB32_Premultiplied);
            glyph.fill(Qt::transparent);
            QPainter painter(&glyph);
            painter.setFont(font);
            painter.setPen(ColorFromRef(kMark));
            painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QString(QChar('0' + d)));
            s_glyphs[d] = glyph;
        }
    }
    return s_glyphs[nDigit];
}

}  // namespace

void CMainDlg::DrawCellMarks(CDC* pDC, CRect rcCell, unsigned wMarks) {
    // Digit d in row (d - 1) / 3 and column (d - 1) % 3 of the cell, inside its frame.
    const int w = (rcCell.Width() - 4) / 3, h = (rcCell.Height() - 4) / 3;
    if (w <= 0 || h <= 0) return;
    for (int d = 1; d <= 9; ++d) {
        if ((wMarks & (1u << (d - 1))) == 0) continue;
        pDC->drawImage(rcCell.left + 2 + w * ((d - 1) % 3), rcCell.top + 2 + h * ((d - 1) / 3),
                       MarkGlyph(d, QSize(w, h)));
    }
}

CRect CMainDlg::GetPencilSignRect() const {
    const QRect r = MapDialogRect(262, 7, 88, 14);
    return CRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CMainDlg::DrawPencilSign(CDC* pDC) {
    const CRect rc = GetPencilSignRect();
    const bool bOn = m_editor.IsPencilMode();
    CDcPainter painter(pDC, false);
    painter.FillRectangle(rc, bOn ? kPencilOn : kPencilOff, bOn ? kPencilOn : kPencilOff);
    painter.DrawCenteredText(rc, bOn ? "メモ入力 ON (N)" : "メモ入力 OFF (N)", 100,
                             bOn ? kUserDigit : kPencilOffText, kTransparentBack);
}
