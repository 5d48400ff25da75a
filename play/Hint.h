// The hint: what a stuck player should know next about the board, worked out from the board as the player
// has it (digits and pencil marks), and how it is carried out. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "res/Strings.h"
#include "solver/Grid.h"
#include "solver/Logic.h"

enum class HintKind : std::uint8_t {
    None,
    Solved,      // every cell is filled and nothing repeats
    WrongDigit,  // nCell holds nDigit, which the puzzle's one solution has not there
    WrongMarks,  // nCell's marks leave out nDigit, its digit in the puzzle's one solution; with several
                 // solutions (nDigit 0), the marks leave out the digit every one of them has there
    Step,        // the easiest logical step
    Reveal,      // logic finds no step: the solution's digit nDigit for nCell
    Several,     // the puzzle has more than one solution and logic stops: one of them has nDigit in nCell
    NoSolution,  // the board as it stands cannot be completed
    Unsettled,   // the search gave up before it knew whether the puzzle has a solution, or how many
};

// The most branch points the searches of one hint visit in all: on the boards that cost a count the most, a
// branch point takes 2 to 3 microseconds, so about ten milliseconds of the window's time. Every puzzle of the
// test sets is counted in a few hundred. A board that needs more is answered with HintKind::Unsettled.
inline constexpr long kHintBranches = 4000;

struct CHint {
    HintKind kind = HintKind::None;
    solver::Step step;  // kind Step
    int nCell = -1;     // WrongDigit, WrongMarks, Reveal, Several
    int nDigit = 0;
    // Kind Step: the candidates the sentence names, by cell (bit d - 1 for digit d), to be shown whether or
    // not the player has marks there.
    std::array<std::uint16_t, 81> shown{};
    // A hidden single: the cells whose digit keeps it out of the unit's other empty cells.
    std::vector<std::uint8_t> seers;
};

// In this order: a board without a solution, a wrong digit (only when the puzzle has one
// solution), marks that leave out the digit of every solution, then the easiest step, and where logic stops,
// a cell to reveal: the cursor's cell when it is empty, else the empty cell with the fewest candidates.
// `givens` are the puzzle's digits, `board` every digit shown (the givens among them), `marks` the player's
// pencil marks (0: none, the cell takes every candidate). nMaxBranches bounds the searches as kHintBranches
// does (tests lower it).
CHint FindHint(const solver::Grid& givens, const solver::Grid& board,
               const std::array<std::uint16_t, 81>& marks, int nCursorCell,
               long nMaxBranches = kHintBranches);

// The pencil marks the step leaves: the eliminated digits taken from each cell it touches, where a cell
// without marks starts from its candidates; the empty cells of the step's units and pattern without marks
// get their candidates; every other cell keeps its marks.
std::array<std::uint16_t, 81> MarksAfterStep(const solver::Grid& board,
                                             const std::array<std::uint16_t, 81>& marks,
                                             const solver::Step& step);

// The string table's name of a technique of the solver.
HintTechnique WordsOf(solver::Technique technique);

// The sentence shown beside the board.
std::string HintSentence(const CHint& hint);
