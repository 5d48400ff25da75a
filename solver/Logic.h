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

// From the easiest (kSearchOrder below has the order itself): a step is only ever found by a technique when
// no earlier one applies.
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
    // Chains of one digit: strong links (a unit with two places left) joined by weak ones (two places that
    // see each other); one end or the other holds the digit, so a cell seeing both ends does not.
    Skyscraper,        // two strong links in parallel lines, one end of each in a shared crossing line
    TwoStringKite,     // a strong link in a row and one in a column, one end of each in a shared box
    TurbotFish,        // any other chain of two strong links and a weak one
    XChain,            // a longer chain of one digit
    SimpleColouring,   // a digit's strong links coloured in turn: a colour twice in a unit is false
    XYZWing,           // a pivot {x,y,z} seeing pincers {x,z} and {y,z}: cells seeing all three lose z
    WWing,             // two cells {x,y} joined by a strong link of y: cells seeing both lose x
    RemotePair,        // a chain of cells with the same two digits: cells seeing both ends, an odd step apart
    XYChain,           // a chain of cells with two digits each: cells seeing both ends lose the end digit
    UniqueRectangle1,  // four cells of two boxes that would swap two digits: only one cell has others
    UniqueRectangle2,  // two of them share one extra digit: it is in one of them
    UniqueRectangle3,  // their extras form a subset with other cells of a unit
    UniqueRectangle4,  // one of the two digits has no other place in their unit: the other digit goes
    BugPlusOne,        // every cell but one has two digits left: that one takes the digit it has thrice
    AlsXz,             // two almost locked sets joined by a restricted common digit x: the other common z
    Aic,               // an alternating chain of strong and weak links over cells and digits
    GroupedAic,        // the same with groups: a digit's places in a box within one line stand as one node
    Jellyfish,         // a digit in four lines confined to the same four crossing lines
    ForcingChain,      // every digit of a cell, or every place of a digit in a unit, leads to one fact; or
                       // a candidate leads to a contradiction
};
inline constexpr int kTechniques = static_cast<int>(Technique::ForcingChain) + 1;

// Every technique but None in the order FindStep looks for them, the easiest first. The numbers above stay
// as they are for the string table; the order puts remote pairs before the single-digit chains (which would
// otherwise take each of the pair's digits in a step of its own), and simple colouring, XYZ-Wing and W-Wing
// before the longer chains they are easier than.
inline constexpr std::array<Technique, kTechniques - 1> kSearchOrder = {
    Technique::HiddenSingle,
    Technique::NakedSingle,
    Technique::Pointing,
    Technique::BoxLine,
    Technique::NakedPair,
    Technique::HiddenPair,
    Technique::NakedTriple,
    Technique::HiddenTriple,
    Technique::NakedQuad,
    Technique::HiddenQuad,
    Technique::XWing,
    Technique::Swordfish,
    Technique::XYWing,
    Technique::RemotePair,
    Technique::Skyscraper,
    Technique::TwoStringKite,
    Technique::TurbotFish,
    Technique::SimpleColouring,
    Technique::XYZWing,
    Technique::WWing,
    Technique::XChain,
    Technique::XYChain,
    Technique::UniqueRectangle1,
    Technique::UniqueRectangle2,
    Technique::UniqueRectangle3,
    Technique::UniqueRectangle4,
    Technique::BugPlusOne,
    Technique::AlsXz,
    Technique::Aic,
    Technique::GroupedAic,
    Technique::Jellyfish,
    Technique::ForcingChain,
};

// The grade (Grader.h) a technique belongs to: 1..4, or 5 for those beyond the graded ones; 0 for None.
int GradeOf(Technique technique);
// True for the techniques sound only on a puzzle with one solution (unique rectangles, BUG+1).
bool IsUniquenessTechnique(Technique technique);
// The technique's name in English, one word ("HiddenSingle"): for logs and the command line, never for
// players.
const char* TechniqueName(Technique technique);

struct Elimination {
    std::uint8_t cell;
    std::uint8_t digit;
    friend bool operator==(const Elimination&, const Elimination&) = default;
};

// A candidate of a chain, or a group: the places of a digit in a box that lie in one line, standing as one
// candidate (true when the digit is in one of them).
struct ChainNode {
    std::uint8_t digit = 0;
    std::uint8_t nCells = 0;
    std::array<std::uint8_t, 3> cells{};
    friend bool operator==(const ChainNode&, const ChainNode&) = default;
};

// Strong: when `from` is false, `to` is true (a bivalue cell, or a unit with the two places left). Weak: when
// `from` is true, `to` is false (one cell, or two places of one digit that see each other). In a forcing
// chain, a strong link is the step from a fact that removes candidates to the single it leaves.
struct ChainLink {
    ChainNode from;
    ChainNode to;
    bool bStrong = false;
    friend bool operator==(const ChainLink&, const ChainLink&) = default;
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
    // The links of a chain, in the order the reasoning walks them: for a chain from its first candidate to
    // its last; for simple colouring the strong links of the coloured cluster; for a forcing chain each
    // branch in turn, every branch starting from its assumption.
    std::vector<ChainLink> links;
    // Where cells falls into two parts (ALS-XZ's two sets, a forcing chain's branches by their start), how
    // many cells the first part has; 0 otherwise.
    int nFirstPart = 0;
};

// A puzzle's rating on a scale of tenths like the known raters' (15 for 1.5): each step's by its technique
// and the length of its chain.
int RatingOf(const Step& step);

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
// is none, the board is solved or it contradicts itself. The uniqueness techniques (unique rectangles and
// BUG+1) are sound only on a puzzle with one solution: they are looked for only when bUnique says so.
Step FindStep(const Candidates& board, int nMaxGrade = 5, bool bUnique = false);
// The first step of one technique alone, in the order FindStep looks; Technique::None when it has none. On a
// board that contradicts itself, the step may be unsound.
Step FindStepOf(const Candidates& board, Technique technique, bool bUnique = false);
// FindStep without first asking whether the board contradicts itself, for boards stepped through from the
// start (the grader's). On a board that does, a step may be unsound, but no step ever solves it: stepping on
// ends with Technique::None.
Step FindStepUnchecked(const Candidates& board, int nMaxGrade = 5, bool bUnique = false);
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
