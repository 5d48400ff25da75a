// The search's pruning between branches, on each digit's places as bands (Bands.h): placing a digit, naked
// and hidden singles, the one-per-line-and-box arrangement of each band and stack, and Hall's condition in
// each unit.
#pragma once

#include <bit>
#include <cstdint>

#include "solver/Bands.h"
#include "solver/Bits.h"

namespace solver::bands {

inline bool AllPlaced(const Board& s) {
    return (s.placed[0] & s.placed[1] & s.placed[2]) == kBand;
}

// Places digit d (0..8) in cell c; false when the cell cannot take it.
inline bool Place(Board& s, int c, int d) {
    const int b = c / 27;
    const std::uint32_t bit = 1u << (c % 27);
    if (!(s.cand[d][b] & bit)) return false;
    for (auto& digit : s.cand) digit[b] &= ~bit;
    for (int k = 0; k < 3; ++k) s.cand[d][k] &= ~kTables.peers[c][k];
    s.cand[d][b] |= bit;
    s.placed[b] |= bit;
    return true;
}

// Cells with one candidate left; false when a cell has none or two singles collide.
inline int NakedSingles(Board& s) {
    int result = 0;
    for (int b = 0; b < 3; ++b) {
        std::uint32_t once = 0, twice = 0;
        for (const auto& digit : s.cand) {
            twice |= once & digit[b];
            once |= digit[b];
        }
        if (once != kBand) return -1;
        for (std::uint32_t singles = once & ~twice & ~s.placed[b]; singles; singles &= singles - 1) {
            const int i = std::countr_zero(singles);
            int d = 0;
            while (d < 9 && !(s.cand[d][b] & (1u << i))) ++d;
            // An earlier single of this pass may have taken the cell's last candidate.
            if (d == 9 || !Place(s, b * 27 + i, d)) return -1;
            result = 1;
        }
    }
    return result;
}

// Places of digit d that are the only one left in a row, column or box; -1 when a unit has none.
inline int HiddenSingles(Board& s, int d) {
    std::uint32_t hidden[3], colOnce = 0, colTwice = 0;
    for (int b = 0; b < 3; ++b) {
        const std::uint32_t w = s.cand[d][b];
        const std::uint32_t r0 = w & kRow, r1 = (w >> 9) & kRow, r2 = w >> 18;
        if (r0 == 0 || r1 == 0 || r2 == 0) return -1;
        std::uint32_t h = 0;
        if (SingleBit(static_cast<std::uint16_t>(r0))) h |= r0;
        if (SingleBit(static_cast<std::uint16_t>(r1))) h |= r1 << 9;
        if (SingleBit(static_cast<std::uint16_t>(r2))) h |= r2 << 18;
        // Per column of the band: a place in any row (o), in two rows (t).
        const std::uint32_t o = r0 | r1 | r2, t = (r0 & r1) | (r2 & (r0 | r1));
        colTwice |= t | (colOnce & o);
        colOnce |= o;
        const std::uint32_t o1 = o >> 1, o2 = o >> 2;
        const std::uint32_t boxOnce = (o | o1 | o2) & kBoxLeft;
        const std::uint32_t boxTwice = (t | t >> 1 | t >> 2 | (o & o1) | (o & o2) | (o1 & o2)) & kBoxLeft;
        if (boxOnce != kBoxLeft) return -1;
        std::uint32_t single = boxOnce & ~boxTwice;
        single |= single << 1 | single << 2;
        hidden[b] = h | (w & Columns(single));
    }
    if (colOnce != kRow) return -1;
    const std::uint32_t colSingle = Columns(colOnce & ~colTwice);
    int result = 0;
    for (int b = 0; b < 3; ++b)
        for (std::uint32_t h = (hidden[b] | (s.cand[d][b] & colSingle)) & ~s.placed[b]; h; h &= h - 1) {
            if (!Place(s, b * 27 + std::countr_zero(h), d)) return -1;
            result = 1;
        }
    return result;
}

// Each digit sits once in every row and box of a band, and once in every column and box of a stack:
// places in a segment (where a line meets a box) that no such arrangement uses go. This takes in
// pointing and box-line reduction. 1 when it struck something, 0 when not, -1 when no arrangement fits.
inline int Matching(Board& s) {
    const auto& t = kTables;
    int result = 0;
    for (int d = 0; d < 9; ++d) {
        auto& w = s.cand[d];
        bool struck = false;
        std::uint32_t fold[3];
        for (int b = 0; b < 3; ++b) {
            const std::uint32_t seg =
                t.boxesOf[w[b] & kRow] | t.boxesOf[(w[b] >> 9) & kRow] << 3 | t.boxesOf[w[b] >> 18] << 6;
            const std::uint32_t m = t.matched[seg];
            if (m == 0) return -1;
            if (m != seg) w[b] &= t.segmentCells[m], struck = true;
            fold[b] = (w[b] | w[b] >> 9 | w[b] >> 18) & kRow;
        }
        for (int stack = 0; stack < 3; ++stack) {
            const int shift = 3 * stack;
            const std::uint32_t seg =
                ((fold[0] >> shift) & 7) | ((fold[1] >> shift) & 7) << 3 | ((fold[2] >> shift) & 7) << 6;
            const std::uint32_t m = t.matched[seg];
            if (m == 0) return -1;
            if (m == seg) continue;
            for (int b = 0; b < 3; ++b) w[b] &= ~Columns((((seg ^ m) >> (3 * b)) & 7) << shift);
            struck = true;
        }
        result |= struck;
    }
    return result;
}

// Hall's condition in each unit for the sets of places of a digit with two or three left: k digits with
// places only among the same k cells leave those cells no other digit, and more than k are a
// contradiction. Larger sets cost more to find than they save. 1 when it struck something, 0 when not, -1
// on a contradiction. Kept out of line: inlined into Propagate and so into the search's recursion, it costs
// the famous hard set a fifth more instructions, and its 99th percentile a fifth more time.
[[gnu::noinline]] inline int Subsets(Board& s) {
    int result = 0;
    for (const auto& unit : kTables.unitCells) {
        // Each digit's places in one word: a column's three bands shifted apart, a row's or box's band
        // alone.
        std::uint32_t keys[9];
        for (int d = 0; d < 9; ++d)
            keys[d] =
                (s.cand[d][0] & unit[0]) | (s.cand[d][1] & unit[1]) << 1 | (s.cand[d][2] & unit[2]) << 2;
        for (int d = 0; d < 9; ++d) {
            const std::uint32_t span = keys[d], rest = span & (span - 1);
            if (rest == 0) continue;  // placed in the unit
            const std::uint32_t more = rest & (rest - 1);
            if (more & (more - 1)) continue;  // four places or more
            const int k = more ? 3 : 2;
            int n = 0;
            std::uint32_t inside = 0;
            for (int e = 0; e < 9; ++e)
                if ((keys[e] & ~span) == 0) ++n, inside |= 1u << e;
            if (n > k) return -1;
            if (n < k) continue;
            for (int band = 0; band < 3; ++band) {
                const std::uint32_t cells = (span >> band) & unit[band];
                for (int e = 0; e < 9; ++e)
                    if (!(inside & (1u << e)) && (s.cand[e][band] & cells)) {
                        s.cand[e][band] &= ~cells;
                        keys[e] &= ~(cells << band);
                        result = 1;
                    }
            }
        }
    }
    return result;
}

// Singles, matching and (with bSubsets) subsets until none finds more; false on a contradiction.
inline bool Propagate(Board& s, bool bSubsets) {
    for (;;) {
        if (AllPlaced(s)) return true;
        int found = 0;
        for (int d = 0; d < 9; ++d) {
            const int r = HiddenSingles(s, d);
            if (r < 0) return false;
            found |= r;
        }
        const int naked = NakedSingles(s);
        if (naked < 0) return false;
        if (found | naked) continue;
        const int matched = Matching(s);
        if (matched < 0) return false;
        if (matched > 0) continue;
        if (!bSubsets) return true;
        const int subsets = Subsets(s);
        if (subsets < 0) return false;
        if (subsets == 0) return true;
    }
}

}  // namespace solver::bands
