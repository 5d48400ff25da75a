// Games and boards kept between runs of the program: the unfinished game offered at start and by the menu,
// the editor's unsaved board offered in create mode, kept files that cannot be used set aside, what the
// player is told while the kept game is behind its file, and the history of the games played shown in 成績.
#include <QLabel>
#include <QResizeEvent>

#include "res/Strings.h"
#include "res/WindowWords.h"
#include "ui/HistoryDlg.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"
#include "ui/Question.h"
#include "ui/Translations.h"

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
    if (const std::optional<CKeepFailure> failure = m_midEnd.TakeKeepFailure()) {
        prompts::MessageBox(this, Tr(words::kKeepFailedLead) + "\n" +
                                      FileFailureText(failure->strPath, failure->error) + "\n" +
                                      Tr(words::kKeepFailedTail));
    }
    if (const std::string aside = m_midEnd.TakeHistorySetAside(); !aside.empty()) {
        prompts::MessageBox(this, Tr(words::kHistoryBroken) + "\n" + Fill(Tr(words::kMovedAside), {aside}));
    }
    if (const std::optional<CKeepFailure> failure = m_midEnd.TakeHistoryFailure()) {
        prompts::MessageBox(this, Tr(words::kHistoryNotSaved) + "\n" +
                                      FileFailureText(failure->strPath, failure->error) + "\n" +
                                      Tr(words::kHistoryNotSavedTail));
    }
}

bool CMainDlg::ConfirmUnkeptExit(bool& bAsked) {
    const CClockHold hold(*this);  // a game behind the title screen waits too
    bAsked = false;
    const std::optional<CKeepFailure> unkept = m_midEnd.KeepBeforeExit();
    UpdateKeptSign();
    if (!unkept) return true;
    bAsked = true;
    return prompts::AskYesNo(this, Tr(words::kKeepFailedLead) + "\n" +
                                       FileFailureText(unkept->strPath, unkept->error) + "\n" +
                                       Tr(words::kAskExitUnkept));
}

void CMainDlg::CreateKeptSign() {
    m_pKeptSign = new QLabel(QTr(words::kKeptBehind), this);
    m_pKeptSign->setObjectName(QStringLiteral("keptSign"));
    m_pKeptSign->setAccessibleName(QTr(words::kKeptBehind));
    m_pKeptSign->setAccessibleDescription(QTr(words::kKeptBehindSpoken));
    m_pKeptSign->setToolTip(QTr(words::kKeptBehindSpoken));
    m_pKeptSign->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = m_pKeptSign->palette();
    palette.setColor(QPalette::WindowText, QColor(0xB0, 0x30, 0x00));  // a dark orange: seen, not alarming
    m_pKeptSign->setPalette(palette);
    m_pKeptSign->hide();
    PlaceKeptSign();
}

void CMainDlg::PlaceKeptSign() {
    if (m_pKeptSign == nullptr) return;
    // Right of 止める's row and above 終了, below the best times: free in every mode, on no text of the
    // window.
    m_pKeptSign->setGeometry(GetTemplateTransform().mapRect(MapDialogRect(222, 229, 128, 13)));
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    m_pKeptSign->setFont(font);
}

void CMainDlg::resizeEvent(QResizeEvent* event) {
    CDialog::resizeEvent(event);
    PlaceKeptSign();
}

void CMainDlg::UpdateKeptSign() {
    const bool bBehind = m_midEnd.IsKeptFileBehind();
    if (bBehind == m_pKeptSign->isHidden()) m_pKeptSign->setVisible(bBehind);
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

void CMainDlg::OnHistory() {
    const CClockHold hold(*this);
    const CHistoryShown shown = m_midEnd.ReadHistory();
    if (!shown.bRead) {
        prompts::MessageBox(
            this, Tr(words::kHistoryUnreadable) + "\n" + FileFailureText(shown.strPath, shown.error));
        return;
    }
    if (!shown.strSetAside.empty()) {
        prompts::MessageBox(
            this, Tr(words::kHistoryBroken) + "\n" + Fill(Tr(words::kMovedAside), {shown.strSetAside}));
    }
    CHistoryDlg dialog(shown.entries, this);
    dialog.exec();
}
