// A solver that works like a person: it applies the easiest technique that makes progress, and the grade is
// the hardest technique it needed.
#include "solver/Grader.h"

#include <bit>

#include "solver/Bits.h"
#include "solver/Solver.h"

namespace solver {

namespace {

constexpr std::uint16_t kAll = 0x1FF;

class Logic {
public:
    explicit Logic(const Grid& puzzle) : m_t(GetTopology()) {
        for (int c = 0; c < 81; ++c) m_cand[c] = kAll, m_value[c] = 0;
        for (int c = 0; c < 81; ++c)
            if (puzzle[c] != 0 && !Place(c, puzzle[c])) m_bBroken = true;
    }

    int Run(int nMaxGrade) {
        int nUsed = 1;
        while (!m_bBroken && m_nPlaced < 81) {
            int nGrade = 0;
            if (HiddenSingle())
                nGrade = 1;
            else if (nMaxGrade >= 2 && NakedSingle())
                nGrade = 2;
            else if (nMaxGrade >= 3 && LockedCandidates())
                nGrade = 3;
            else if (nMaxGrade >= 4 && (NakedSubset() || HiddenSubset()))
                nGrade = 4;
            else
                return 0;
            if (nGrade > nUsed) nUsed = nGrade;
        }
        return m_bBroken ? 0 : nUsed;
    }

private:
    bool Place(int c, int d) {
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << (d - 1));
        if (m_value[c] != 0 || !(m_cand[c] & bit)) return false;
        m_value[c] = static_cast<std::uint8_t>(d);
        m_cand[c] = 0;
        ++m_nPlaced;
        for (std::uint8_t p : m_t.peers[c]) {
            m_cand[p] &= static_cast<std::uint16_t>(~bit);
            if (m_value[p] == d) return false;
        }
        return true;
    }

    // Removes candidates; true when something changed. An open cell left with none breaks the puzzle.
    bool Strike(int c, std::uint16_t bits) {
        if (m_value[c] != 0 || !(m_cand[c] & bits)) return false;
        m_cand[c] &= static_cast<std::uint16_t>(~bits);
        if (m_cand[c] == 0) m_bBroken = true;
        return true;
    }

    // Places of a digit in a unit, as a 9-bit mask of positions.
    // The places of every digit in a unit at once (places[d - 1]), from one read of its cells.
    void PlacesByDigit(int u, std::uint16_t* places) const {
        for (int d = 0; d < 9; ++d) places[d] = 0;
        for (int i = 0; i < 9; ++i)
            for (std::uint16_t bits = m_cand[m_t.units[u][i]]; bits; bits &= bits - 1)
                places[std::countr_zero(bits)] |= static_cast<std::uint16_t>(1u << i);
    }

    std::uint16_t Done(int u) const {
        std::uint16_t done = 0;
        for (std::uint8_t c : m_t.units[u])
            if (m_value[c]) done |= static_cast<std::uint16_t>(1u << (m_value[c] - 1));
        return done;
    }

    // Places every hidden single found in one sweep; a placement only ever narrows the others. Each unit is
    // read once: where it has one, a digit's places follow from which digits its open cells hold once and
    // which twice or more. A hidden single that a placement of the sweep makes is found by the next sweep;
    // singles of either kind never depend on their order, so the grade stays the same.
    bool HiddenSingle() {
        bool progress = false;
        // Boxes first, as people look: the order changes nothing but the path.
        for (int k = 0; k < 27; ++k) {
            const int u = (k + 18) % 27;
            std::uint16_t done = 0, once = 0, twice = 0;
            for (std::uint8_t c : m_t.units[u]) {
                if (m_value[c] != 0) {
                    done |= static_cast<std::uint16_t>(1u << (m_value[c] - 1));
                } else {
                    twice |= once & m_cand[c];
                    once |= m_cand[c];
                }
            }
            const std::uint16_t open = static_cast<std::uint16_t>(kAll & ~done);
            if (open & ~once) {  // a digit with no place left
                m_bBroken = true;
                return true;
            }
            for (std::uint16_t hidden = open & once & ~twice; hidden; hidden &= hidden - 1) {
                const int d = std::countr_zero(hidden) + 1;
                int cell = -1;
                for (std::uint8_t c : m_t.units[u])
                    if (m_value[c] == 0 && (m_cand[c] & (hidden & -hidden))) cell = c;
                // An earlier placement of this sweep may have taken the digit's one cell.
                if (cell < 0 || !Place(cell, d)) {
                    m_bBroken = true;
                    return true;
                }
                progress = true;
            }
        }
        return progress;
    }

    bool NakedSingle() {
        for (int c = 0; c < 81; ++c) {
            if (m_value[c] != 0) continue;
            if (m_cand[c] == 0) {
                m_bBroken = true;
                return true;
            }
            if (SingleBit(m_cand[c])) {
                if (!Place(c, std::countr_zero(m_cand[c]) + 1)) m_bBroken = true;
                return true;
            }
        }
        return false;
    }

    // Pointing: a digit's places in a box share a line, so the rest of the line loses it. Box-line
    // reduction: a digit's places in a line share a box, so the rest of the box loses it.
    bool LockedCandidates() {
        bool progress = false;
        for (int u = 0; u < 27; ++u) {
            // Strikes below touch only cells outside u, so the places of u stay as read.
            std::uint16_t placesOf[9];
            PlacesByDigit(u, placesOf);
            for (int d = 1; d <= 9; ++d) {
                const std::uint16_t bit = static_cast<std::uint16_t>(1u << (d - 1));
                const std::uint16_t places = placesOf[d - 1];
                if (CountBits(places) < 2) continue;
                // Every unit other than u holding all those places.
                const int first = m_t.units[u][std::countr_zero(places)];
                for (std::uint8_t v : m_t.unitsOf[first]) {
                    if (v == u || (u < 18 && v < 18)) continue;
                    bool all = true;
                    for (std::uint16_t m = places; m; m &= m - 1) {
                        const int c = m_t.units[u][std::countr_zero(m)];
                        const auto& of = m_t.unitsOf[c];
                        if (of[0] != v && of[1] != v && of[2] != v) all = false;
                    }
                    if (!all) continue;
                    for (std::uint8_t c : m_t.units[v]) {
                        const auto& of = m_t.unitsOf[c];
                        if (of[0] != u && of[1] != u && of[2] != u) progress |= Strike(c, bit);
                    }
                }
            }
            if (progress) return true;
        }
        return false;
    }

    // n open cells of a unit whose candidates together are n digits: no other cell of the unit takes them.
    bool NakedSubset() {
        for (int u = 0; u < 27; ++u) {
            int open[9], n = 0;
            for (std::uint8_t c : m_t.units[u])
                if (m_value[c] == 0) open[n++] = c;
            for (int size = 2; size <= 3; ++size) {
                if (n <= size) continue;
                int idx[3] = {0, 1, 2};
                for (;;) {
                    std::uint16_t uni = 0;
                    for (int i = 0; i < size; ++i) uni |= m_cand[open[idx[i]]];
                    if (CountBits(uni) == size) {
                        bool progress = false;
                        for (int j = 0; j < n; ++j) {
                            bool inSet = false;
                            for (int i = 0; i < size; ++i) inSet |= idx[i] == j;
                            if (!inSet) progress |= Strike(open[j], uni);
                        }
                        if (progress) return true;
                    }
                    if (!NextCombination(idx, size, n)) break;
                }
            }
        }
        return false;
    }

    // n digits of a unit that have only the same n places: those cells take no other digit.
    bool HiddenSubset() {
        for (int u = 0; u < 27; ++u) {
            const std::uint16_t open = static_cast<std::uint16_t>(kAll & ~Done(u));
            int digits[9], n = 0;
            std::uint16_t places[9], placesOf[9];
            PlacesByDigit(u, placesOf);
            for (int d = 1; d <= 9; ++d) {
                const std::uint16_t bit = static_cast<std::uint16_t>(1u << (d - 1));
                if (open & bit) places[n] = placesOf[d - 1], digits[n++] = d;
            }
            for (int size = 2; size <= 3; ++size) {
                if (n <= size) continue;
                int idx[3] = {0, 1, 2};
                for (;;) {
                    std::uint16_t where = 0, keep = 0;
                    for (int i = 0; i < size; ++i) {
                        where |= places[idx[i]];
                        keep |= static_cast<std::uint16_t>(1u << (digits[idx[i]] - 1));
                    }
                    if (CountBits(where) == size) {
                        bool progress = false;
                        for (std::uint16_t m = where; m; m &= m - 1)
                            progress |= Strike(m_t.units[u][std::countr_zero(m)],
                                               static_cast<std::uint16_t>(kAll & ~keep));
                        if (progress) return true;
                    }
                    if (!NextCombination(idx, size, n)) break;
                }
            }
        }
        return false;
    }

    static bool NextCombination(int* idx, int k, int n) {
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i) --i;
        if (i < 0) return false;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
        return true;
    }

    const Topology& m_t;
    std::uint16_t m_cand[81];
    std::uint8_t m_value[81];
    int m_nPlaced = 0;
    bool m_bBroken = false;
};

}  // namespace

int GradeByLogic(const Grid& puzzle, int nMaxGrade) {
    Logic logic(puzzle);
    return logic.Run(nMaxGrade < 1 ? 1 : nMaxGrade > 4 ? 4 : nMaxGrade);
}

int Grade(const Grid& puzzle, const std::atomic<bool>* pStop) {
    const int count = CountSolutions(puzzle, 2, pStop);
    if (count == kCancelled) return kCancelled;
    if (count != 1) return 0;
    const int nGrade = GradeByLogic(puzzle, 4);
    return nGrade != 0 ? nGrade : kMaxGrade;
}

}  // namespace solver
