// Games and boards kept between runs of the program: the unfinished game offered at start and by the menu,
// the editor's unsaved board offered in create mode, and kept files that cannot be used set aside.
#include "res/Strings.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"
#include "ui/Question.h"

namespace {

const char* const kGameRefused = "前回のゲームを再開できませんでした。";

const char* const kLevelNames[] = {"超簡単", "簡単", "普通", "むず", "超むず"};

std::string DescribeGame(const CGameState& state) {
    const std::string seconds = std::to_string(state.dwElapsedMs / 1000) + " 秒";
    if (state.nStage == CGameState::kMadeInEditor) return "作った問題・" + seconds;
    return "ステージ " + std::to_string(state.nStage + 1) + "・" + kLevelNames[state.nLevel] + "・" + seconds;
}

}  // namespace

void CMainDlg::RefuseKeptFile(const std::string& strPath, const std::string& strWhat,
                              const std::string& strWhy) {
    const std::string aside = CMidEnd::SetKeptFileAside(strPath);
    std::string text = strWhat + "\n" + strPath + "\n" + strWhy;
    if (!aside.empty()) text += "\nファイルは " + aside + " に移しました。";
    prompts::MessageBox(this, text);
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
            prompts::MessageBox(this,
                                "前回のゲームを読み込めませんでした。\n" + FileFailureText(path, kept.error));
            return;
        case KeptRead::Refused:
            return RefuseKeptFile(path, kGameRefused, "中身がゲームの記録として正しくありません。");
        case KeptRead::Ok:
            break;
    }
    if (bAsk && !prompts::AskYesNo(
                    this, "前回のゲームが残っています（" + DescribeGame(state) + "）。続きをしますか?", true))
        return;  // kept until a new game starts
    m_nMode = kPlayMode;
    LoadStageBank();
    if (!m_midEnd.FitsStage(state)) {
        SetMode(kPlayMode);
        return RefuseKeptFile(path, kGameRefused, "ステージファイルがゲームの問題と合いません。");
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
            prompts::MessageBox(
                this, "作りかけの盤面を読み込めませんでした。\n" + FileFailureText(path, kept.error));
            return;
        case KeptRead::Refused:
            return RefuseKeptFile(path, "作りかけの盤面を読み込めませんでした。",
                                  "中身が盤面の記録として正しくありません。");
    }
    if (!prompts::AskYesNo(this, "保存していない作りかけの盤面があります。続きを作りますか?", true)) return;
    m_midEnd.RestoreDraft(kept.state);
    update();
}
