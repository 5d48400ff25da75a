// The candidates of a board, and the techniques in order from the easiest: each a search over the board
// (LogicSearch.h) for its first step. Each search reads the candidates only, so that a step found is one a
// person can find on the same marks.
#include "solver/Logic.h"

#include <bit>

#include "solver/LogicSearch.h"
#include "solver/Solver.h"

namespace solver {

namespace search {

namespace {

// The topology's index lists turned into sets, so that a search can intersect whole neighbourhoods
// at once instead of walking lists of cells.
struct CellSets {
    CellSet peers[kCells];
    CellSet units[27];
    CellSets() {
        const Topology& t = GetTopology();
        for (int c = 0; c < kCells; ++c)
            for (std::uint8_t p : t.peers[c]) peers[c].Add(p);
        for (int u = 0; u < 27; ++u)
            for (std::uint8_t c : t.units[u]) units[u].Add(c);
    }
};

const CellSets& Sets() {
    static const CellSets sets;
    return sets;
}

}  // namespace

const CellSet& PeersOf(int cell) {
    return Sets().peers[cell];
}

const CellSet& UnitCells(int unit) {
    return Sets().units[unit];
}

// Narrows the whole grid by the peers of each member in turn. No member of s is in the result, and
// an empty s leaves all 81 cells, so a caller must not read that as "nothing found".
CellSet SeeingAll(const CellSet& s) {
    // The first word holds cells 0..63 and the second the other 17, so only its low 17 bits are
    // set. Further bits would stand for cells past 80.
    CellSet all{~std::uint64_t{0}, (std::uint64_t{1} << (kCells - 64)) - 1};
    s.ForEach([&](int c) { all = all & PeersOf(c); });
    return all.Without(s);
}

CellSet PlacesOf(const Candidates& b, int digit) {
    CellSet places;
    // A filled cell has an empty mask, so only empty cells can be places.
    for (int c = 0; c < kCells; ++c)
        if (b.Of(c) & BitOf(digit)) places.Add(c);
    return places;
}

// Only candidates the cell still has are listed, lowest digit first, because ApplyStep answers
// false for one that is already gone. The list is appended to, not checked for duplicates:
// striking the same candidate twice would make the second removal fail.
void Strike(const Candidates& b, int cell, std::uint16_t bits, std::vector<Elimination>& out) {
    for (std::uint16_t m = b.Of(cell) & bits; m; m &= m - 1)
        out.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(LowestDigit(m))});
}

}  // namespace search

using namespace search;

namespace {

// Tenths added for a chain's length, as the known raters add them: nothing up to four links, then one more
// each time the length passes 6, 8, 12, 16, 24, 32, 48...
int LengthBonus(std::size_t nLinks) {
    int bonus = 0;
    // The limit grows by 3/2 and 4/3 in turn, both exact here: 4, 6, 8, 12, 16. For 7 links, 7 > 4
    // moves it to 6 and 7 > 6 to 8, where the loop stops with a bonus of 2.
    for (std::size_t limit = 4; nLinks > limit; ++bonus)
        limit = (bonus % 2 == 0) ? limit * 3 / 2 : limit * 4 / 3;
    return bonus;
}

}  // namespace

// Ratings do not rise steadily along kSearchOrder: XYWing rates 42, while Skyscraper, searched
// later, rates 40. That is why Rate keeps the maximum over the steps and not the rating of the
// last one.
int RatingOf(const Step& step) {
    switch (step.technique) {
        case Technique::None:
            return 0;
        case Technique::HiddenSingle:
            // The first unit decides: a box (18..26) makes the single easier to spot than a row or
            // column does. A step that names no unit gets the higher figure.
            return !step.units.empty() && step.units[0] >= 18 ? 12 : 15;
        case Technique::NakedSingle:
            return 23;
        case Technique::Pointing:
            return 26;
        case Technique::BoxLine:
            return 28;
        case Technique::NakedPair:
            return 30;
        case Technique::XWing:
            return 32;
        case Technique::HiddenPair:
            return 34;
        case Technique::NakedTriple:
            return 36;
        case Technique::Swordfish:
            return 38;
        case Technique::HiddenTriple:
            return 40;
        case Technique::XYWing:
            return 42;
        case Technique::XYZWing:
        case Technique::WWing:
            return 44;
        case Technique::UniqueRectangle1:
            return 45;
        case Technique::UniqueRectangle2:
        case Technique::UniqueRectangle4:
            return 46;
        case Technique::UniqueRectangle3:
            return 47;
        case Technique::NakedQuad:
            return 50;
        case Technique::Jellyfish:
            return 52;
        case Technique::HiddenQuad:
            return 54;
        case Technique::AlsXz:
            return 55;
        case Technique::BugPlusOne:
            return 56;
        case Technique::Skyscraper:
            return 40;
        case Technique::TwoStringKite:
            return 41;
        case Technique::TurbotFish:
            return 42;
        case Technique::RemotePair:
            return 45 + LengthBonus(step.links.size());
        case Technique::SimpleColouring:
        case Technique::XChain:
        case Technique::XYChain:
            return 50 + LengthBonus(step.links.size());
        case Technique::Aic:
            // The base is for the kind of chain and the bonus for its length: an Aic of 7 links
            // rates 60 + 2 = 62.
            return 60 + LengthBonus(step.links.size());
        case Technique::GroupedAic:
            return 65 + LengthBonus(step.links.size());
        case Technique::ForcingChain:
            return 80 + LengthBonus(step.links.size());
    }
    return 0;
}

// Along kSearchOrder these grades must never fall, since FindStepUnchecked stops at the first
// technique above its limit. A technique not listed here gets 5, so it must stand after the graded
// ones in that order.
int GradeOf(Technique technique) {
    switch (technique) {
        case Technique::None:
            return 0;
        case Technique::HiddenSingle:
            return 1;
        case Technique::NakedSingle:
            return 2;
        case Technique::Pointing:
        case Technique::BoxLine:
            return 3;
        case Technique::NakedPair:
        case Technique::HiddenPair:
        case Technique::NakedTriple:
        case Technique::HiddenTriple:
            return 4;
        default:
            return 5;
    }
}

const char* TechniqueName(Technique technique) {
    // Indexed by the enum's value, so the names must keep the order of Technique, not that of
    // kSearchOrder. A name left out would shift those after it and leave a null pointer at the
    // end.
    static const char* const kNames[kTechniques] = {"None",
                                                    "HiddenSingle",
                                                    "NakedSingle",
                                                    "Pointing",
                                                    "BoxLine",
                                                    "NakedPair",
                                                    "HiddenPair",
                                                    "NakedTriple",
                                                    "HiddenTriple",
                                                    "NakedQuad",
                                                    "HiddenQuad",
                                                    "XWing",
                                                    "Swordfish",
                                                    "XYWing",
                                                    "Skyscraper",
                                                    "TwoStringKite",
                                                    "TurbotFish",
                                                    "XChain",
                                                    "SimpleColouring",
                                                    "XYZWing",
                                                    "WWing",
                                                    "RemotePair",
                                                    "XYChain",
                                                    "UniqueRectangle1",
                                                    "UniqueRectangle2",
                                                    "UniqueRectangle3",
                                                    "UniqueRectangle4",
                                                    "BugPlusOne",
                                                    "AlsXz",
                                                    "Aic",
                                                    "GroupedAic",
                                                    "Jellyfish",
                                                    "ForcingChain"};
    const int i = static_cast<int>(technique);
    return i >= 0 && i < kTechniques ? kNames[i] : "";
}

bool IsUniquenessTechnique(Technique technique) {
    // A range test, which holds only while the four rectangles and BugPlusOne stay next to each
    // other in the enum. A technique inserted between them would count as one of them.
    return technique >= Technique::UniqueRectangle1 && technique <= Technique::BugPlusOne;
}

Candidates::Candidates(const Grid& grid) : m_grid(grid) {
    const Topology& t = GetTopology();
    // Every mask must be set before the next loop starts striking digits; filling and striking in
    // one pass would give later cells back the digits that earlier ones had taken away.
    for (int c = 0; c < kCells; ++c) m_cand[c] = grid[c] ? 0 : kAll;
    for (int c = 0; c < kCells; ++c) {
        if (grid[c] == 0) continue;
        ++m_nPlaced;
        for (std::uint8_t p : t.peers[c]) {
            m_cand[p] &= static_cast<std::uint16_t>(~BitOf(grid[c]));
            // Set only here: Place accepts nothing but a remaining candidate, and candidates never
            // include a peer's digit, so later moves cannot create a repeat.
            if (grid[p] == grid[c]) m_bRepeats = true;
        }
    }
}

Candidates::Candidates(const Grid& grid, const std::array<std::uint16_t, 81>& marks) : Candidates(grid) {
    // Marks can only narrow a cell: candidates {1,4,7} with marks {4,9} leave {4}. Marks that
    // share no digit with the candidates empty the cell, which Contradicts then reports.
    for (int c = 0; c < kCells; ++c)
        if (marks[c] & kAll) m_cand[c] &= marks[c];
}

// These are necessary conditions only: false means that no contradiction shows yet, not that a
// solution exists.
bool Candidates::Contradicts() const {
    if (m_bRepeats) return true;
    const Topology& t = GetTopology();
    for (int c = 0; c < kCells; ++c)
        if (m_grid[c] == 0 && m_cand[c] == 0) return true;
    for (int u = 0; u < 27; ++u) {
        std::uint16_t seen = 0;
        // Placed digits and candidates are gathered together, so a bit still missing at the end is
        // a digit with nowhere to go in this unit.
        for (std::uint8_t c : t.units[u]) seen |= m_grid[c] ? BitOf(m_grid[c]) : m_cand[c];
        if (seen != kAll) return true;
    }
    return false;
}

bool Candidates::Place(int cell, int digit) {
    // The range tests come first because they guard the array access and the shift. A filled cell
    // needs no test of its own: its mask is 0, so the last condition refuses it.
    if (cell < 0 || cell >= kCells || digit < 1 || digit > 9 || !(m_cand[cell] & BitOf(digit))) return false;
    m_grid[cell] = static_cast<std::uint8_t>(digit);
    m_cand[cell] = 0;
    // IsSolved only compares this count with 81, so it must go up exactly once for each cell
    // filled.
    ++m_nPlaced;
    for (std::uint8_t p : GetTopology().peers[cell]) m_cand[p] &= static_cast<std::uint16_t>(~BitOf(digit));
    return true;
}

bool Candidates::Remove(int cell, int digit) {
    if (cell < 0 || cell >= kCells || digit < 1 || digit > 9 || !(m_cand[cell] & BitOf(digit))) return false;
    // This may take a cell's last candidate. The removal still succeeds, and the contradiction
    // shows only when Contradicts is asked.
    m_cand[cell] &= static_cast<std::uint16_t>(~BitOf(digit));
    return true;
}

Step FindStep(const Candidates& board, int nMaxGrade, bool bUnique) {
    return board.Contradicts() ? Step{} : FindStepUnchecked(board, nMaxGrade, bUnique);
}

Step FindStepOf(const Candidates& board, Technique technique, bool bUnique) {
    Step step;
    switch (technique) {
        case Technique::None:
            break;
        case Technique::HiddenSingle:
            HiddenSingle(board, step);
            break;
        case Technique::NakedSingle:
            NakedSingle(board, step);
            break;
        case Technique::Pointing:
        case Technique::BoxLine:
            LockedCandidates(board, technique == Technique::Pointing, step);
            break;
        case Technique::NakedPair:
        case Technique::NakedTriple:
        case Technique::NakedQuad:
            // Naked and hidden subsets alternate in the enum, so each size lies two values after
            // the one before. NakedTriple is 7 and NakedPair 5, giving 2 + 2 / 2 = 3 cells. The
            // hidden case below counts from HiddenPair in the same way.
            NakedSubset(board, 2 + (static_cast<int>(technique) - static_cast<int>(Technique::NakedPair)) / 2,
                        step);
            break;
        case Technique::HiddenPair:
        case Technique::HiddenTriple:
        case Technique::HiddenQuad:
            HiddenSubset(
                board, 2 + (static_cast<int>(technique) - static_cast<int>(Technique::HiddenPair)) / 2, step);
            break;
        case Technique::XWing:
            Fish(board, 2, step);
            break;
        case Technique::Swordfish:
            Fish(board, 3, step);
            break;
        case Technique::Jellyfish:
            Fish(board, 4, step);
            break;
        case Technique::XYWing:
            XYWing(board, step);
            break;
        case Technique::Skyscraper:
        case Technique::TwoStringKite:
        case Technique::TurbotFish:
            TurbotFamily(board, technique, step);
            break;
        case Technique::SimpleColouring:
            SimpleColouring(board, step);
            break;
        case Technique::XYZWing:
            XYZWing(board, step);
            break;
        case Technique::WWing:
            WWing(board, step);
            break;
        case Technique::XChain:
        case Technique::RemotePair:
        case Technique::XYChain:
        case Technique::Aic:
        case Technique::GroupedAic:
            Chain(board, technique, step);
            break;
        case Technique::UniqueRectangle1:
        case Technique::UniqueRectangle2:
        case Technique::UniqueRectangle3:
        case Technique::UniqueRectangle4:
        case Technique::BugPlusOne:
            // Without bUnique the step stays empty, which reads as "not found", so the search
            // simply moves on to the next technique.
            if (bUnique) Uniqueness(board, technique, step);
            break;
        case Technique::AlsXz:
            AlsXz(board, step);
            break;
        case Technique::ForcingChain:
            ForcingChain(board, step);
            break;
    }
    return step;
}

Step FindStepUnchecked(const Candidates& board, int nMaxGrade, bool bUnique) {
    if (board.IsSolved()) return {};
    for (const Technique technique : kSearchOrder) {
        // Leaving the loop instead of skipping is right because grades never fall along
        // kSearchOrder. With nMaxGrade 2, both singles are tried and Pointing, of grade 3, ends
        // the search.
        if (GradeOf(technique) > nMaxGrade) break;
        Step step = FindStepOf(board, technique, bUnique);
        if (step.technique != Technique::None) return step;
    }
    return {};
}

bool ApplyStep(Candidates& board, const Step& step) {
    if (step.technique == Technique::None) return false;
    // A placement takes precedence: when a cell is named, the step's eliminations are not looked
    // at.
    if (step.nPlaceCell >= 0) return board.Place(step.nPlaceCell, step.nPlaceDigit);
    bool all = !step.eliminations.empty();
    // Unlike &&, &= still runs Remove after an earlier one has failed, so every removal that fits
    // is carried out. The board may therefore have changed even when the answer is false.
    for (const Elimination& e : step.eliminations) all &= board.Remove(e.cell, e.digit);
    return all;
}

WrongDigit FindWrongDigit(const Grid& givens, const Grid& player) {
    Grid solution{};
    // Counting to 2 is enough to tell one solution from several. Solve runs only once the solution
    // is known to be the only one; otherwise a digit could be called wrong that another solution
    // has.
    if (CountSolutions(givens, 2) != 1 || !Solve(givens, solution)) return {};
    // Cells filled by the givens are skipped, whatever the player's grid holds there, and so are
    // cells the player left empty.
    for (int c = 0; c < kCells; ++c)
        if (givens[c] == 0 && player[c] != 0 && player[c] != solution[c]) return {c, player[c]};
    return {};
}

}  // namespace solver
