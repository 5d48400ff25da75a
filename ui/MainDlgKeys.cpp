// Keyboard input of the main dialog: every key press of the window passes here before the focused control.
#include <QGuiApplication>
#include <QKeyEvent>

#include "board/RuleChecker.h"
#include "ui/Accessible.h"
#include "ui/MainDlg.h"
#include "ui/NumberPad.h"

bool CMainDlg::eventFilter(QObject* pWatched, QEvent* event) {
    if (!pWatched->isWidgetType() || static_cast<QWidget*>(pWatched)->window() != this) {
        return CDialog::eventFilter(pWatched, event);
    }
    if (event->type() == QEvent::KeyPress) return PreTranslateKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::MouseButtonPress && m_pPad != nullptr && m_pPad->isVisible()) {
        // A click outside the number pad closes it; on the board the click does nothing else.
        auto* widget = static_cast<QWidget*>(pWatched);
        if (widget != m_pPad && !m_pPad->isAncestorOf(widget)) {
            CloseNumberPad();
            if (widget == this) return true;
        }
    }
    return CDialog::eventFilter(pWatched, event);
}

int CMainDlg::GetDigitKey(const QKeyEvent* event) {
    if (event->modifiers() & Qt::KeypadModifier) return 0;  // the keypad's digits are other keys
    // X and Wayland key codes of the top row: 10 for 1 up to 18 for 9, whatever the layout and the Shift or
    // Ctrl key make of the character.
    const quint32 nScanCode = event->nativeScanCode();
    if (nScanCode != 0) return nScanCode >= 10 && nScanCode <= 18 ? static_cast<int>(nScanCode) - 9 : 0;
    const int nKey = event->key();
    return nKey >= Qt::Key_1 && nKey <= Qt::Key_9 ? nKey - Qt::Key_0 : 0;
}

bool CMainDlg::PreTranslateKey(QKeyEvent* event) {
    if (event->modifiers() & Qt::AltModifier) return false;  // system keys go their own way
    // The mode gate: nothing acts in title mode, nor in play mode without a running game.
    if (m_nMode == kTitleMode) return true;
    if (m_nMode == kPlayMode && m_game.m_bRunning.load() != 1) return true;

    const int nKey = event->key();
    const bool bCtrl = (event->modifiers() & Qt::ControlModifier) != 0;
    if (nKey == Qt::Key_Escape && m_pPad->isVisible()) {
        CloseNumberPad();
        return true;
    }
    if (nKey == Qt::Key_F1) {
        ShowHelp();
        return true;
    }
    if (nKey == Qt::Key_P && !bCtrl) {
        if (m_nMode == kPlayMode) SetPaused(!m_editor.IsPaused());
        return true;
    }
    if (m_editor.IsPaused()) {
        // Until the game resumes the board takes nothing; the dialog's own keys (Tab, Enter, Escape) still
        // work.
        const bool bDialogKey = nKey == Qt::Key_Tab || nKey == Qt::Key_Backtab || nKey == Qt::Key_Return ||
                                nKey == Qt::Key_Enter || nKey == Qt::Key_Escape;
        return !bDialogKey;
    }
    if (bCtrl && (nKey == Qt::Key_Z || nKey == Qt::Key_Y)) {
        OnUndo(nKey == Qt::Key_Y || (event->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (nKey == Qt::Key_N && !bCtrl) {
        TogglePencilMode();
        return true;
    }
    if (const int nDigit = GetDigitKey(event); nDigit != 0) {
        EditCursorCell(CellEdit::Digit, nDigit);
        return true;
    }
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
            CloseNumberPad();
            InvalidateBoard(nKey == Qt::Key_Up || nKey == Qt::Key_Down);
            NotifyBoardAccessibility(this);
            return true;
        case Qt::Key_Space:
        case Qt::Key_Delete:
            return OnEditKey(nKey);
        case Qt::Key_K:
            if (m_nMode != kCreateMode) return false;
            OnExamine();
            return true;
        default:
            return false;  // Tab, Enter, Escape and the rest: the dialog's own handling
    }
}

bool CMainDlg::OnEditKey(int nKey) {
    EditCursorCell(nKey == Qt::Key_Space ? CellEdit::Cycle : CellEdit::Clear, 0);
    return true;
}

void CMainDlg::EditCursorCell(CellEdit edit, int nDigit) {
    const bool bPencil = m_editor.IsPencilMode() && edit == CellEdit::Digit;
    bool bDigitChanged = false;
    {
        auto lock = m_game.LockBoard();
        const int x = m_board.m_nCursorX, y = m_board.m_nCursorY;
        const int nBefore = m_board.GetDigit(x, y);
        if (edit == CellEdit::Cycle) {
            m_editor.CycleDigit(m_board, x, y);
        } else if (edit == CellEdit::Clear) {
            // In both modes: the digit when there is one, otherwise the marks.
            m_editor.ClearCell(m_board, x, y);
        } else if (bPencil) {
            m_editor.ToggleMark(m_board, x, y, nDigit);
        } else {
            m_editor.EnterDigit(m_board, x, y, nDigit);
        }
        bDigitChanged = m_board.GetDigit(x, y) != nBefore;
        CheckRules();
    }
    NotifyBoardAccessibility(this);
    if (bDigitChanged && m_nMode == kCreateMode) m_bUnsavedEdits = true;
    if (m_pPad->isVisible()) {
        m_pPad->SetMarks(m_editor.IsPencilMode(),
                         m_editor.Marks().Get(m_board.m_nCursorX, m_board.m_nCursorY));
    }
    if (edit == CellEdit::Clear) {
        update();  // the whole window, and the game thread is not told
    } else {
        if (!bPencil) m_game.MarkChanged();
        InvalidateBoard(true);
    }
}

void CMainDlg::OnUndo(bool bRedo) {
    bool bDigit = false;
    {
        auto lock = m_game.LockBoard();
        const CEditStep* step = bRedo ? m_editor.Redo(m_board) : m_editor.Undo(m_board);
        if (step == nullptr) return;
        bDigit = step->ChangesDigit();
        CheckRules();
    }
    if (bDigit) {
        // Undoing a Delete puts a digit back, and that may complete the board: the game thread checks.
        m_game.MarkChanged();
        if (m_nMode == kCreateMode) m_bUnsavedEdits = true;
    }
    CloseNumberPad();
    InvalidateBoard(true);
}

void CMainDlg::TogglePencilMode() {
    m_editor.SetPencilMode(!m_editor.IsPencilMode());
    if (m_pPad->isVisible()) {
        m_pPad->SetMarks(m_editor.IsPencilMode(),
                         m_editor.Marks().Get(m_board.m_nCursorX, m_board.m_nCursorY));
    }
    update();  // the sign lies beside the board
}

bool CMainDlg::BoardTakesInput() const {
    if (m_nMode == kCreateMode) return true;
    return m_nMode == kPlayMode && m_game.m_bRunning.load() == 1 && !m_editor.IsPaused();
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
    const QRect shown = GetTemplateTransform().mapRect(
        QRect(rc.left, rc.top, rc.Width(), rc.Height()).adjusted(-2, -2, 2, 2));
    update(shown.adjusted(-1, -1, 1, 1));
}
