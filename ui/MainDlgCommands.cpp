// The commands of create mode and play mode: save, load, check, start, stop and the radio groups.
#include "platform/FileError.h"
#include "play/PlayerFiles.h"
#include "res/Strings.h"
#include "res/WindowWords.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"
#include "ui/Question.h"

void CMainDlg::OnSave() {
    const CClockHold hold(*this);
    const std::optional<std::string> path = prompts::AskFileName(this, true);
    if (!path) return;
    const platform::FileError error = m_midEnd.SavePuzzle(*path);
    if (error != platform::FileError::None) {
        prompts::MessageBox(this, Tr(words::kSaveFailed) + "\n" + *path + "\n" + FileErrorText(error));
    }
}

void CMainDlg::OnLoad() {
    const CClockHold hold(*this);
    if (m_midEnd.HasUnsavedEdits() && !prompts::AskYesNo(this, Tr(words::kAskLoadOverUnsaved))) return;
    const std::optional<std::string> path = prompts::AskFileName(this, false);
    if (!path) return;
    const platform::FileError error = m_midEnd.LoadPuzzle(*path);
    if (error != platform::FileError::None) {
        prompts::MessageBox(this, Tr(words::kLoadFailed) + "\n" + *path + "\n" + FileErrorText(error));
        return;
    }
    CloseNumberPad();
    update();
}

void CMainDlg::OnCheck() {
    m_midEnd.Check();
    update();
}

void CMainDlg::OnGameStart() {
    if (m_midEnd.IsRunning()) {
        prompts::MessageBox(this, Tr(words::kGameRunning));
        return;
    }
    if (m_midEnd.IsBusy()) return;  // the last Start's thread has not set its flag yet
    UpdateData(true);
    const StartResult result = m_midEnd.StartGame(m_nStage, m_nLevel, m_dealOptions);
    if (result == StartResult::NoStage) {
        // A game on it could never be won: the player hears again which file it is, and nothing starts.
        const std::string path = playerfiles::GetStagePath(m_nStage + 1);
        platform::FileError error = platform::FileError::Missing;
        for (const auto& [unusable, why] : m_unusableStages)
            if (unusable == path) error = why;
        prompts::MessageBox(this, StageFailureText(path, error));
        return;
    }
    if (result != StartResult::Started) return;
    CloseNumberPad();
    setFocus();
}

void CMainDlg::OnGameStop() {
    // One stray click must not throw the player's work away: it asks first, and いいえ is the default.
    if (HoldsPlayersWork()) {
        const CClockHold hold(*this);
        if (!prompts::AskYesNo(this, Tr(words::kAskStopGame))) return;
    }
    CloseNumberPad();
    // The game thread may be waiting for one of its boxes: they are shown from here, so it can always end.
    m_midEnd.StopGame([this] { ShowPendingBoxes(); });
    update();
}

void CMainDlg::OnRadioClicked() {
    UpdateData(true);
}
