// The editor's command 解を調べる: the rule check of チェック, then whether the board, taken as a puzzle, has
// no solution, several, or one, and how hard that one is.
#include "res/Strings.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"

void CMainDlg::OnExamine() {
    const CExamineResult result = m_midEnd.Examine();
    update();  // the marks of the check
    if (result.bRepeats) return prompts::MessageBox(this, LoadResourceString(IDS_REPEATED_DIGITS));
    prompts::MessageBox(this, SolutionsText(result.verdict.nSolutions, result.verdict.nGrade));
}
