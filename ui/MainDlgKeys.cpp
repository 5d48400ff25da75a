// Keyboard input of the main dialog: every key press of the window passes here before the focused control.
#include <QKeyEvent>

#include "board/RuleChecker.h"
#include "ui/Accessible.h"
#include "ui/MainDlg.h"

bool CMainDlg::eventFilter(QObject* pWatched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && pWatched->isWidgetType() &&
        static_cast<QWidget*>(pWatched)->window() == this) {
        return PreTranslateKey(static_cast<QKeyEvent*>(event));
    }
    return CDialog::eventFilter(pWatched, event);
}

bool CMainDlg::PreTranslateKey(QKeyEvent* event) {
    if (event->modifiers() & Qt::AltModifier) return false;  // system keys go their own way
    // The mode gate: nothing acts in title mode, nor in play mode without a running game.
    if (m_nMode == kTitleMode) return true;
    if (m_nMode == kPlayMode && m_game.m_bRunning.load() != 1) return true;

    const int nKey = event->key();
    const bool bKeypad = (event->modifiers() & Qt::KeypadModifier) != 0;
    switch (nKey) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:  // the keypad's arrows too, as with Num Lock off they are the same keys
        {
            auto lock = m_game.LockBoard();
            if (nKey == Qt::Key_Left) m_board.MoveLeft();
            if (nKey == Qt::Key_Right) m_board.MoveRight();
            if (nKey == Qt::Key_Up) m_board.MoveUp();
            if (nKey == Qt::Key_Down) m_board.MoveDown();
        }
            InvalidateBoard(nKey == Qt::Key_Up || nKey == Qt::Key_Down);
            NotifyBoardAccessibility(this);
            return true;
        case Qt::Key_Space:
        case Qt::Key_Delete:
            return OnEditKey(nKey);
        default:
            // The keypad's digits are other keys than the main keyboard's.
            if (nKey >= Qt::Key_1 && nKey <= Qt::Key_9 && !bKeypad) return OnEditKey(nKey);
            return false;  // Tab, Enter, Escape and the rest: the dialog's own handling
    }
}

bool CMainDlg::OnEditKey(int nKey) {
    {
        auto lock = m_game.LockBoard();
        CBlock* block = GetCursorBlock();
        if (block == nullptr) return true;
        const int nCell = GetCursorCellX() * 3 + GetCursorCellY();
        if (block->m_nGiven[nCell] == 0) {
            if (nKey == Qt::Key_Space) {
                block->m_nDigit[nCell] = (block->m_nDigit[nCell] + 1) % 10;
            } else if (nKey == Qt::Key_Delete) {
                block->ClearDigit(GetCursorCellX(), GetCursorCellY());
            } else {
                const int nDigit = nKey - Qt::Key_0;
                if (nDigit >= 0 && nDigit <= 9) block->m_nDigit[nCell] = nDigit;
            }
        }
        CheckRules();
    }
    NotifyBoardAccessibility(this);
    if (nKey == Qt::Key_Delete) {
        update();  // the whole window, and the game thread is not told
    } else {
        m_game.MarkChanged();
        InvalidateBoard(true);
    }
    return true;
}

// The caller holds the board lock.
bool CMainDlg::CheckRules() {
    m_board.ClearConflicts();
    CRuleChecker checker;
    return checker.CheckBoard(&m_board);
}

void CMainDlg::InvalidateBoard(bool /*bErase*/) {
    // The cursor's wide frame reaches a pixel past the board's edge; that pixel is repainted too.
    const CRect rc = GetBoardRect();
    const int margin = static_cast<int>(2 * GetScale()) + 1;
    update(QRect(rc.left, rc.top, rc.Width(), rc.Height()).adjusted(-margin, -margin, margin, margin));
}
