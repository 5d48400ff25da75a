// pelumo_puzzle explain over the logical engine.
#include "tools/ExplainCommand.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "solver/Grader.h"
#include "solver/Solver.h"
#include "tools/PuzzleLines.h"

namespace {

// Cells 0 to 80: row and column are one digit each. Built in place, as "r" + std::string inlines into a copy
// that GCC 12 takes for an overlapping memcpy (-Wrestrict) at -O3.
std::string CellName(int cell) {
    // A cell number is row times nine plus column, both from 0: cell 13 gives 13 / 9 = 1 and 13 %
    // 9 = 4, so "r2c5".
    return {'r', static_cast<char>('1' + cell / 9), 'c', static_cast<char>('1' + cell % 9)};
}

// "(5)r1c2", a group "(5)r1c12" or "(5)r12c3".
std::string NodeName(const solver::ChainNode& node) {
    std::string name(1, '(');
    name.append(std::to_string(node.digit)).append(")");
    if (node.nCells == 1) return name.append(CellName(node.cells[0]));
    // A group lies in one row or one column, so its first two cells decide which. The shared
    // coordinate is written once and the other for each cell: cells 1 and 2 give "r1c23", cells 1
    // and 10 give "r12c2".
    const bool bRow = node.cells[0] / 9 == node.cells[1] / 9;
    name += "r";
    for (int i = 0; i < (bRow ? 1 : node.nCells); ++i) name += std::to_string(node.cells[i] / 9 + 1);
    name += "c";
    for (int i = 0; i < (bRow ? node.nCells : 1); ++i) name += std::to_string(node.cells[i] % 9 + 1);
    return name;
}

}  // namespace

std::string FormatChain(const std::vector<solver::ChainLink>& links) {
    std::string text;
    for (std::size_t i = 0; i < links.size(); ++i) {
        // A link that goes on from the one before leaves out its first node, since that node
        // already ends the text.
        if (i == 0 || !(links[i].from == links[i - 1].to))
            text.append(i == 0 ? "" : " ; ").append(NodeName(links[i].from));
        text.append(links[i].bStrong ? "=" : "-").append(NodeName(links[i].to));
    }
    return text;
}

std::string FormatStep(const solver::Step& step) {
    std::string line = solver::TechniqueName(step.technique);
    line += ' ';
    // Bit d - 1 of the mask stands for digit d: 0x44 has bits 2 and 6 set and is written "37".
    for (int d = 1; d <= 9; ++d)
        if (step.digits & (1u << (d - 1))) line += static_cast<char>('0' + d);
    for (std::uint8_t c : step.cells) line += ' ' + CellName(c);
    line += " =>";
    // Cell 0 is a real cell, so only a negative number means that the step places nothing.
    if (step.nPlaceCell >= 0)
        line += ' ' + CellName(step.nPlaceCell) + '=' + std::to_string(step.nPlaceDigit);
    for (const solver::Elimination& e : step.eliminations)
        line += ' ' + CellName(e.cell) + '-' + std::to_string(e.digit);
    if (!step.links.empty()) line.append(" ; ").append(FormatChain(step.links));
    return line;
}

std::string FormatRating(int nRating) {
    // Tested first, as kBeyondLogic marks a puzzle no technique finishes and must not be printed
    // as tenths.
    if (nRating >= solver::kBeyondLogic) return "beyond";
    return std::to_string(nRating / 10) + "." + std::to_string(nRating % 10);
}

int ExplainPuzzles(std::istream& in, std::ostream& out, std::ostream& err) {
    CPuzzleLines lines(in, err);
    solver::Grid puzzle;
    while (lines.Next(puzzle)) {
        solver::Candidates board(puzzle);
        // Counted on the puzzle as given, up to two: 0, 1 and 2 are enough to choose the
        // techniques and the wording below.
        const int count = solver::CountSolutions(puzzle, 2);
        int nRating = 0;
        for (solver::Step step = solver::FindStep(board, solver::kMaxGrade, count == 1);
             step.technique != solver::Technique::None;
             step = solver::FindStep(board, solver::kMaxGrade, count == 1)) {
            // The step is written before it is applied. Applying it is what moves the search on,
            // as the next FindStep starts from the changed board.
            out << FormatStep(step) << '\n';
            // The rating is that of the hardest step, not of the last: steps rated 23, 45 and 23
            // give 4.5.
            nRating = std::max(nRating, solver::RatingOf(step));
            solver::ApplyStep(board, step);
        }
        if (!board.IsSolved()) {
            out << "stuck: "
                << (count == 0   ? "no solution"
                    : count == 1 ? "beyond these techniques"
                                 : "more than one solution")
                << '\n';
        }
        // The grade is worked out from the untouched puzzle, not from the board the steps have
        // filled.
        out << "grade " << solver::Grade(puzzle);
        // On a board left unsolved the highest rating so far would understate the puzzle, so it is
        // replaced by kBeyondLogic.
        if (count == 1) out << " rating " << FormatRating(board.IsSolved() ? nRating : solver::kBeyondLogic);
        out << "\n\n";
        // An output that fails (a full disk, a closed pipe) ends the command, however much input is left.
        if (!out) {
            err << "pelumo_puzzle: cannot write to standard output\n";
            return 1;
        }
    }
    // 0, or 2 once a line was refused or the input failed, even if all other puzzles were
    // explained.
    return lines.Status();
}
