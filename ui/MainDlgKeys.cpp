// Keyboard input of the main dialog: every key press of the window passes here before the focused control,
// and the board's keys become the mid-end's actions through one table.
#include <QGuiApplication>
#include <QKeyEvent>

#include "ui/Accessible.h"
#include "ui/KeyTable.h"
#include "ui/MainDlg.h"
#include "ui/NumberPad.h"

namespace {

bool IsDialogKey(int nKey) {
    return nKey == Qt::Key_Tab || nKey == Qt::Key_Backtab || nKey == Qt::Key_Return ||
           nKey == Qt::Key_Enter || nKey == Qt::Key_Escape;
}

}  // namespace

bool CMainDlg::eventFilter(QObject* pWatched, QEvent* event) {
    if (!pWatched->isWidgetType() || static_cast<QWidget*>(pWatched)->window() != this) {
        return CDialog::eventFilter(pWatched, event);
    }
    if (event->type() == QEvent::KeyPress) return PreTranslateMessage(static_cast<QKeyEvent*>(event));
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

bool CMainDlg::PreTranslateMessage(QKeyEvent* event) {
    if (event->modifiers() & Qt::AltModifier) return false;  // system keys go their own way
    // The key gate: nothing acts in title mode, nor in play mode without a running game.
    if (!m_midEnd.TakesKeys()) return true;

    const int nKey = event->key();
    const KeyRow* row = FindKeyRow(event);
    if (row != nullptr && row->command != WindowCommand::None) {
        switch (row->command) {
            case WindowCommand::ClosePad: {
                // Escape takes away the pad and the hint, and only that; it is the dialog's cancel otherwise.
                const bool bHint = m_midEnd.HasHint();
                if (!m_pPad->isVisible() && !bHint) break;
                CloseNumberPad();
                DismissHint();
                return true;
            }
            case WindowCommand::Help:
                ShowHelp();
                return true;
            case WindowCommand::Examine:
                if (m_nMode != kCreateMode || m_midEnd.IsPaused()) break;
                OnExamine();
                return true;
            case WindowCommand::NewBoard:
                if (m_nMode != kCreateMode) break;
                OnNewBoard();
                return true;
            case WindowCommand::PlayBoard:
                if (m_nMode != kCreateMode) break;
                OnPlayBoard();
                return true;
            case WindowCommand::Paste:
                if (m_nMode != kCreateMode) break;
                OnPaste();
                return true;
            case WindowCommand::Copy:
                if (!OnCopy()) break;  // no board on show to copy
                return true;
            case WindowCommand::NextLevel:  // an Alt key only: Alt never reaches this gate
            case WindowCommand::None:
                break;
        }
        row = nullptr;  // a window key where it does nothing: as any other key
    }
    const int nDigit = row == nullptr ? GetDigitKey(event) : 0;
    if (row == nullptr && nDigit == 0) {
        // Until a paused game resumes the board takes nothing; the dialog's own keys (Tab, Enter, Escape) and
        // the rest still go on.
        return m_midEnd.IsPaused() && !IsDialogKey(nKey);
    }
    PerformAction(row != nullptr ? row->action : Action::Digit, nDigit);
    return true;
}

void CMainDlg::PerformAction(Action action, int nDigit) {
    if (action == Action::Pause)
        m_bHelpPaused = false;  // the player's own pause or resume wins over the help's
    const CActionResult result = m_midEnd.Perform(action, nDigit);
    // The pad shows the cursor's cell: it closes when the cursor, the history or the pause moves under it.
    switch (action) {
        case Action::Digit:
        case Action::Cycle:
        case Action::Clear:
        case Action::TogglePencil:
        case Action::FillCandidates:
            if (m_pPad->isVisible()) m_pPad->SetMarks(m_midEnd.IsPencilMode(), m_midEnd.GetCursorMarks());
            if (m_pPad->isVisible()) m_pPad->ShowDigitsLeft(m_midEnd.GetView());
            break;
        case Action::Undo:
        case Action::Redo:
        case Action::Pause:
        case Action::Hint:  // the step may put a digit anywhere
            if (result.repaint != Repaint::None) CloseNumberPad();
            break;
        case Action::MoveLeft:
        case Action::MoveRight:
        case Action::MoveUp:
        case Action::MoveDown:
            CloseNumberPad();
            break;
    }
    if (action == Action::Pause && result.repaint != Repaint::None) ShowElapsedTime();
    if (result.repaint == Repaint::Window) {
        update();
    } else if (result.repaint == Repaint::Board) {
        InvalidateBoard(true);
    }
    if (result.repaint != Repaint::None) NotifyBoardAccessibility(this);
}

void CMainDlg::InvalidateBoard(bool /*bErase*/) {
    // The cursor's wide frame reaches a pixel past the board's edge; that pixel is repainted too.
    const CRect rc = GetBoardRect();
    const QRect shown = GetTemplateTransform().mapRect(
        QRect(rc.left, rc.top, rc.Width(), rc.Height()).adjusted(-2, -2, 2, 2));
    update(shown.adjusted(-1, -1, 1, 1));
}
