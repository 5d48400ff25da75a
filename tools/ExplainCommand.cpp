// pelumo_puzzle explain over the logical engine.
#include "tools/ExplainCommand.h"

#include <istream>
#include <ostream>

#include "solver/Grader.h"
#include "solver/Solver.h"
#include "tools/PuzzleLines.h"

namespace {

// Cells 0 to 80: row and column are one digit each. Built in place, as "r" + std::string inlines into a copy
// that GCC 12 takes for an overlapping memcpy (-Wrestrict) at -O3.
std::string CellName(int cell) {
    return {'r', static_cast<char>('1' + cell / 9), 'c', static_cast<char>('1' + cell % 9)};
}

}  // namespace

std::string FormatStep(const solver::Step& step) {
    std::string line = solver::TechniqueName(step.technique);
    line += ' ';
    for (int d = 1; d <= 9; ++d)
        if (step.digits & (1u << (d - 1))) line += static_cast<char>('0' + d);
    for (std::uint8_t c : step.cells) line += ' ' + CellName(c);
    line += " =>";
    if (step.nPlaceCell >= 0)
        line += ' ' + CellName(step.nPlaceCell) + '=' + std::to_string(step.nPlaceDigit);
    for (const solver::Elimination& e : step.eliminations)
        line += ' ' + CellName(e.cell) + '-' + std::to_string(e.digit);
    return line;
}

int ExplainPuzzles(std::istream& in, std::ostream& out, std::ostream& err) {
    CPuzzleLines lines(in, err);
    solver::Grid puzzle;
    while (lines.Next(puzzle)) {
        solver::Candidates board(puzzle);
        for (solver::Step step = solver::FindStep(board); step.technique != solver::Technique::None;
             step = solver::FindStep(board)) {
            out << FormatStep(step) << '\n';
            solver::ApplyStep(board, step);
        }
        if (!board.IsSolved()) {
            const int count = solver::CountSolutions(puzzle, 2);
            out << "stuck: "
                << (count == 0   ? "no solution"
                    : count == 1 ? "beyond these techniques"
                                 : "more than one solution")
                << '\n';
        }
        out << "grade " << solver::Grade(puzzle) << "\n\n";
    }
    return lines.Status();
}
