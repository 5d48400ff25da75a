// The mouse on the board: a click moves the cursor, a second click or a double click opens the number pad.
#include <QMouseEvent>

#include "ui/MainDlg.h"
#include "ui/NumberPad.h"

CRect CMainDlg::GetCellRect(int x, int y) const {
    // The layout of DrawBoard: blocks of a third of the area, cells of a third of a block, truncated.
    const CRect rc = GetBoardRect();
    const int w = rc.Width() / 3, h = rc.Height() / 3;
    const int cw = w / 3, ch = h / 3;
    const int left = rc.left + w * (x / 3) + cw * (x % 3);
    const int top = rc.top + h * (y / 3) + ch * (y % 3);
    // Window pixels: where the cell shows at the window's scale.
    const QRect shown = GetTemplateTransform().mapRect(QRect(left, top, cw, ch));
    return CRect{shown.left(), shown.top(), shown.left() + shown.width(), shown.top() + shown.height()};
}

bool CMainDlg::GetCellAt(QPoint pt, int& x, int& y) const {
    for (int cy = 0; cy < 9; ++cy) {
        for (int cx = 0; cx < 9; ++cx) {
            const CRect rc = GetCellRect(cx, cy);
            if (pt.x() >= rc.left && pt.x() < rc.right && pt.y() >= rc.top && pt.y() < rc.bottom) {
                x = cx;
                y = cy;
                return true;
            }
        }
    }
    return false;
}

void CMainDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OnBoardClick(event->position().toPoint(), false);
        return;
    }
    CDialog::mousePressEvent(event);
}

void CMainDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OnBoardClick(event->position().toPoint(), true);
        return;
    }
    CDialog::mouseDoubleClickEvent(event);
}

void CMainDlg::OnBoardClick(QPoint pt, bool bDouble) {
    int x = 0, y = 0;
    if (!BoardTakesInput() || !GetCellAt(pt, x, y)) return;
    bool bOnCursor;
    int nOldX, nOldY;
    {
        auto lock = m_game.LockBoard();
        nOldX = m_board.m_nCursorX;
        nOldY = m_board.m_nCursorY;
        bOnCursor = nOldX == x && nOldY == y;
        m_board.m_nCursorX = x;
        m_board.m_nCursorY = y;
    }
    if (bOnCursor || bDouble) {
        OpenNumberPad();
    } else {
        CloseNumberPad();
    }
    // Only the two cells whose frames change are repainted, with the pixels that a wide frame reaches.
    const int margin = static_cast<int>(3 * GetScale()) + 1;
    for (const CRect& rc : {GetCellRect(nOldX, nOldY), GetCellRect(x, y)})
        update(QRect(rc.left, rc.top, rc.Width(), rc.Height()).adjusted(-margin, -margin, margin, margin));
}

void CMainDlg::OpenNumberPad() {
    const int x = m_board.m_nCursorX, y = m_board.m_nCursorY;
    m_pPad->SetMarks(m_editor.IsPencilMode(), m_editor.Marks().Get(x, y));
    m_pPad->adjustSize();
    // Beside the cell: to its right where the window has room, otherwise to its left.
    const CRect cell = GetCellRect(x, y);
    const QSize size = m_pPad->size();
    int left = cell.right + 2;
    if (left + size.width() > width()) left = cell.left - 2 - size.width();
    const int top = std::clamp(cell.top - (size.height() - cell.Height()) / 2, 0, height() - size.height());
    m_pPad->move(std::max(left, 0), top);
    m_pPad->show();
    m_pPad->raise();
}

void CMainDlg::CloseNumberPad() {
    if (m_pPad != nullptr) m_pPad->hide();
}

void CMainDlg::OnPadChoice(int nDigit) {
    if (!BoardTakesInput()) {
        CloseNumberPad();
        return;
    }
    EditCursorCell(nDigit == 0 ? CellEdit::Clear : CellEdit::Digit, nDigit);
    if (!m_editor.IsPencilMode()) CloseNumberPad();  // marks are often several: the pad stays for them
}
