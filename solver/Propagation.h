// The search's pruning between branches, on each digit's places as bands (Bands.h): placing a digit, the
// one-per-line-and-box arrangement of each band and stack with the lines and cells it leaves one place or
// one candidate, the triads of a band or stack (three different digits where a line meets a box), and Hall's
// condition in each unit.
#pragma once

#include <bit>
#include <cstdint>

#include "solver/Bands.h"

namespace solver::bands {

inline bool AllPlaced(const Board& s) {
    return (s.placed[0] & s.placed[1] & s.placed[2]) == kBand;
}

// Takes the cells of mask from digit d's places in band b, noting the change when there was one.
inline void Strike(Board& s, int d, int b, std::uint32_t mask) {
    const std::uint32_t before = s.cand[b][d], after = before & ~mask;
    s.cand[b][d] = after;
    const std::uint32_t changed = after != before;
    s.dirtyBands |= changed << (9 * b + d);
    s.dirtyStacks |= static_cast<std::uint16_t>(changed << d);
}

// Digit d's places among cells (of band b) become its only candidates there: every other digit leaves
// them. The cells are placed.
inline void Keep(Board& s, int b, int d, std::uint32_t cells) {
    std::uint32_t hits = 0;
    for (int e = 0; e < 9; ++e) {
        const std::uint32_t w = s.cand[b][e];
        hits |= static_cast<std::uint32_t>((w & cells) != 0) << e;
        s.cand[b][e] = w & ~cells;
    }
    s.cand[b][d] |= cells;
    hits &= ~(1u << d);
    s.dirtyBands |= hits << (9 * b);
    s.dirtyStacks |= static_cast<std::uint16_t>(hits);
    s.placed[b] |= cells;
}

// Digit d leaves the columns of cells (of band b) in the other two bands.
inline void StrikeColumns(Board& s, int b, int d, std::uint32_t cells) {
    const std::uint32_t columns = Columns(Fold(cells));
    for (int k = 0; k < 3; ++k)
        if (k != b) Strike(s, d, k, columns);
}

// Digit d leaves the rows and boxes of cells (of band b); false when two of the cells see each other.
inline bool StrikeRowsAndBoxes(Board& s, int b, int d, std::uint32_t cells) {
    for (std::uint32_t bits = cells; bits; bits &= bits - 1)
        Strike(s, d, b, kTables.peers[b * 27 + std::countr_zero(bits)][b]);
    return (s.cand[b][d] & cells) == cells;
}

// Places digit d (0..8) in cell c; false when the cell cannot take it.
inline bool Place(Board& s, int c, int d) {
    const int b = c / 27;
    const std::uint32_t bit = 1u << (c % 27);
    if (!(s.cand[b][d] & bit)) return false;
    Keep(s, b, d, bit);
    StrikeColumns(s, b, d, bit);
    return StrikeRowsAndBoxes(s, b, d, bit);
}

// Digit d's segments with a place in a band (unit 0..2: rows over boxes) or a stack (3..5: columns over
// boxes, bit 3 * band + column).
inline std::uint32_t UnitSegments(const Board& s, int d, int unit) {
    if (unit < 3) return s.segments[unit][d];
    const std::uint32_t fold[3] = {Fold(s.cand[0][d]), Fold(s.cand[1][d]), Fold(s.cand[2][d])};
    return StackSegments(fold, 3 * (unit - 3));
}

// Takes digit d's places in the segments (9 bits, as UnitSegments) of a band or stack.
inline void StrikeSegments(Board& s, int d, int unit, std::uint32_t segments) {
    if (unit < 3) return Strike(s, d, unit, kTables.segmentCells[segments & 0x1FF]);
    const int shift = 3 * (unit - 3);
    for (int b = 0; b < 3; ++b)
        if (const std::uint32_t columns = (segments >> (3 * b)) & 7)
            Strike(s, d, b, Columns(columns << shift));
}

// Digit d in band b sits once in every row and every box of it: places in a segment (where a row meets a
// box) that no such arrangement uses go, which takes in pointing, box-line reduction and a box with one
// place, and a row left with one place is placed. The cells placed here need only their columns in the
// other bands struck: the arrangement has already struck their row and their box. False when no
// arrangement fits.
inline bool SettleBand(Board& s, int d, int b) {
    const auto& t = kTables;
    s.dirtyBands &= ~(1u << (9 * b + d));
    const std::uint32_t before = s.cand[b][d];
    const std::uint32_t seg = BandSegments(before);
    const std::uint32_t kept = t.matchedCells[seg];
    if (kept == 0) return false;
    s.segments[b][d] = t.matched[seg];
    const std::uint32_t w = before & kept;
    if (w != before) {
        s.cand[b][d] = w;
        s.dirtyStacks |= static_cast<std::uint16_t>(1u << d);
    }
    const std::uint32_t single =
        (t.single[w & kRow] | t.single[(w >> 9) & kRow] << 9 | t.single[w >> 18] << 18) & ~s.placed[b];
    if (single) Keep(s, b, d, single), StrikeColumns(s, b, d, single);
    return true;
}

// Digit d sits once in every column and every box of a stack: the same as SettleBand turned, for the
// segments where a column meets a box. A column left with one place is placed. False when no arrangement
// fits.
inline bool SettleStacks(Board& s, int d) {
    const auto& t = kTables;
    std::uint32_t fold[3] = {Fold(s.cand[0][d]), Fold(s.cand[1][d]), Fold(s.cand[2][d])};
    for (int stack = 0; stack < 3; ++stack) {
        const int shift = 3 * stack;
        const std::uint32_t seg = StackSegments(fold, shift);
        const std::uint32_t m = t.matched[seg];
        if (m == 0) return false;
        if (m == seg) continue;
        for (int b = 0; b < 3; ++b) {
            const std::uint32_t gone = (((seg ^ m) >> (3 * b)) & 7) << shift;
            if (gone) Strike(s, d, b, Columns(gone)), fold[b] &= ~gone;
        }
    }
    // Per column: a place in any band (once), in two (twice), counting the rows of each band as well.
    std::uint32_t once = 0, twice = 0;
    for (int b = 0; b < 3; ++b)
        for (int row = 0; row < 3; ++row) {
            const std::uint32_t r = (s.cand[b][d] >> (9 * row)) & kRow;
            twice |= once & r;
            once |= r;
        }
    // A column's only place has no other place of d in its column to strike.
    const std::uint32_t lone = Columns(once & ~twice);
    for (int b = 0; b < 3; ++b)
        if (const std::uint32_t cells = s.cand[b][d] & lone & ~s.placed[b]) {
            Keep(s, b, d, cells);
            if (!StrikeRowsAndBoxes(s, b, d, cells)) return false;
        }
    return true;
}

// Cells with one candidate left are placed; -1 when a cell has none, 1 when something was placed.
inline int NakedSingles(Board& s) {
    int result = 0;
    for (int b = 0; b < 3; ++b) {
        std::uint32_t once = 0, twice = 0;
        for (const std::uint32_t digit : s.cand[b]) {
            twice |= once & digit;
            once |= digit;
        }
        if (once != kBand) return -1;
        const std::uint32_t singles = once & ~twice & ~s.placed[b];
        if (singles == 0) continue;
        // A cell's only candidate has no other digit to take from the cell. An earlier single of this pass
        // may have taken a cell's last candidate: the next pass finds it.
        for (int d = 0; d < 9; ++d)
            if (const std::uint32_t cells = singles & s.cand[b][d]) {
                s.placed[b] |= cells;
                StrikeColumns(s, b, d, cells);
                if (!StrikeRowsAndBoxes(s, b, d, cells)) return -1;
            }
        result = 1;
    }
    return result;
}

// Hall's condition in one unit, given each digit's places there as keys (bits of any layout): k digits (two
// or three) whose places all lie among the k places of one of them leave those places no other digit, and
// more than k are a contradiction. Only the digits with two or three places are weighed: at the fixed point
// where the test runs no digit has one open place, and one struck to a single place by an earlier unit is
// found by the pruning after. strike(e, places) takes places from digit e. 1 when it struck something, 0
// when not, -1 on a contradiction.
template <class StrikeIn>
inline int Hall(std::uint32_t (&keys)[9], StrikeIn strike) {
    std::uint32_t few = 0;
    for (int d = 0; d < 9; ++d) {
        const std::uint32_t key = keys[d], rest = key & (key - 1), more = rest & (rest - 1);
        few |= static_cast<std::uint32_t>(rest != 0 && (more & (more - 1)) == 0) << d;
    }
    if ((few & (few - 1)) == 0) return 0;
    int result = 0;
    for (std::uint32_t ds = few; ds; ds &= ds - 1) {
        const std::uint32_t span = keys[std::countr_zero(ds)], rest = span & (span - 1),
                            more = rest & (rest - 1);
        if (rest == 0 || (more & (more - 1))) continue;  // struck to one place by this unit
        const int k = more ? 3 : 2;
        int n = 0;
        std::uint32_t inside = 0;
        for (std::uint32_t es = few; es; es &= es - 1) {
            const int e = std::countr_zero(es);
            if ((keys[e] & ~span) == 0) ++n, inside |= 1u << e;
        }
        if (n > k) return -1;
        if (n < k) continue;
        for (int e = 0; e < 9; ++e)
            if (!(inside & (1u << e)) && (keys[e] & span)) {
                strike(e, span);
                keys[e] &= ~span;
                result = 1;
            }
    }
    return result;
}

// Hall's condition (above) in each row, column and box. Larger sets cost more to find than they save. Kept
// out of line: inlined into Propagate and so into the search's recursion, it costs the famous hard set a
// fifth more instructions, and its 99th percentile a fifth more time.
[[gnu::noinline]] inline int Subsets(Board& s) {
    int result = 0;
    std::uint32_t keys[9];
    for (int b = 0; b < 3; ++b)
        for (int row = 0; row < 3; ++row) {
            const int shift = 9 * row;
            for (int d = 0; d < 9; ++d) keys[d] = (s.cand[b][d] >> shift) & kRow;
            const int r = Hall(keys, [&](int e, std::uint32_t places) { Strike(s, e, b, places << shift); });
            if (r < 0) return -1;
            result |= r;
        }
    for (int x = 0; x < 9; ++x) {
        const std::uint32_t column = Columns(1u << x);
        for (int d = 0; d < 9; ++d)
            keys[d] = (s.cand[0][d] & column) | (s.cand[1][d] & column) << 1 | (s.cand[2][d] & column) << 2;
        const int r = Hall(keys, [&](int e, std::uint32_t places) {
            for (int b = 0; b < 3; ++b) Strike(s, e, b, (places >> b) & column);
        });
        if (r < 0) return -1;
        result |= r;
    }
    for (int b = 0; b < 3; ++b)
        for (int x = 0; x < 3; ++x) {
            const std::uint32_t box = Columns(7u << (3 * x));
            for (int d = 0; d < 9; ++d) keys[d] = s.cand[b][d] & box;
            const int r = Hall(keys, [&](int e, std::uint32_t places) { Strike(s, e, b, places); });
            if (r < 0) return -1;
            result |= r;
        }
    return result;
}

// Each segment (the three cells where a line meets a box) holds three different digits. A segment where
// fewer than three digits can sit, or more than three must (every arrangement that fits puts them there),
// is a contradiction; three that must leave it to them, and three that can must all sit there. seg[d]:
// digit d's segments with a place; strike(d, segments) takes d's places in those segments. 1 when it struck
// something, 0 when not, -1 on a contradiction.
template <class StrikeIn>
inline int Triads(const std::uint32_t (&seg)[9], StrikeIn strike) {
    const auto& t = kTables;
    // How many digits can and must sit in each segment, counted to four as bit planes.
    std::uint32_t must[9], can1 = 0, can2 = 0, can3 = 0, can4 = 0, must1 = 0, must2 = 0, must3 = 0, must4 = 0;
    for (int d = 0; d < 9; ++d) {
        const std::uint32_t x = seg[d], m = must[d] = t.forced[x];
        can4 |= can3 & x, can3 |= can2 & x, can2 |= can1 & x, can1 |= x;
        must4 |= must3 & m, must3 |= must2 & m, must2 |= must1 & m, must1 |= m;
    }
    if ((can3 & 0x1FF) != 0x1FF || must4) return -1;
    const std::uint32_t full = must3, locked = can3 & ~can4;
    if ((full | locked) == 0) return 0;
    int result = 0;
    for (int d = 0; d < 9; ++d) {
        std::uint32_t gone = full & ~must[d];
        for (std::uint32_t q = seg[d] & locked & ~must[d]; q; q &= q - 1)
            gone |= t.rivals[std::countr_zero(q)];
        gone &= seg[d];
        if (gone) strike(d, gone), result = 1;
    }
    return result;
}

// Triads (above) in a band (unit 0..2) or a stack (3..5). Kept out of line, as Subsets.
[[gnu::noinline]] inline int Triads(Board& s, int unit) {
    std::uint32_t seg[9];
    for (int d = 0; d < 9; ++d) seg[d] = UnitSegments(s, d, unit);
    return Triads(seg, [&](int d, std::uint32_t gone) { StrikeSegments(s, d, unit, gone); });
}

// Each band of each digit whose places changed settled, then the stacks of each digit whose places changed,
// then naked singles, then the triads of triadUnit (a band or stack as Triads above; none with -1), and with
// bSubsets subsets, each only once the steps before it find nothing more: until none does. False on a
// contradiction.
inline bool Propagate(Board& s, bool bSubsets, int triadUnit = -1) {
    for (;;) {
        while (s.dirtyBands) {
            const int k = std::countr_zero(s.dirtyBands);
            if (!SettleBand(s, k % 9, k / 9)) return false;
        }
        if (s.dirtyStacks) {
            for (int d = 0; d < 9; ++d)
                if (s.dirtyStacks & (1u << d)) {
                    s.dirtyStacks = static_cast<std::uint16_t>(s.dirtyStacks & ~(1u << d));
                    if (!SettleStacks(s, d)) return false;
                }
            if (s.dirtyBands | s.dirtyStacks) continue;
        }
        if (AllPlaced(s)) return true;
        const int naked = NakedSingles(s);
        if (naked < 0) return false;
        if (naked > 0) continue;
        if (triadUnit >= 0) {
            const int triads = Triads(s, triadUnit);
            if (triads < 0) return false;
            if (triads > 0) continue;
        }
        if (!bSubsets) return true;
        const int subsets = Subsets(s);
        if (subsets < 0) return false;
        if (subsets == 0) return true;
    }
}

}  // namespace solver::bands
