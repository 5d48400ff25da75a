// The editor's command 解を調べる: the rule check of チェック, then whether the board, taken as a puzzle, has
// no solution, several, or one, and how hard that one is. The count runs off this thread; the answer comes
// when it is ready, unless the board changed meanwhile.
#include "res/Strings.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"

void CMainDlg::OnExamine() {
    const std::optional<CExamineResult> result = m_midEnd.Examine(
        [this] { QMetaObject::invokeMethod(this, &CMainDlg::OnExamined, Qt::QueuedConnection); });
    update();  // the marks of the check
    if (result) ShowVerdict(*result);
}

void CMainDlg::OnExamined() {
    if (const std::optional<CExamineResult> result = m_midEnd.TakeExamineResult()) ShowVerdict(*result);
}

void CMainDlg::ShowVerdict(const CExamineResult& result) {
    if (result.bRepeats) return prompts::MessageBox(this, LoadResourceString(IDS_REPEATED_DIGITS));
    prompts::MessageBox(this, SolutionsText(result.verdict.nSolutions, result.verdict.nGrade));
}
