// The mouse on the board: a click moves the cursor, a second click or a double click opens the number pad;
// a click resumes a paused board and switches the pencil marks on their sign.
#include <QMouseEvent>

#include "ui/MainDlg.h"
#include "ui/NumberPad.h"

CBoardGeometry CMainDlg::GetGeometry() const {
    const QRect area = GetItemTemplateRect(IDC_BOARD);
    return CBoardGeometry(
        CRect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
}

CBoardLines CMainDlg::GetLines() const {
    return CBoardLines(GetGeometry(), GetTemplateTransform());
}

CRect CMainDlg::GetCellRect(int x, int y) const {
    const CRect rc = GetGeometry().Cell(x, y);
    const QRect shown = GetTemplateTransform().mapRect(QRect(rc.left, rc.top, rc.Width(), rc.Height()));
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

bool CMainDlg::IsOnTemplateRect(QPoint pt, const CRect& rc) const {
    return GetTemplateTransform().mapRect(QRect(rc.left, rc.top, rc.Width(), rc.Height())).contains(pt);
}

void CMainDlg::OnBoardClick(QPoint pt, bool bDouble) {
    // The mouse alone plays a whole game: a click on the paused board resumes, one on the sign switches the
    // pencil marks, as their keys do.
    if (m_midEnd.TakesKeys() && m_midEnd.IsPaused() && IsOnTemplateRect(pt, GetBoardRect())) {
        PerformAction(Action::Pause);
        return;
    }
    if (m_midEnd.TakesInput() && IsOnTemplateRect(pt, GetPencilSignRect())) {
        PerformAction(Action::TogglePencil);
        return;
    }
    int x = 0, y = 0;
    if (!m_midEnd.TakesInput() || !GetCellAt(pt, x, y)) return;
    int nOldX = 0, nOldY = 0;
    m_midEnd.GetCursor(nOldX, nOldY);
    const bool bHint = m_midEnd.HasHint();  // the click dismisses it, with its shading and sentence
    const bool bOnCursor = m_midEnd.MoveCursorTo(x, y);
    if (bOnCursor || bDouble) {
        OpenNumberPad();
    } else {
        CloseNumberPad();
    }
    if (bHint) {
        update();
        return;
    }
    // The highlights follow the cursor over the whole board.
    if (m_midEnd.HasHighlights()) {
        InvalidateBoard(true);
        return;
    }
    // Only the two cells whose frames change are repainted, with the pixels that a wide frame reaches.
    const int margin = static_cast<int>(3 * GetScale()) + 1;
    for (const CRect& rc : {GetCellRect(nOldX, nOldY), GetCellRect(x, y)})
        update(QRect(rc.left, rc.top, rc.Width(), rc.Height()).adjusted(-margin, -margin, margin, margin));
}

void CMainDlg::OpenNumberPad() {
    int x = 0, y = 0;
    m_midEnd.GetCursor(x, y);
    m_pPad->SetMarks(m_midEnd.IsPencilMode(), m_midEnd.GetCursorMarks());
    m_pPad->ShowDigitsLeft(m_midEnd.GetView());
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
    if (!m_midEnd.TakesInput()) {
        CloseNumberPad();
        return;
    }
    PerformAction(nDigit == 0 ? Action::Clear : Action::Digit, nDigit);
    if (!m_midEnd.IsPencilMode()) CloseNumberPad();  // marks are often several: the pad stays for them
}
