// The editor's command 解を調べる: the rule check of チェック, then whether the board, taken as a puzzle, has
// no solution, several, or one, and how hard that one is.
#include "game/BoardGrid.h"
#include "res/Strings.h"
#include "solver/Verdict.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"

void CMainDlg::OnExamine() {
    solver::Grid puzzle{};
    bool bRepeats = false;
    {
        auto lock = m_game.LockBoard();
        CheckRules();
        puzzle = GridOf(m_board);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) bRepeats |= m_board.IsConflict(x, y);
    }
    update();  // the marks of the check
    if (bRepeats) return prompts::MessageBox(this, LoadResourceString(IDS_REPEATED_DIGITS));
    const solver::Verdict verdict = solver::JudgeSolutions(puzzle);
    prompts::MessageBox(this, SolutionsText(verdict.nSolutions, verdict.nGrade));
}
