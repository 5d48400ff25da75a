// Games and boards kept between runs of the program: the unfinished game offered at start and by the menu,
// the editor's unsaved board offered in create mode, and kept files that cannot be used set aside.
#include "res/Strings.h"
#include "res/WindowWords.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"
#include "ui/Question.h"

namespace {

std::string DescribeGame(const CGameState& state) {
    using namespace words;
    const std::string seconds = std::to_string(state.dwElapsedMs / 1000);
    if (state.nStage == CGameState::kMadeInEditor) return Fill(Tr(kKeptMadeGame), {seconds});
    return Fill(Tr(kKeptGame), {std::to_string(state.nStage + 1), Tr(kLevelNames[state.nLevel]), seconds});
}

}  // namespace

void CMainDlg::RefuseKeptFile(const std::string& strPath, const std::string& strWhat,
                              const std::string& strWhy) {
    const std::string aside = m_midEnd.SetKeptFileAside(strPath);
    std::string text = strWhat + "\n" + strPath + "\n" + strWhy;
    if (!aside.empty()) text.append("\n").append(Fill(Tr(words::kMovedAside), {aside}));
    prompts::MessageBox(this, text);
}

void CMainDlg::TellKeepFailure() {
    const std::optional<CKeepFailure> failure = m_midEnd.TakeKeepFailure();
    if (!failure) return;
    prompts::MessageBox(this, Tr(words::kKeepFailedLead) + "\n" +
                                  FileFailureText(failure->strPath, failure->error) + "\n" +
                                  Tr(words::kKeepFailedTail));
}

void CMainDlg::OfferSavedGame(bool bAsk) {
    if (m_midEnd.IsRunning() || m_midEnd.IsBusy()) return;
    CKeptFile kept = m_midEnd.ReadKeptGame();
    const std::string& path = kept.strPath;
    CGameState& state = kept.state;
    switch (kept.read) {
        case KeptRead::None:
            return;
        case KeptRead::Unreadable:
            // Perhaps only for now (a permission, a full disk): the file stays where it is.
            prompts::MessageBox(this, Tr(words::kGameUnreadable) + "\n" + FileFailureText(path, kept.error));
            return;
        case KeptRead::Refused:
            return RefuseKeptFile(path, Tr(words::kGameRefused),
                                  kept.error == platform::FileError::None ? Tr(words::kGameMalformed)
                                                                          : FileErrorText(kept.error));
        case KeptRead::Unplayable:
            return RefuseKeptFile(path, Tr(words::kGameRefused), Tr(words::kGameUnplayable));
        case KeptRead::Ok:
            break;
    }
    if (bAsk && !prompts::AskYesNo(this, Fill(Tr(words::kAskResume), {DescribeGame(state)}), true))
        return;  // kept until a new game starts
    m_nMode = kPlayMode;
    LoadStageBank();
    if (!m_midEnd.FitsStage(state)) {
        SetMode(kPlayMode);
        return RefuseKeptFile(path, Tr(words::kGameRefused), Tr(words::kGameMisfits));
    }
    if (state.nStage != CGameState::kMadeInEditor) {
        m_nStage = state.nStage;
        m_nLevel = state.nLevel;
        UpdateData(false);
    }
    CloseNumberPad();
    state.bPaused = true;  // it comes back behind the pause: P goes on where it was
    if (!m_midEnd.RestoreGame(state)) return SetMode(kPlayMode);
    SetMode(kPlayMode);
    ShowElapsedTime();
    setFocus();
}

void CMainDlg::OfferDraft() {
    const CKeptFile kept = m_midEnd.ReadDraft();
    const std::string& path = kept.strPath;
    switch (kept.read) {
        case KeptRead::Ok:
            break;
        case KeptRead::None:
            return;
        case KeptRead::Unreadable:
            prompts::MessageBox(this, Tr(words::kDraftUnreadable) + "\n" + FileFailureText(path, kept.error));
            return;
        case KeptRead::Refused:
        case KeptRead::Unplayable:  // not said of a draft
            return RefuseKeptFile(path, Tr(words::kDraftUnreadable),
                                  kept.error == platform::FileError::None ? Tr(words::kDraftMalformed)
                                                                          : FileErrorText(kept.error));
    }
    if (!prompts::AskYesNo(this, Tr(words::kAskResumeDraft), true)) return;
    m_midEnd.RestoreDraft(kept.state);
    update();
}
