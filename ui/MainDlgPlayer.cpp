// The player's comforts around the board: Alt shortcuts for the buttons, the help, the pause, the clock held
// while a dialog is open, and the question before a running game or unsaved edits are thrown away.
#include <QAbstractButton>
#include <QCloseEvent>
#include <QShortcut>

#include "res/WindowWords.h"
#include "ui/Accessible.h"
#include "ui/HelpDlg.h"
#include "ui/KeyTable.h"
#include "ui/MainDlg.h"
#include "ui/NumberPad.h"
#include "ui/Question.h"

void CMainDlg::InstallShortcuts() {
    // System keys never reach the key gate, so these work in title mode and before a game as well.
    for (const AltKeyRow& row : AltKeyTable()) {
        const QKeySequence sequence(Qt::ALT | static_cast<Qt::Key>(row.nKey));
        for (int nID : row.ids) GetDlgItem(nID)->setToolTip(sequence.toString(QKeySequence::NativeText));
        auto* shortcut = new QShortcut(sequence, this);
        if (row.command == WindowCommand::Help) {
            connect(shortcut, &QShortcut::activated, this, &CMainDlg::ShowHelp);
        } else if (row.command == WindowCommand::NextLevel) {
            // The level steps to the next one.
            connect(shortcut, &QShortcut::activated, this, [this, ids = row.ids] {
                std::size_t nChecked = 0;
                for (std::size_t i = 0; i < ids.size(); ++i)
                    if (static_cast<QAbstractButton*>(GetDlgItem(ids[i]))->isChecked()) nChecked = i;
                auto* next = static_cast<QAbstractButton*>(GetDlgItem(ids[(nChecked + 1) % ids.size()]));
                if (next->isVisible() && next->isEnabled()) next->click();
            });
        } else {
            connect(shortcut, &QShortcut::activated, this, [this, ids = row.ids] {
                for (int nID : ids) {
                    auto* button = static_cast<QAbstractButton*>(GetDlgItem(nID));
                    if (button->isVisible() && button->isEnabled()) {
                        button->click();
                        return;
                    }
                }
            });
        }
    }
}

void CMainDlg::ShowHelp() {
    if (m_pHelp == nullptr) {
        m_pHelp = new CHelpDlg(this);
        m_pHelp->setWindowFlag(Qt::Window);
        // The clock waits while the player reads; it goes on when the help closes, unless the game was
        // paused before (or the window is minimised, which keeps it paused).
        connect(m_pHelp, &QDialog::finished, this, [this] {
            if (!m_bHelpPaused) return;
            m_bHelpPaused = false;
            if (m_midEnd.IsPaused() && !isMinimized()) SetPaused(false);
        });
    }
    if (!m_pHelp->isVisible() && m_midEnd.IsRunning() && !m_midEnd.IsPaused()) {
        SetPaused(true);
        m_bHelpPaused = m_midEnd.IsPaused();
    }
    m_pHelp->show();
    m_pHelp->raise();
    m_pHelp->activateWindow();
}

void CMainDlg::SetPaused(bool bPaused) {
    if (!m_midEnd.SetPaused(bPaused)) return;  // the mid-end keeps the game at once
    CloseNumberPad();
    ShowElapsedTime();
    update();
}

void CMainDlg::changeEvent(QEvent* event) {
    // A minimised game pauses, and stays paused until the player resumes it.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) SetPaused(true);
    // Another window takes the focus: the game reaches its file now, whatever comes next.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) m_midEnd.KeepNow();
    // The desktop turned dark or light: a board that follows it changes with it.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        ApplyTheme();
    CDialog::changeEvent(event);
}

CMainDlg::CClockHold::CClockHold(CMainDlg& dlg) : m_dlg(dlg) {
    if (!m_dlg.m_midEnd.IsRunning() || m_dlg.m_midEnd.IsPaused()) return;
    m_dlg.SetPaused(true);
    m_bHeld = m_dlg.m_midEnd.IsPaused();
}

CMainDlg::CClockHold::~CClockHold() {
    // The dialog may have ended the game; a window minimised meanwhile keeps its pause.
    if (m_bHeld && m_dlg.m_midEnd.IsRunning() && m_dlg.m_midEnd.IsPaused() && !m_dlg.isMinimized())
        m_dlg.SetPaused(false);
}

bool CMainDlg::HoldsPlayersWork() {
    if (!m_midEnd.IsRunning()) return false;
    const CPencilMarks& marks = m_midEnd.GetEditor().Marks();
    auto lock = m_game.LockBoard();  // the game thread may be checking the board
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if ((m_board.GetDigit(x, y) != 0 && !m_board.IsGiven(x, y)) || marks.Get(x, y) != 0) return true;
    return false;
}

void CMainDlg::DismissHint() {
    if (!m_midEnd.HasHint()) return;
    m_midEnd.DismissHint();
    update();
    NotifyBoardAccessibility(this);
}

bool CMainDlg::ConfirmExit() {
    const CClockHold hold(*this);
    bool bAsked = false;
    if (!ConfirmUnkeptExit(bAsked)) return false;
    if (bAsked) {
        // The player chose to leave what could not be kept; the usual question would only ask it again.
        if (m_midEnd.GetExitQuestion() == ExitQuestion::UnsavedEdits) m_midEnd.DiscardEdits();
        return true;
    }
    switch (m_midEnd.GetExitQuestion()) {
        case ExitQuestion::GameRunning:
            return prompts::AskYesNo(this, Tr(words::kAskExitGame));
        case ExitQuestion::UnsavedEdits:
            if (!prompts::AskYesNo(this, Tr(words::kAskExitUnsaved))) return false;
            m_midEnd.DiscardEdits();  // the player let them go
            return true;
        case ExitQuestion::None:
            break;
    }
    return true;
}

void CMainDlg::OnCancel() {
    if (!m_bConfirmedClose && !ConfirmExit()) return;
    CDialog::OnCancel();
}

void CMainDlg::closeEvent(QCloseEvent* event) {
    // Only the window's own close button asks; a close from the program (a logout, a signal) does not.
    m_bConfirmedClose = !event->spontaneous();
    CDialog::closeEvent(event);
    m_bConfirmedClose = false;
}
