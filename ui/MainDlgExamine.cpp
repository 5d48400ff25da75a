// The editor's commands beyond the buttons: 解を調べる (the rule check of チェック, then whether the board,
// taken as a puzzle, has no solution, several, or one, and how hard that one is; the count runs off this
// thread and its answer comes when it is ready, unless the board changed meanwhile), 新規, この盤面で遊ぶ,
// and a game's 最初からやり直す.
#include <utility>

#include "res/Strings.h"
#include "res/WindowWords.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"
#include "ui/Question.h"

void CMainDlg::OnExamine() {
    m_bPlayAfterVerdict = false;
    const std::optional<CExamineResult> result = m_midEnd.Examine(
        [this] { QMetaObject::invokeMethod(this, &CMainDlg::OnExamined, Qt::QueuedConnection); });
    update();  // the marks of the check
    if (result) ShowVerdict(*result);
}

void CMainDlg::OnExamined() {
    if (const std::optional<CExamineResult> result = m_midEnd.TakeExamineResult()) ShowVerdict(*result);
}

void CMainDlg::ShowVerdict(const CExamineResult& result) {
    const bool bPlay = std::exchange(m_bPlayAfterVerdict, false);
    if (result.bRepeats) return prompts::MessageBox(this, LoadResourceString(IDS_REPEATED_DIGITS));
    // この盤面で遊ぶ tells the verdict only when it is not one solution, and plays a board that has any.
    if (!bPlay || result.verdict.nSolutions != 1)
        prompts::MessageBox(this, SolutionsText(result.verdict.nSolutions, result.verdict.nGrade));
    if (!bPlay || result.verdict.nSolutions < 1 || m_nMode != kCreateMode) return;
    CloseNumberPad();
    if (!m_midEnd.PlayBoard()) return;
    SetMode(kPlayMode);
    ShowElapsedTime();
    setFocus();
}

void CMainDlg::OnNewBoard() {
    if (m_nMode != kCreateMode) return;
    if (m_midEnd.HasUnsavedEdits() && !prompts::AskYesNo(this, Tr(words::kAskNewOverUnsaved))) return;
    CloseNumberPad();
    m_midEnd.NewBoard();
    update();
}

void CMainDlg::OnPlayBoard() {
    if (m_nMode != kCreateMode) return;
    m_bPlayAfterVerdict = true;
    const std::optional<CExamineResult> result = m_midEnd.Examine(
        [this] { QMetaObject::invokeMethod(this, &CMainDlg::OnExamined, Qt::QueuedConnection); });
    update();
    if (result) ShowVerdict(*result);
}

void CMainDlg::OnRestartGame() {
    if (!m_midEnd.IsRunning()) return;
    {
        const CClockHold hold(*this);
        if (!prompts::AskYesNo(this, Tr(words::kAskRestart))) return;
    }
    CloseNumberPad();
    m_midEnd.RestartGame([this] { ShowPendingBoxes(); });
    ShowElapsedTime();
    update();
}
