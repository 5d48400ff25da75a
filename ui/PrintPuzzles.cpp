// Puzzles for paper, from the view or from new deals.
#include "ui/PrintPuzzles.h"

#include "game/BoardGrid.h"
#include "game/Deal.h"
#include "res/Strings.h"
#include "solver/Grader.h"
#include "solver/Solver.h"
#include "ui/Translations.h"

namespace {

// Builds the records that PrintPuzzles paints, each with digits, given flags, solution and
// caption. They come either from the window's view or from copies of the complete stages with a
// new deal on them. Both ways reduce the puzzle to a grid of its given digits, and the solver and
// the grader see that grid alone.
QString Name(const std::string& text) {
    return QString::fromStdString(text);
}

// "難易度: 普通", or what stands in for a grade where the puzzle has not exactly one solution.
QString GradeText(const solver::Grid& puzzle) {
    const int nGrade = solver::Grade(puzzle);
    return QTr("Print", "難易度: %1")
        .arg(nGrade >= 1 ? Name(GradeName(nGrade)) : QTr("Print", "解が一つではない"));
}

// Leaves paper.solution untouched when the solver finds none; PrintPuzzles keeps a puzzle whose
// solution is all zeros off the answer pages.
void AddSolution(SPaperPuzzle& paper, const solver::Grid& puzzle) {
    solver::Grid solution{};
    if (!solver::Solve(puzzle, solution)) return;
    for (int n = 0; n < 81; ++n) paper.solution[n] = solution[n];
}

}  // namespace

SPaperPuzzle PaperPuzzleOf(const CBoardView& view, bool bPlayersDigits, int nStage, int nLevel) {
    SPaperPuzzle paper;
    solver::Grid puzzle{};
    const bool bCreate = view.nMode == kCreateMode;
    for (int n = 0; n < 81; ++n) {
        const CCellView& cell = view.cells[n];
        const bool bGiven = cell.nDigit != 0 && (bCreate || cell.bGiven);
        if (bGiven) puzzle[n] = static_cast<std::uint8_t>(cell.nDigit);
        // A player's 5 goes into digits when asked for, but given stays false and the puzzle grid
        // keeps 0 there, so a wrong entry cannot change the solution or the grade.
        if (bGiven || bPlayersDigits) paper.digits[n] = cell.nDigit;
        paper.given[n] = bGiven;
    }
    AddSolution(paper, puzzle);
    paper.caption = bCreate ? QTr("Print", "ゲーム作成の盤面　%1").arg(GradeText(puzzle))
                            : QTr("Print", "ステージ %1　レベル: %2　%3")
                                  .arg(nStage + 1)
                                  .arg(Name(GradeName(nLevel + 1)), GradeText(puzzle));
    return paper;
}

std::vector<SPaperPuzzle> DealPaperPuzzles(const CBoard (&bank)[playerfiles::kStageCount], int nCount,
                                           int nLevel, const DealOptions& options, std::uint32_t nSeed) {
    std::vector<int> stages;
    for (int i = 0; i < playerfiles::kStageCount; ++i)
        if (solver::IsCompleteSolution(GridOf(bank[i]))) stages.push_back(i);
    std::vector<SPaperPuzzle> puzzles;
    if (stages.empty()) return puzzles;
    for (int i = 0; i < nCount; ++i) {
        // The stages take turns from a start set by the seed: with complete stages 0, 2 and 5 and
        // seed 7, 7 % 3 = 1 picks stage 2, then come 5 and 0.
        const int nStage = stages[(nSeed + static_cast<unsigned>(i)) % stages.size()];
        // The deal works on a copy, as the same stage comes round again when nCount exceeds the
        // number of complete stages.
        CBoard board = bank[nStage];
        DealPuzzle(board, nLevel, options, nSeed + static_cast<std::uint32_t>(i));
        const solver::Grid puzzle = GridOf(board);
        SPaperPuzzle paper;
        for (int n = 0; n < 81; ++n) {
            paper.digits[n] = puzzle[n];
            paper.given[n] = puzzle[n] != 0;
        }
        // Solved from the dealt digits, not taken from the stage; where a deal has several
        // solutions the two may differ.
        AddSolution(paper, puzzle);
        paper.caption = QTr("Print", "%1.　ステージ %2　レベル: %3　%4")
                            .arg(i + 1)
                            .arg(nStage + 1)
                            .arg(Name(GradeName(nLevel + 1)), GradeText(puzzle));
        puzzles.push_back(paper);
    }
    return puzzles;
}
