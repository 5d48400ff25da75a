// The player's comforts around the board: Alt shortcuts for the buttons, the help, the pause, and the
// question before a running game or unsaved edits are thrown away.
#include <QAbstractButton>
#include <QCloseEvent>
#include <QShortcut>

#include "res/WindowWords.h"
#include "ui/HelpDlg.h"
#include "ui/MainDlg.h"
#include "ui/NumberPad.h"
#include "ui/Question.h"

namespace {

struct ShortcutRow {
    QKeyCombination keys;
    std::vector<int> ids;  // the buttons it presses, in every mode only the shown one
};

}  // namespace

void CMainDlg::InstallShortcuts() {
    // System keys never reach the key gate, so these work in title mode and before a game as well.
    std::vector<ShortcutRow> rows = {
        {Qt::ALT | Qt::Key_S, {IDC_TITLE_START, IDC_SAVE, IDC_GAME_START}},  // スタート, 保存, 始める
        {Qt::ALT | Qt::Key_G, {IDC_TITLE_CREATE}},                           // ゲーム作成
        {Qt::ALT | Qt::Key_E, {IDC_TITLE_SETTINGS}},                         // 設定
        {Qt::ALT | Qt::Key_Q, {IDC_TITLE_EXIT, IDOK}},                       // 終了
        {Qt::ALT | Qt::Key_O, {IDC_LOAD}},                                   // 読み込み
        {Qt::ALT | Qt::Key_C, {IDC_CHECK}},                                  // チェック
        {Qt::ALT | Qt::Key_T, {IDC_GAME_STOP}},                              // 止める
    };
    for (int n = 0; n < 10; ++n) {  // the stages: Alt+1 .. Alt+9, Alt+0 for 10
        rows.push_back({Qt::ALT | static_cast<Qt::Key>(Qt::Key_0 + (n + 1) % 10), {IDC_STAGE1 + n}});
    }
    for (const ShortcutRow& row : rows) {
        const QKeySequence sequence(row.keys);
        for (int nID : row.ids) {
            GetDlgItem(nID)->setToolTip(sequence.toString(QKeySequence::NativeText));
        }
        auto* shortcut = new QShortcut(sequence, this);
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
    // The level: Alt+L steps to the next one.
    const QKeySequence level(Qt::ALT | Qt::Key_L);
    for (int nID = IDC_LEVEL1; nID <= IDC_LEVEL5; ++nID) {
        GetDlgItem(nID)->setToolTip(level.toString(QKeySequence::NativeText));
    }
    connect(new QShortcut(level, this), &QShortcut::activated, this, [this] {
        int nChecked = 0;
        for (int i = 0; i < 5; ++i)
            if (static_cast<QAbstractButton*>(GetDlgItem(IDC_LEVEL1 + i))->isChecked()) nChecked = i;
        auto* next = static_cast<QAbstractButton*>(GetDlgItem(IDC_LEVEL1 + (nChecked + 1) % 5));
        if (next->isVisible() && next->isEnabled()) next->click();
    });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_H), this), &QShortcut::activated, this,
            &CMainDlg::ShowHelp);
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
    CDialog::changeEvent(event);
}

bool CMainDlg::ConfirmExit() {
    switch (m_midEnd.GetExitQuestion()) {
        case ExitQuestion::GameRunning:
            return prompts::AskYesNo(this, words::kAskExitGame);
        case ExitQuestion::UnsavedEdits:
            if (!prompts::AskYesNo(this, words::kAskExitUnsaved)) return false;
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
