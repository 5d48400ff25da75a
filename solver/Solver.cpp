// A depth-first search over candidate bitmasks: every placement strikes its digit from the 20 peers, cells
// left with one candidate and digits left with one place in a unit are placed at once, locked candidates and
// Hall's condition in each unit prune every node, and the search branches on a cell with two candidates, else
// on a digit with two places in a unit, else on the cell with the fewest candidates.
#include "solver/Solver.h"

#include <bit>

#include "solver/Bits.h"

namespace solver {

namespace {

constexpr std::uint16_t kAll = 0x1FF;

// The grid's units and peers as constant tables the compiler sees, so that a placement reads them directly.
struct Tables {
    std::uint8_t units[27][9];
    std::uint8_t unitsOf[81][3];
    std::uint8_t peers[81][20];
    std::uint32_t unitMask[81];  // the cell's three units as bits 0..26
    constexpr Tables() : units(), unitsOf(), peers(), unitMask() {
        for (int c = 0; c < 81; ++c) {
            const int y = c / 9, x = c % 9, b = (y / 3) * 3 + x / 3;
            const int of[3] = {y, 9 + x, 18 + b};
            for (int k = 0; k < 3; ++k) {
                unitsOf[c][k] = static_cast<std::uint8_t>(of[k]);
                unitMask[c] |= 1u << of[k];
            }
            units[y][x] = units[9 + x][y] = static_cast<std::uint8_t>(c);
            units[18 + b][(y % 3) * 3 + x % 3] = static_cast<std::uint8_t>(c);
            int n = 0;
            for (int p = 0; p < 81; ++p) {
                const int py = p / 9, px = p % 9;
                if (p != c && (py == y || px == x || (py / 3 == y / 3 && px / 3 == x / 3)))
                    peers[c][n++] = static_cast<std::uint8_t>(p);
            }
        }
    }
};
constexpr Tables kTables;

struct State {
    std::uint16_t cand[81];      // candidates; a placed cell keeps its one bit
    std::uint16_t unitDone[27];  // digits placed in each unit
    std::uint8_t placed[81];
    int nLeft;
};

class Search {
public:
    Search(int nLimit, Grid* pFirst, const std::atomic<bool>* pStop)
        : m_nLimit(nLimit), m_pFirst(pFirst), m_pStop(pStop) {}

    // The start state from the givens; false when they contradict each other.
    bool Init(State& s, const Grid& puzzle) {
        for (int c = 0; c < 81; ++c) s.cand[c] = kAll, s.placed[c] = 0;
        for (auto& done : s.unitDone) done = 0;
        s.nLeft = 81;
        m_nTop = 0;
        m_dirty = 0;
        for (int c = 0; c < 81; ++c) {
            if (puzzle[c] == 0) continue;
            const std::uint16_t bit = static_cast<std::uint16_t>(1u << (puzzle[c] - 1));
            if (!(s.cand[c] & bit) || !Place(s, c, bit)) return false;
        }
        return true;
    }

    // Strikes a digit from an open cell before the search starts.
    bool Exclude(State& s, int nCell, int nDigit) {
        if (s.placed[nCell]) return s.cand[nCell] != (1u << (nDigit - 1));
        s.cand[nCell] &= static_cast<std::uint16_t>(~(1u << (nDigit - 1)));
        if (s.cand[nCell] == 0) return false;
        m_dirty |= kTables.unitMask[nCell];
        if (SingleBit(s.cand[nCell])) m_stack[m_nTop++] = static_cast<std::uint8_t>(nCell);
        return true;
    }

    // Counts solutions below this state; stops once the limit is reached.
    void Run(State& s) {
        if ((m_nNodes++ & 1023) == 0 && m_pStop && m_pStop->load(std::memory_order_relaxed))
            m_bCancelled = true;
        if (m_nNodes > m_nMaxBranches && m_nMaxBranches >= 0) m_bCancelled = true;
        if (m_bCancelled) return;
        int best = -1, bestCount = 10;
        for (;;) {
            if (!Propagate(s)) return;
            if (s.nLeft == 0) {
                if (m_nFound++ == 0 && m_pFirst) {
                    for (int c = 0; c < 81; ++c)
                        (*m_pFirst)[c] = static_cast<std::uint8_t>(std::countr_zero(s.cand[c]) + 1);
                }
                return;
            }
            const int locked = LockedCandidates(s);
            if (locked < 0) return;
            if (locked > 0) continue;
            const int subsets = Subsets(s);
            if (subsets < 0) return;
            if (subsets == 0) break;
        }
        best = -1, bestCount = 10;
        for (int c = 0; c < 81; ++c) {
            if (s.placed[c]) continue;
            const int n = CountBits(s.cand[c]);
            if (n < bestCount) {
                best = c, bestCount = n;
                if (n == 2) break;
            }
        }
        if (bestCount > 2 && BranchOnDigit(s)) return;
        for (std::uint16_t bits = s.cand[best]; bits && Going(); bits &= bits - 1)
            Try(s, best, static_cast<std::uint16_t>(bits & -bits));
    }

    int Found() const { return m_nFound; }
    bool Cancelled() const { return m_bCancelled; }
    long Branches() const { return m_nNodes; }
    void SetMaxBranches(long nMax) { m_nMaxBranches = nMax; }

private:
    bool Going() const { return m_nFound < m_nLimit && !m_bCancelled; }

    // Searches below s with the digit placed in the cell.
    void Try(const State& s, int c, std::uint16_t bit) {
        State next = s;
        m_nTop = 0;
        m_dirty = 0;
        if (Place(next, c, bit)) Run(next);
    }

    // With no cell down to two candidates, a digit with two places left in a unit splits the search in two
    // as well: it goes in one place or the other. False when no digit has two places.
    bool BranchOnDigit(const State& s) {
        const Tables& t = kTables;
        for (int u = 0; u < 27; ++u) {
            if (s.unitDone[u] == kAll) continue;
            std::uint16_t once = 0, twice = 0, thrice = 0;
            for (std::uint8_t c : t.units[u]) {
                thrice |= twice & s.cand[c];
                twice |= once & s.cand[c];
                once |= s.cand[c];
            }
            const std::uint16_t two = twice & ~thrice & ~s.unitDone[u];
            if (two == 0) continue;
            const std::uint16_t bit = static_cast<std::uint16_t>(two & -two);
            for (std::uint8_t c : t.units[u])
                if ((s.cand[c] & bit) && Going()) Try(s, c, bit);
            return true;
        }
        return false;
    }

    // Strikes digits from a cell; false when that leaves it none or strikes a placed digit.
    bool Strike(State& s, int c, std::uint16_t bits) {
        if (!(s.cand[c] & bits)) return true;
        if (s.placed[c]) return false;
        s.cand[c] &= static_cast<std::uint16_t>(~bits);
        if (s.cand[c] == 0) return false;
        m_dirty |= kTables.unitMask[c];
        if (SingleBit(s.cand[c])) m_stack[m_nTop++] = static_cast<std::uint8_t>(c);
        return true;
    }

    // Pointing and box-line reduction over the 54 places where a row or column meets a box: a digit of a box
    // confined to one line leaves the rest of the line, a digit of a line confined to one box leaves the rest
    // of the box. 1 when it struck something, 0 when not, -1 on a contradiction. The segments are read once
    // per band, so later strikes of the same band work from candidates that may since have shrunk: what
    // they conclude still holds.
    int LockedCandidates(State& s) {
        int result = 0;
        for (int dir = 0; dir < 2; ++dir)
            for (int band = 0; band < 3; ++band) {
                int cells[3][3][3];  // [line in the band][box in the band][cell of the segment]
                std::uint16_t seg[3][3];
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) {
                        seg[i][j] = 0;
                        for (int k = 0; k < 3; ++k) {
                            const int line = band * 3 + i, across = j * 3 + k;
                            const int c = dir == 0 ? line * 9 + across : across * 9 + line;
                            cells[i][j][k] = c;
                            seg[i][j] |= s.cand[c];
                        }
                    }
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) {
                        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
                        const std::uint16_t pointing = seg[i][j] & ~(seg[i1][j] | seg[i2][j]);
                        const std::uint16_t claiming = seg[i][j] & ~(seg[i][j1] | seg[i][j2]);
                        if (pointing & (seg[i][j1] | seg[i][j2])) {
                            for (int k = 0; k < 3; ++k)
                                if (!Strike(s, cells[i][j1][k], pointing) ||
                                    !Strike(s, cells[i][j2][k], pointing))
                                    return -1;
                            result = 1;
                        }
                        if (claiming & (seg[i1][j] | seg[i2][j])) {
                            for (int k = 0; k < 3; ++k)
                                if (!Strike(s, cells[i1][j][k], claiming) ||
                                    !Strike(s, cells[i2][j][k], claiming))
                                    return -1;
                            result = 1;
                        }
                    }
            }
        return result;
    }

    // Hall's condition in each unit, for the sets of digits spanned by one digit's places and the sets of
    // cells spanned by one cell's candidates: k digits with fewer than k places, or k cells with fewer than k
    // digits, is a contradiction; k digits with exactly k places leave those cells no other digit, and k
    // cells with exactly k digits leave the unit's other cells none of them. 1 when it struck something, 0
    // when not, -1 on a contradiction.
    int Subsets(State& s) {
        const Tables& t = kTables;
        int result = 0;
        for (int u = 0; u < 27; ++u) {
            const std::uint16_t open = static_cast<std::uint16_t>(kAll & ~s.unitDone[u]);
            if (open == 0) continue;
            std::uint16_t where[9] = {};  // a digit's places, as cells 0..8 of the unit
            std::uint16_t openCells = 0;
            for (int i = 0; i < 9; ++i) {
                const int c = t.units[u][i];
                if (s.placed[c]) continue;
                openCells |= static_cast<std::uint16_t>(1u << i);
                for (std::uint16_t bits = s.cand[c]; bits; bits &= bits - 1)
                    where[std::countr_zero(bits)] |= static_cast<std::uint16_t>(1u << i);
            }
            const int nOpen = CountBits(open);
            for (std::uint16_t ds = open; ds; ds &= ds - 1) {
                const std::uint16_t span = where[std::countr_zero(ds)];
                const int k = CountBits(span);
                if (k == 0) return -1;
                if (k == 1 || k >= nOpen) continue;
                std::uint16_t inside = 0;
                for (std::uint16_t es = open; es; es &= es - 1) {
                    const int e = std::countr_zero(es);
                    if ((where[e] & ~span) == 0) inside |= static_cast<std::uint16_t>(1u << e);
                }
                const int n = CountBits(inside);
                if (n > k) return -1;
                if (n < k) continue;
                for (std::uint16_t cs = span; cs; cs &= cs - 1) {
                    const int c = t.units[u][std::countr_zero(cs)];
                    if (s.cand[c] & ~inside) {
                        if (!Strike(s, c, static_cast<std::uint16_t>(s.cand[c] & ~inside))) return -1;
                        result = 1;
                    }
                }
            }
            for (std::uint16_t cs = openCells; cs; cs &= cs - 1) {
                const std::uint16_t span = s.cand[t.units[u][std::countr_zero(cs)]];
                const int k = CountBits(span);
                if (k == 1 || k >= nOpen) continue;
                std::uint16_t inside = 0;
                for (std::uint16_t es = openCells; es; es &= es - 1) {
                    const int i = std::countr_zero(es);
                    if ((s.cand[t.units[u][i]] & ~span) == 0) inside |= static_cast<std::uint16_t>(1u << i);
                }
                const int n = CountBits(inside);
                if (n > k) return -1;
                if (n < k) continue;
                for (std::uint16_t es = openCells & ~inside; es; es &= es - 1) {
                    const int c = t.units[u][std::countr_zero(es)];
                    if (s.cand[c] & span) {
                        if (!Strike(s, c, span)) return -1;
                        result = 1;
                    }
                }
            }
        }
        return result;
    }

    bool Place(State& s, int c, std::uint16_t bit) {
        const Tables& t = kTables;
        s.cand[c] = bit;
        s.placed[c] = 1;
        --s.nLeft;
        m_dirty |= t.unitMask[c];
        for (std::uint8_t u : t.unitsOf[c]) {
            if (s.unitDone[u] & bit) return false;
            s.unitDone[u] |= bit;
        }
        for (std::uint8_t p : t.peers[c]) {
            if (!(s.cand[p] & bit)) continue;
            if (s.placed[p]) return false;
            s.cand[p] &= static_cast<std::uint16_t>(~bit);
            if (s.cand[p] == 0) return false;
            m_dirty |= t.unitMask[p];
            if (SingleBit(s.cand[p])) m_stack[m_nTop++] = p;
        }
        return true;
    }

    bool PlaceSingles(State& s) {
        while (m_nTop > 0) {
            const int c = m_stack[--m_nTop];
            if (s.placed[c]) continue;
            if (!Place(s, c, s.cand[c])) return false;
        }
        return true;
    }

    // Naked singles, then hidden singles in the units whose candidates changed, until neither is left. A
    // unit whose candidates did not change holds no hidden single that was not placed before.
    bool Propagate(State& s) {
        const Tables& t = kTables;
        for (;;) {
            if (!PlaceSingles(s)) return false;
            if (s.nLeft == 0 || m_dirty == 0) return true;
            const int u = std::countr_zero(m_dirty);
            m_dirty &= m_dirty - 1;
            if (s.unitDone[u] == kAll) continue;
            std::uint16_t once = 0, twice = 0;
            for (std::uint8_t c : t.units[u]) {
                twice |= once & s.cand[c];
                once |= s.cand[c];
            }
            if (once != kAll) return false;
            for (std::uint16_t hidden = once & ~twice & ~s.unitDone[u]; hidden; hidden &= hidden - 1) {
                const std::uint16_t bit = static_cast<std::uint16_t>(hidden & -hidden);
                int cell = -1;
                for (std::uint8_t c : t.units[u])
                    if (s.cand[c] & bit) cell = c;
                // An earlier hidden single of this unit may have taken the digit's only cell.
                if (cell < 0 || s.placed[cell] || !Place(s, cell, bit)) return false;
            }
        }
    }

    int m_nLimit;
    Grid* m_pFirst;
    const std::atomic<bool>* m_pStop;
    int m_nFound = 0;
    long m_nNodes = 0;
    long m_nMaxBranches = -1;
    bool m_bCancelled = false;
    int m_nTop = 0;
    std::uint32_t m_dirty = 0;  // units whose candidates changed since they were last scanned
    std::uint8_t m_stack[81 * 9];
};

CountCost Run(const Grid& puzzle, int nLimit, Grid* pFirst, const std::atomic<bool>* pStop = nullptr,
              int nCell = -1, int nDigit = 0, long nMaxBranches = -1) {
    Search search(nLimit, pFirst, pStop);
    search.SetMaxBranches(nMaxBranches);
    State s;
    if (!search.Init(s, puzzle)) return {0, 0};
    if (nCell >= 0 && !search.Exclude(s, nCell, nDigit)) return {0, 0};
    search.Run(s);
    if (search.Cancelled()) return {kCancelled, search.Branches()};
    return {search.Found() < nLimit ? search.Found() : nLimit, search.Branches()};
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
