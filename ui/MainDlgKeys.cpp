// Keyboard input of the main dialog: every key press of the window passes here before the focused control,
// and the board's keys become the mid-end's actions through one table.
#include <QGuiApplication>
#include <QKeyEvent>

#include "ui/Accessible.h"
#include "ui/MainDlg.h"
#include "ui/NumberPad.h"

namespace {

enum class Ctrl { Any, Without, With };

struct KeyRow {
    int nKey;
    Ctrl ctrl;
    bool bShift;  // with Ctrl: Shift held turns the row's action into the next row's
    Action action;
};

// The board's keys. Digits are found by their place on the keyboard (GetDigitKey), not here. The arrows come
// from the keypad too, as with Num Lock off they are the same keys.
constexpr KeyRow kKeyTable[] = {
    {Qt::Key_Left, Ctrl::Any, false, Action::MoveLeft},
    {Qt::Key_Right, Ctrl::Any, false, Action::MoveRight},
    {Qt::Key_Up, Ctrl::Any, false, Action::MoveUp},
    {Qt::Key_Down, Ctrl::Any, false, Action::MoveDown},
    {Qt::Key_Space, Ctrl::Any, false, Action::Cycle},
    {Qt::Key_Delete, Ctrl::Any, false, Action::Clear},
    {Qt::Key_Z, Ctrl::With, true, Action::Redo},  // Ctrl+Shift+Z
    {Qt::Key_Z, Ctrl::With, false, Action::Undo},
    {Qt::Key_Y, Ctrl::With, false, Action::Redo},
    {Qt::Key_N, Ctrl::Without, false, Action::TogglePencil},
    {Qt::Key_P, Ctrl::Without, false, Action::Pause},
    {Qt::Key_H, Ctrl::Without, false, Action::Hint},
    {Qt::Key_C, Ctrl::Without, false, Action::FillCandidates},
};

const KeyRow* FindKey(const QKeyEvent* event) {
    const bool bCtrl = (event->modifiers() & Qt::ControlModifier) != 0;
    const bool bShift = (event->modifiers() & Qt::ShiftModifier) != 0;
    for (const KeyRow& row : kKeyTable) {
        if (row.nKey != event->key()) continue;
        if ((row.ctrl == Ctrl::With && !bCtrl) || (row.ctrl == Ctrl::Without && bCtrl)) continue;
        if (row.bShift && !bShift) continue;
        return &row;
    }
    return nullptr;
}

bool IsDialogKey(int nKey) {
    return nKey == Qt::Key_Tab || nKey == Qt::Key_Backtab || nKey == Qt::Key_Return ||
           nKey == Qt::Key_Enter || nKey == Qt::Key_Escape;
}

}  // namespace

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
    // The key gate: nothing acts in title mode, nor in play mode without a running game.
    if (!m_midEnd.TakesKeys()) return true;

    const int nKey = event->key();
    // The window's own keys.
    if (nKey == Qt::Key_Escape && m_pPad->isVisible()) {
        CloseNumberPad();
        return true;
    }
    if (nKey == Qt::Key_F1) {
        ShowHelp();
        return true;
    }
    if (nKey == Qt::Key_K && m_nMode == kCreateMode && !m_midEnd.IsPaused()) {
        OnExamine();
        return true;
    }
    if (m_nMode == kCreateMode && nKey == Qt::Key_N && (event->modifiers() & Qt::ControlModifier)) {
        OnNewBoard();
        return true;
    }
    if (m_nMode == kCreateMode && nKey == Qt::Key_F5) {
        OnPlayBoard();
        return true;
    }

    const KeyRow* row = FindKey(event);
    const int nDigit = row == nullptr ? GetDigitKey(event) : 0;
    if (row == nullptr && nDigit == 0) {
        // Until a paused game resumes the board takes nothing; the dialog's own keys (Tab, Enter, Escape) and
        // the rest still go on.
        return m_midEnd.IsPaused() && !IsDialogKey(nKey);
    }
    const Action action = row != nullptr ? row->action : Action::Digit;
    if (m_midEnd.IsPaused() && !CMidEnd::ActsWhilePaused(action)) return true;
    PerformAction(action, nDigit);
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
