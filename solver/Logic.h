// Reasoning like a person, one step at a time: the candidates of a board and the easiest named technique
// that places a digit or removes candidates from it. The grader and the game's hints both step through here,
// so a puzzle's grade is the hardest technique its steps need.
//
// Cells are indices 0..80 (y * 9 + x), units are those of GetTopology() (rows 0..8, columns 9..17, boxes
// 18..26), digits are 1..9 and a set of digits is a 9-bit mask (bit d - 1 for digit d).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/Grid.h"

namespace solver {

// From the easiest: a step is only ever found by a technique when no earlier one applies.
enum class Technique : std::uint8_t {
    None,
    HiddenSingle,  // a digit with one place left in a unit
    NakedSingle,   // a cell with one digit left
    Pointing,      // a digit's places in a box share a line: the rest of the line loses it
    BoxLine,       // a digit's places in a line share a box: the rest of the box loses it
    NakedPair,     // n cells of a unit with only the same n digits: the rest of the unit loses them
    HiddenPair,    // n digits of a unit with only the same n places: those cells lose every other digit
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,  // a digit in n rows (columns) confined to the same n columns (rows): the rest of those lose it
    Swordfish,  // the same with three lines
    XYWing,     // a pivot {x,y} seeing pincers {x,z} and {y,z}: cells seeing both pincers lose z
};
inline constexpr int kTechniques = static_cast<int>(Technique::XYWing) + 1;

// The grade (Grader.h) a technique belongs to: 1..4, or 5 for those beyond the graded ones; 0 for None.
int GradeOf(Technique technique);
// The technique's name in English, one word ("HiddenSingle"): for logs and the command line, never for
// players.
const char* TechniqueName(Technique technique);

struct Elimination {
    std::uint8_t cell;
    std::uint8_t digit;
    friend bool operator==(const Elimination&, const Elimination&) = default;
};

struct Step {
    Technique technique = Technique::None;
    std::vector<std::uint8_t>
        cells;  // the cells the reasoning rests on (a single's cell, a pair's two cells,...)
    std::vector<std::uint8_t> units;  // the units it rests on
    std::uint16_t digits = 0;         // the digits it is about
    int nPlaceCell = -1;              // a placement: nPlaceDigit goes into nPlaceCell
    int nPlaceDigit = 0;
    std::vector<Elimination> eliminations;  // otherwise, the candidates it removes (never empty)
};

// A board as a person sees it: the digits placed and, in every empty cell, the digits it can still take.
class Candidates {
public:
    // Every empty cell starts with each digit that none of its peers holds.
    explicit Candidates(const Grid& grid);
    // As above, and a cell whose marks are not empty (a 9-bit mask) keeps only the digits among them.
    Candidates(const Grid& grid, const std::array<std::uint16_t, 81>& marks);

    const Grid& Digits() const { return m_grid; }
    std::uint16_t Of(int cell) const { return m_cand[cell]; }
    bool IsSolved() const { return m_nPlaced == kCells; }
    // True when the board can have no solution as it stands: a unit repeats a digit, an empty cell has no
    // digit left, or a unit has no place left for a digit it lacks.
    bool Contradicts() const;

    // Places a digit, taking it from the peers' candidates; false (and nothing changes) when the cell is not
    // empty or cannot take it.
    bool Place(int cell, int digit);
    // Removes a candidate; false when there was none to remove.
    bool Remove(int cell, int digit);

private:
    Grid m_grid{};
    std::array<std::uint16_t, 81> m_cand{};
    int m_nPlaced = 0;
    bool m_bRepeats = false;
};

// The easiest step on the board among the techniques of grades up to nMaxGrade; Technique::None when there
// is none, the board is solved or it contradicts itself.
Step FindStep(const Candidates& board, int nMaxGrade = 5);
// The first step of one technique alone, in the order FindStep looks; Technique::None when it has none. On a
// board that contradicts itself, the step may be unsound.
Step FindStepOf(const Candidates& board, Technique technique);
// FindStep without first asking whether the board contradicts itself, for boards stepped through from the
// start (the grader's). On a board that does, a step may be unsound, but no step ever solves it: stepping on
// ends with Technique::None.
Step FindStepUnchecked(const Candidates& board, int nMaxGrade = 5);
// Carries the step out; false when it does not fit the board (nothing or only part of it applies).
bool ApplyStep(Candidates& board, const Step& step);

// The first digit of the player's (in cell order) that the solution of givens does not have there; cell -1
// when there is none, or when the givens have no solution or several.
struct WrongDigit {
    int nCell = -1;
    int nDigit = 0;
};
WrongDigit FindWrongDigit(const Grid& givens, const Grid& player);

}  // namespace solver
