// The editor's command 解を調べる: the rule check of チェック, then whether the board, taken as a puzzle, has
// no solution, several, or one, and how hard that one is.
#include "solver/Verdict.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"

void CMainDlg::OnExamine() {
    solver::Grid puzzle{};
    bool bRepeats = false;
    {
        auto lock = m_game.LockBoard();
        CheckRules();
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                puzzle[y * 9 + x] = static_cast<std::uint8_t>(m_board.GetDigit(x, y));
                bRepeats |= m_board.IsConflict(x, y);
            }
    }
    update();  // the marks of the check
    prompts::MessageBox(this,
                        bRepeats ? std::string(solver::kRepeatedDigits) : solver::DescribeSolutions(puzzle));
}
