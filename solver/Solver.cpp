// A depth-first search over each digit's places as three 27-bit bands. A placement is a few masks: the cell
// leaves the other digits, the digit leaves the cell's peers. Between branches the search narrows each digit
// to the places where it can still sit once in every line and box of each band and each stack, and places
// the lines left with one place and the cells left with one candidate, looking again only at the bands and
// stacks whose places changed. It branches on a digit's arrangement in a band (which segment of each row it
// takes), weighing the triads of that band below the branch; a count that runs long starts again, the
// arrangements in bands and in stacks, one cell with two candidates and the best of all pairs taking turns
// with budgets that grow, and tests Hall's condition for small sets of digits near the root; a count that
// still runs probes each candidate of the root, and then of the nodes near it, on its own.
#include "solver/Solver.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "solver/Bands.h"
#include "solver/Bits.h"
#include "solver/PairChoice.h"
#include "solver/Propagation.h"

namespace solver {

namespace {

// How the search branches. Each choice has boards where it goes wrong near the root, into a subtree without
// a solution (or without a second) that the pruning does not see through, thousands of branches deep, where
// another choice needs a few dozen: the arrangements in bands on sparse boards without a solution that the
// arrangements in stacks see through at once, and the other way round, the quick choice (one cell with two
// candidates) on sparse boards with two solutions, the choice among all pairs on others again.
enum class Choice {
    Arrangements,       // a digit's arrangement in a band, as BranchOnArrangement, then a stack; else Quick
    StackArrangements,  // a digit's arrangement in a stack; else Quick
    Quick,              // a cell with two candidates in the fullest units, as Branch
    Pairs,              // among all pairs, as BranchOnPair; else Quick
};

// So a count runs in passes, each with a budget of dead ends (branches that the pruning finds a contradiction
// in) that it gives up after. The first pass branches on arrangements in bands, the best choice on nearly
// every puzzle, within kFirstBudget dead ends: most puzzles end there. Then the four choices take turns, each
// with kTurnBudget dead ends, and twice as many once all four have had theirs: a count spends at most a few
// times what the best of the choices needs. The choice among pairs breaks its ties by a draw of its own after
// its first turn. Dead ends, not branches: a board with many solutions (the empty one) takes some fifty
// branches to fill twice without one, and a budget of branches would start it again for nothing. The
// arrangements in bands, the best choice on most boards that run long too, have kArrangementsWeight times
// the budget of the others in each turn: with equal budgets the slowest boards that hill-climbing found spent
// eight to fifteen times what that choice alone needs, restarting it and the other three, and now four to
// seven times (a board that another choice suits spends up to 7/4 of what it did).
constexpr Choice kChoices[] = {Choice::Arrangements, Choice::StackArrangements, Choice::Quick, Choice::Pairs};
constexpr long kFirstBudget = 16;
constexpr long kTurnBudget = 192;
constexpr long kArrangementsWeight = 4;

// A count that the first pass and the first turn have not ended probes its root before the next pass: each
// candidate tried on its own, and struck when the pruning below it fails. A sparse board without a solution
// that the search would take thousands of branches to rule out everywhere, tens of thousands with the
// restarts, nearly always fails so at once: the slowest boards that hill-climbing found against the search
// went from 5 ms to under 0.1 ms. A sweep is some hundreds of tries, the cost of as many branches, and few
// boards need it. At most kProbeSweeps sweeps, since each sweep that strikes something calls for another.
// The passes after it probe the nodes down to kProbeToDepth branches too: the boards that hill-climbing
// then found, whose root the probe does not rule out, went from 7 ms to under 1 ms.
constexpr int kProbeAtPass = 2;
constexpr int kProbeSweeps = 4;
constexpr int kProbeToDepth = 2;

// The subset test costs as much as several nodes, and more on a sparse board, where many digits have two or
// three places in a unit; what it strikes near the root prunes the most. So the passes after the first test
// subsets at the root and its children only, and the first pass (most puzzles, easy for the search) not at
// all.
constexpr int kSubsetsToDepth = 1;

using bands::AllPlaced;
using bands::Board;
using bands::kBand;
using bands::kRow;
using bands::kTables;
using bands::Place;
using bands::Propagate;

// The solutions a count has met, kept across its passes, so that one found before a restart is not counted
// again after it: a count to two may find one solution in a pass and the other in the next. Counts to more
// than kKept (none in the game) keep only the first, and the pass that finishes counts them all.
class Seen {
public:
    static constexpr int kKept = 2;

    explicit Seen(int nLimit) : m_bKeepAll(nLimit <= kKept) {}

    // A solution's state, as the search holds it (every cell placed, so the same solution is the same
    // bits): a copy of a few words, where writing out the grid at every solution would cost as much as
    // solving an easy puzzle.
    void Add(const Board& solution) {
        for (int i = 0; i < m_nKept; ++i)
            if (std::memcmp(m_boards[i].cand, solution.cand, sizeof solution.cand) == 0) return;
        if (m_nKept == 0 || (m_bKeepAll && m_nKept < kKept)) m_boards[m_nKept++] = solution;
    }
    // The solutions met in all passes; only counts to at most kKept know it.
    int Count() const { return m_nKept; }
    bool KeepsAll() const { return m_bKeepAll; }
    const Board* First() const { return m_nKept > 0 ? &m_boards[0] : nullptr; }

private:
    bool m_bKeepAll;
    int m_nKept = 0;
    Board m_boards[kKept];
};

// The start state from the givens, all of them placed at once; false when they contradict each other.
bool Start(Board& s, const Grid& puzzle) {
    // The cells of each value, band by band: 0 for the empty ones, then each digit's givens.
    std::uint32_t cells[10][3] = {};
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < 27; ++i) cells[puzzle[27 * b + i]][b] |= 1u << i;
    for (int b = 0; b < 3; ++b) {
        for (int d = 0; d < 9; ++d) s.cand[b][d] = cells[0][b] | cells[d + 1][b];
        s.placed[b] = kBand & ~cells[0][b];
    }
    for (int d = 0; d < 9; ++d)
        for (int b = 0; b < 3; ++b)
            for (std::uint32_t bits = cells[d + 1][b]; bits; bits &= bits - 1) {
                const auto& peers = kTables.peers[b * 27 + std::countr_zero(bits)];
                for (int k = 0; k < 3; ++k) s.cand[k][d] &= ~peers[k];
            }
    for (int d = 0; d < 9; ++d)
        for (int b = 0; b < 3; ++b)
            if ((s.cand[b][d] & cells[d + 1][b]) != cells[d + 1][b]) return false;
    s.dirtyBands = (1u << 27) - 1;
    s.dirtyStacks = 0x1FF;
    return true;
}

// Strikes a digit (1..9) from an open cell before the search starts; false when the cell holds it.
bool Exclude(Board& s, int nCell, int nDigit) {
    const int b = nCell / 27;
    const std::uint32_t bit = 1u << (nCell % 27);
    if (s.placed[b] & bit) return !(s.cand[b][nDigit - 1] & bit);
    bands::Strike(s, nDigit - 1, b, bit);
    return true;
}

// How a probe ended: it went through, the state fails (no solution below it), or it was stopped (by the
// caller, or at the bound of branches).
enum class Probed { Done, Failed, Stopped };

// Each candidate of a state tried on its own, with the pruning below it; those that fail are struck from the
// state, which is pruned again at once, and the candidates are tried again while a sweep strikes any, at most
// kProbeSweeps times. nTries counts the tries; nMaxTries bounds them (none with -1).
Probed Probe(Board& s, long nMaxTries, const std::atomic<bool>* pStop, long& nTries) {
    nTries = 0;
    if (!Propagate(s, true)) return Probed::Failed;
    bool bStruck = true;
    for (int sweep = 0; sweep < kProbeSweeps && bStruck; ++sweep) {
        if (pStop && pStop->load(std::memory_order_relaxed)) return Probed::Stopped;
        bStruck = false;
        for (int b = 0; b < 3; ++b)
            for (int d = 0; d < 9; ++d)
                for (std::uint32_t bits = s.cand[b][d] & ~s.placed[b]; bits; bits &= bits - 1) {
                    const std::uint32_t bit = bits & (~bits + 1);
                    // An earlier strike may have taken the candidate or placed its cell.
                    if (!(s.cand[b][d] & bit) || (s.placed[b] & bit)) continue;
                    if (nMaxTries >= 0 && nTries >= nMaxTries) return Probed::Stopped;
                    ++nTries;
                    Board next = s;
                    if (Place(next, b * 27 + std::countr_zero(bit), d) && Propagate(next, false)) continue;
                    bands::Strike(s, d, b, bit);
                    if (!Propagate(s, true)) return Probed::Failed;
                    bStruck = true;
                }
    }
    return Probed::Done;
}

class Search {
public:
    // choice: how the search branches (Choice), the pairs' ties broken by draws from seed (none with 0).
    // nProbeToDepth: the nodes down to this many branches from the start (the start itself excluded) are
    // probed (Probe); none with 0.
    // nSpent: the branches earlier passes took, counted against nMaxBranches. nBudget: the dead ends this
    // pass may meet before it gives up (Restart()), -1 for no end.
    Search(int nLimit, Seen& seen, const std::atomic<bool>* pStop, long nMaxBranches, Choice choice,
           std::uint32_t seed, int nSubsetsToDepth, int nProbeToDepth, long nSpent, long nBudget)
        : m_nLimit(nLimit),
          m_seen(seen),
          m_pStop(pStop),
          m_nMaxBranches(nMaxBranches),
          m_choice(choice),
          m_seed(seed),
          m_nSubsetsToDepth(nSubsetsToDepth),
          m_nProbeToDepth(nProbeToDepth),
          m_nNodes(nSpent),
          m_nPassEnd(nBudget) {}

    // Counts solutions below this state; stops once the limit is reached. triadUnit: the band or stack whose
    // triads the pruning weighs (Propagation.h), that of the arrangement just chosen; none with -1.
    void Run(Board& s, int triadUnit = -1) {
        // Its own count of nodes, which the tries of a probe (counted in m_nNodes) do not skip past.
        if ((m_nVisits++ & 1023) == 0 && m_pStop && m_pStop->load(std::memory_order_relaxed))
            m_bCancelled = true;
        ++m_nNodes;
        if (m_nMaxBranches >= 0 && m_nNodes > m_nMaxBranches) m_bCancelled = true;
        if (m_nPassEnd >= 0 && m_nDeadEnds > m_nPassEnd) m_bCancelled = m_bRestart = true;
        if (m_bCancelled) return;
        if (!Propagate(s, m_nDepth <= m_nSubsetsToDepth, triadUnit)) {
            ++m_nDeadEnds;
            return;
        }
        if (m_nDepth >= 1 && m_nDepth <= m_nProbeToDepth) {
            long tries = 0;
            const long left = m_nMaxBranches < 0 ? -1 : std::max(0L, m_nMaxBranches - m_nNodes);
            const Probed probed = Probe(s, left, m_pStop, tries);
            m_nNodes += tries;
            if (probed == Probed::Stopped) m_bCancelled = true;
            if (probed != Probed::Done) {
                ++m_nDeadEnds;
                return;
            }
        }
        if (AllPlaced(s)) {
            ++m_nFound;
            m_seen.Add(s);
            return;
        }
        ++m_nDepth;
        Branch(s);
        --m_nDepth;
    }

    int Found() const { return m_nFound; }
    bool Cancelled() const { return m_bCancelled; }
    bool Restart() const { return m_bRestart; }
    long Branches() const { return m_nNodes; }

private:
    bool Going() const {
        return m_nFound < m_nLimit && (!m_seen.KeepsAll() || m_seen.Count() < m_nLimit) && !m_bCancelled;
    }

    void Try(const Board& s, int c, int d) {
        Board next = s;
        if (Place(next, c, d)) Run(next);
    }

    // The best choice between two (PairChoice.h) tried both ways; false when there is none.
    bool BranchOnPair(const Board& s) {
        bands::Pair pair;
        if (!bands::BestPair(s, pair, m_seed)) return false;
        // A drawn pass takes the two sides in a drawn order too.
        const int first = m_seed != 0 ? static_cast<int>(m_seed >> 31) : 0;
        m_seed = bands::NextDraw(m_seed);
        for (int i = 0; i < 2 && Going(); ++i) Try(s, pair.cells[i ^ first], pair.digits[i ^ first]);
        return true;
    }

    // A digit's arrangement in a band (the segments its rows use, one in each box) or, with bStacks, in a
    // stack (the same for its columns), each tried in turn: the digit with the fewest arrangements left, at
    // least two, in the band or stack whose digits have the fewest in all. Each side fixes three segments of
    // a digit at once, and a wrong one soon crowds a segment with four digits, which the triads of that band
    // or stack find. False when every digit's arrangement is fixed in every band (or stack).
    bool BranchOnArrangement(const Board& s, bool bStacks) {
        const auto& t = kTables;
        // Each digit's arrangements in each band or stack: the orders that fit the segments its places fall
        // in, with how many (Tables::choices).
        const int first = bStacks ? 3 : 0;
        std::uint32_t choices[3][9];
        for (int d = 0; d < 9; ++d) {
            if (!bStacks) {
                for (int unit = 0; unit < 3; ++unit) choices[unit][d] = t.choices[s.segments[unit][d]];
                continue;
            }
            // A digit's columns in each band, once for the three stacks.
            const std::uint32_t fold[3] = {bands::Fold(s.cand[0][d]), bands::Fold(s.cand[1][d]),
                                           bands::Fold(s.cand[2][d])};
            for (int unit = 0; unit < 3; ++unit)
                choices[unit][d] = t.choices[bands::StackSegments(fold, 3 * unit)];
        }
        // The band (or stack) with the fewest arrangements in all (at most 54) first, among those where some
        // digit has two or more; in it, the digit with the fewest, the first of equals. Each digit of a unit
        // is a bit of one word, at 9 * lane + digit, the lane its count less two (6 with fewer than two), so
        // that the lowest bit is the unit's digit; and each unit's key holds the total over that bit's place.
        // Found by bits and a min, not by branches that the counts would mispredict: those were a tenth of
        // the time of a sparse board. The total first, not the digit's fewest (tdoku's published choice): the
        // slowest climbed boards took 70,940 branches with the digit's fewest first, and take 155.
        unsigned best = ~0u;
        for (int unit = 0; unit < 3; ++unit) {
            unsigned total = 0;
            std::uint64_t lanes = 0;
            for (int d = 0; d < 9; ++d) {
                const unsigned c = choices[unit][d];
                total += (c >> 8) & 7;
                lanes |= std::uint64_t{1} << (9 * (c >> 12) + static_cast<unsigned>(d));
            }
            const unsigned lowest = static_cast<unsigned>(std::countr_zero(lanes)), lane = lowest / 9;
            const unsigned fixed = lane == 6;
            best = std::min(
                best, fixed << 24 | total << 16 | lane << 8 | static_cast<unsigned>(unit) << 4 | lowest % 9);
        }
        if (best >> 24) return false;
        const int bestUnit = static_cast<int>(best >> 4 & 15), bestDigit = static_cast<int>(best & 15);
        for (std::uint32_t left = choices[bestUnit][bestDigit] & 0x3F; left && Going(); left &= left - 1) {
            Board next = s;
            bands::StrikeSegments(next, bestDigit, first + bestUnit,
                                  ~t.orderSegments[std::countr_zero(left)]);
            Run(next, first + bestUnit);
        }
        return true;
    }

    void Branch(const Board& s) {
        if (m_choice == Choice::Pairs && BranchOnPair(s)) return;
        // Once every band's arrangements are fixed, a stack's fix the cells within the segments: the empty
        // board fills in 38 branches, not 47. They stay fixed below, which need not look at the bands again.
        if (m_choice == Choice::Arrangements) {
            if (!m_bBandsFixed && BranchOnArrangement(s, false)) return;
            const bool bFixedHere = !m_bBandsFixed;
            m_bBandsFixed = true;
            const bool bBranched = BranchOnArrangement(s, true);
            m_bBandsFixed = !bFixedHere;
            if (bBranched) return;
        }
        if (m_choice == Choice::StackArrangements && BranchOnArrangement(s, true)) return;
        // A cell with two candidates: among them, the one whose units hold the most placed cells, where the
        // board is tightest and a wrong guess soonest fails.
        const auto& t = kTables;
        int placedIn[27];
        std::uint64_t columns = 0;
        for (int b = 0; b < 3; ++b) {
            std::uint64_t band = 0;
            for (int row = 0; row < 3; ++row) {
                const std::uint32_t bits = (s.placed[b] >> (9 * row)) & kRow;
                placedIn[3 * b + row] = t.ones[bits];
                band += t.spread[bits];
            }
            columns += band;
            for (int x = 0; x < 3; ++x) {
                const std::uint64_t three = band >> (12 * x);
                placedIn[18 + 3 * b + x] =
                    static_cast<int>((three & 15) + (three >> 4 & 15) + (three >> 8 & 15));
            }
        }
        for (int x = 0; x < 9; ++x) placedIn[9 + x] = static_cast<int>(columns >> (4 * x) & 15);
        int best = -1, bestScore = -1;
        for (int b = 0; b < 3; ++b) {
            for (std::uint32_t two = TwoCandidateCells(s, b); two; two &= two - 1) {
                const int c = b * 27 + std::countr_zero(two), y = c / 9, x = c % 9;
                const int score = placedIn[y] + placedIn[9 + x] + placedIn[18 + (y / 3) * 3 + x / 3];
                if (score > bestScore) best = c, bestScore = score;
            }
        }
        if (best >= 0) {
            for (int d = 0; d < 9 && Going(); ++d)
                if (s.cand[best / 27][d] & (1u << (best % 27))) Try(s, best, d);
            return;
        }
        // A digit with two places in a row.
        for (int d = 0; d < 9; ++d)
            for (int b = 0; b < 3; ++b)
                for (int row = 0; row < 3; ++row) {
                    const std::uint32_t r = (s.cand[b][d] >> (9 * row)) & kRow;
                    if (CountBits(static_cast<std::uint16_t>(r)) != 2) continue;
                    for (std::uint32_t bits = r; bits && Going(); bits &= bits - 1)
                        Try(s, b * 27 + row * 9 + std::countr_zero(bits), d);
                    return;
                }
        // The open cell with the fewest candidates, the first of them: each cell's count as four bit planes.
        std::uint32_t planes[3][4];
        for (int b = 0; b < 3; ++b) {
            std::uint32_t c0 = 0, c1 = 0, c2 = 0, c3 = 0;
            for (const std::uint32_t digit : s.cand[b]) {
                const std::uint32_t x = digit, k0 = c0 & x, k1 = c1 & k0, k2 = c2 & k1;
                c0 ^= x, c1 ^= k0, c2 ^= k1, c3 |= k2;
            }
            planes[b][0] = c0, planes[b][1] = c1, planes[b][2] = c2, planes[b][3] = c3;
        }
        for (unsigned n = 3; n <= 9 && best < 0; ++n)
            for (int b = 0; b < 3 && best < 0; ++b) {
                std::uint32_t cells = kBand & ~s.placed[b];
                for (int plane = 0; plane < 4; ++plane)
                    cells &= (n >> plane) & 1 ? planes[b][plane] : ~planes[b][plane];
                if (cells) best = b * 27 + std::countr_zero(cells);
            }
        for (int d = 0; d < 9 && Going(); ++d)
            if (s.cand[best / 27][d] & (1u << (best % 27))) Try(s, best, d);
    }

    int m_nLimit;
    Seen& m_seen;
    const std::atomic<bool>* m_pStop;
    long m_nMaxBranches;
    Choice m_choice;
    std::uint32_t m_seed;
    int m_nSubsetsToDepth;  // the subset test down to this many branches from the start; none with -1
    int m_nProbeToDepth;  // the nodes probed, down to this many branches from the start (not it); none with 0
    int m_nDepth = 0;
    int m_nFound = 0;
    long m_nNodes;
    long m_nVisits = 0;  // the nodes of this pass, for the reading of the stop
    long m_nPassEnd;     // the dead ends this pass may meet, -1 for no end
    long m_nDeadEnds = 0;
    bool m_bCancelled = false;
    bool m_bRestart = false;
    bool m_bBandsFixed = false;  // every band's arrangements are fixed: below the node that found them so
};

void Write(const Board& s, Grid& grid) {
    for (int c = 0; c < 81; ++c)
        for (int d = 0; d < 9; ++d)
            if (s.cand[c / 27][d] & (1u << (c % 27))) grid[c] = static_cast<std::uint8_t>(d + 1);
}

CountCost Run(const Grid& puzzle, int nLimit, Grid* pFirst, const std::atomic<bool>* pStop = nullptr,
              int nCell = -1, int nDigit = 0, long nMaxBranches = -1) {
    Seen seen(nLimit);
    Board root;
    if (!Start(root, puzzle)) return {0, 0};
    if (nCell >= 0 && !Exclude(root, nCell, nDigit)) return {0, 0};
    long spent = 0;
    for (int pass = 0;; ++pass) {
        if (pass == kProbeAtPass) {
            long tries = 0;
            const long left = nMaxBranches < 0 ? -1 : std::max(0L, nMaxBranches - spent);
            const Probed probed = Probe(root, left, pStop, tries);
            spent += tries;
            // A candidate of a solution never fails, so a root that fails has none, and none was met.
            if (probed == Probed::Failed) return {0, spent};
            if (probed == Probed::Stopped) return {kCancelled, spent};
        }
        const int turn = pass - 1;
        const int turns = static_cast<int>(std::size(kChoices));
        const Choice choice = pass == 0 ? Choice::Arrangements : kChoices[turn % turns];
        const long budget = pass == 0 ? kFirstBudget
                                      : (kTurnBudget << std::min(turn / turns, 40)) *
                                            (choice == Choice::Arrangements ? kArrangementsWeight : 1);
        const std::uint32_t seed =
            choice == Choice::Pairs && turn >= turns ? 0x9E3779B9u * static_cast<std::uint32_t>(pass) : 0;
        Search search(nLimit, seen, pStop, nMaxBranches, choice, seed, pass == 0 ? -1 : kSubsetsToDepth,
                      pass > kProbeAtPass ? kProbeToDepth : 0, spent, budget);
        Board s = root;
        search.Run(s);
        spent = search.Branches();
        if (pFirst && seen.First()) Write(*seen.First(), *pFirst);
        if (seen.KeepsAll() ? seen.Count() >= nLimit : search.Found() >= nLimit) return {nLimit, spent};
        if (search.Restart()) continue;
        if (search.Cancelled()) return {kCancelled, spent};
        return {search.Found(), spent};
    }
}

}  // namespace

int CountSolutions(const Grid& puzzle, int nLimit, const std::atomic<bool>* pStop) {
    return Run(puzzle, nLimit < 1 ? 1 : nLimit, nullptr, pStop).nCount;
}

CountCost CountSolutionsCost(const Grid& puzzle, int nLimit, long nMaxBranches) {
    return Run(puzzle, nLimit < 1 ? 1 : nLimit, nullptr, nullptr, -1, 0, nMaxBranches);
}

bool Solve(const Grid& puzzle, Grid& solution) {
    return Run(puzzle, 1, &solution).nCount == 1;
}

bool HasSolutionWithout(const Grid& puzzle, int nCell, int nDigit) {
    return Run(puzzle, 1, nullptr, nullptr, nCell, nDigit).nCount == 1;
}

}  // namespace solver
