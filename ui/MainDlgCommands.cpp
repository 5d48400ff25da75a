// The commands of create mode and play mode: save, load, check, start, stop and the radio groups.
#include <chrono>

#include "platform/FileError.h"
#include "res/Strings.h"
#include "storage/RecordStore.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"

CBoard CMainDlg::CopyBoard() {
    auto lock = m_game.LockBoard();
    return CBoard(m_board);  // the copy constructor takes the cursor too
}

void CMainDlg::OnSave() {
    const std::optional<std::string> path = prompts::AskFileName(this, true);
    if (!path) return;
    if (CopyBoard().SaveToFile(*path) != 0) {
        prompts::MessageBox(this, "ファイルに保存できませんでした。\n" + *path + "\n" +
                                      FileErrorText(platform::GetLastFileError()));
    } else {
        m_bUnsavedEdits = false;
    }
}

void CMainDlg::OnLoad() {
    const std::optional<std::string> path = prompts::AskFileName(this, false);
    if (!path) return;
    // Read into a copy: a file that cannot be read, even one gone since it was chosen, leaves the board
    // alone.
    CBoard loaded = CopyBoard();
    if (loaded.LoadFromFile(*path) != 0) {
        prompts::MessageBox(this, "ファイルを読み込めませんでした。\n" + *path + "\n" +
                                      FileErrorText(platform::GetLastFileError()));
        return;
    }
    {
        auto lock = m_game.LockBoard();
        m_board = loaded;
    }
    m_editor.StartSession();  // marks and steps belonged to the board that the file replaced
    m_bUnsavedEdits = false;
    CloseNumberPad();
    update();
}

void CMainDlg::OnCheck() {
    {
        auto lock = m_game.LockBoard();
        CheckRules();
    }
    update();
}

void CMainDlg::OnGameStart() {
    if (m_game.IsRunning()) {
        prompts::MessageBox(this, "ゲーム中です");
        return;
    }
    if (m_game.IsBusy()) return;  // the last Start's thread has not set its flag yet
    UpdateData(true);
    if (m_nStage < 0 || m_nStage > 9 || m_nLevel < 0 || m_nLevel > 4) return;
    {
        auto lock = m_game.LockBoard();
        m_board = m_stageBank[m_nStage];
    }
    m_editor.StartSession();  // the history belongs to one game
    m_bUnsavedEdits = false;  // the edited board is gone
    m_bGameShown = true;
    CloseNumberPad();
    m_game.SetBoard(&m_board);
    m_game.SetLevel(m_nLevel);
    m_game.SetDealOptions(m_dealOptions);
    m_game.Start();
    setFocus();
}

void CMainDlg::OnGameStop() {
    if (m_game.m_bRunning.load() != 1) return;
    m_game.RequestStop();
    m_editor.SetPaused(false);
    m_bGameShown = false;  // a stopped game hides its digits
    CloseNumberPad();
    // The game thread may be waiting for one of its boxes: they are shown from here, so it can always end.
    while (m_game.m_bRunning.load() != 0) {
        ShowPendingBoxes();
        m_game.WaitForEnd(std::chrono::milliseconds(10));
    }
    update();
}

void CMainDlg::OnRadioClicked() {
    UpdateData(true);
}
