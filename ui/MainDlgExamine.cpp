// The editor's command 解を調べる: the rule check of チェック, then whether the board, taken as a puzzle, has
// no solution, several, or one, and how hard that one is.
#include "solver/Grader.h"
#include "solver/Verdict.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"

namespace {

std::string VerdictText(const CExamineResult& result) {
    switch (result.verdict) {
        case CExamineResult::Repeats:
            return solver::kRepeatedDigits;
        case CExamineResult::NoSolution:
            return solver::kNoSolution;
        case CExamineResult::Several:
            return solver::kManySolutions;
        case CExamineResult::One:
            break;
    }
    return std::string("解は一つです（難易度: ") + solver::GradeName(result.nGrade) + "）";
}

}  // namespace

void CMainDlg::OnExamine() {
    const CExamineResult result = m_midEnd.Examine();
    update();  // the marks of the check
    prompts::MessageBox(this, VerdictText(result));
}
