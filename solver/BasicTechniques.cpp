// The techniques up to XY-Wing: singles, locked candidates, subsets, fish (X-Wing to Jellyfish) and XY-Wing.
#include <bit>

#include "solver/LogicSearch.h"

namespace solver::search {

namespace {

// The next k-combination of 0..n-1 in idx, in lexicographic order; false after the last.
bool NextCombination(int* idx, int k, int n) {
    // Finds the rightmost index that can still move up, position i having its ceiling at n - k +
    // i, then packs the later ones right behind it. With n = 5 and k = 3, {0, 3, 4} has its last
    // two at their ceilings, so it becomes {1, 2, 3}. Needs k <= n.
    int i = k - 1;
    while (i >= 0 && idx[i] == n - k + i) --i;
    if (i < 0) return false;
    ++idx[i];
    for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    return true;
}

// The places of every digit in a unit (places[d - 1], a 9-bit mask of positions in the unit).
void PlacesByDigit(const Candidates& b, const Topology& t, int u, std::uint16_t* places) {
    for (int d = 0; d < 9; ++d) places[d] = 0;
    // Bit i is a position within the unit, not a cell number; callers turn it back into a cell
    // through t.units[u].
    for (int i = 0; i < 9; ++i)
        for (std::uint16_t bits = b.Of(t.units[u][i]); bits; bits &= bits - 1)
            places[std::countr_zero(bits)] |= static_cast<std::uint16_t>(1u << i);
}

std::uint16_t DigitsIn(const Candidates& b, const Topology& t, int u) {
    std::uint16_t done = 0;
    for (std::uint8_t c : t.units[u])
        if (b.Digits()[c]) done |= BitOf(b.Digits()[c]);
    return done;
}

// Starts from a new Step, so nothing of an earlier find carries over. A negative unit means that
// the placement rests on no unit, as for a naked single.
Step Placement(Technique technique, int cell, int digit, int unit) {
    Step step;
    step.technique = technique;
    step.cells = {static_cast<std::uint8_t>(cell)};
    if (unit >= 0) step.units = {static_cast<std::uint8_t>(unit)};
    step.digits = BitOf(digit);
    step.nPlaceCell = cell;
    step.nPlaceDigit = digit;
    return step;
}

}  // namespace

// Boxes first, as people look, then rows and columns.
bool HiddenSingle(const Candidates& b, Step& step) {
    const Topology& t = GetTopology();
    for (int k = 0; k < 27; ++k) {
        // k = 0..8 gives the boxes 18..26, then k = 9..26 gives the rows and columns 0..17.
        const int u = (k + 18) % 27;
        std::uint16_t once = 0, twice = 0;
        for (std::uint8_t c : t.units[u]) {
            // twice must be updated before once: the other way round, a candidate's first cell
            // would already count as its second, and no digit would be left as hidden.
            twice |= once & b.Of(c);
            once |= b.Of(c);
        }
        const std::uint16_t hidden = once & ~twice;
        if (!hidden) continue;
        // hidden may hold several digits. hidden & -hidden isolates the lowest, the same one
        // LowestDigit names, so that the cell and the digit of the step belong together.
        for (std::uint8_t c : t.units[u])
            if (b.Of(c) & (hidden & -hidden)) {
                step = Placement(Technique::HiddenSingle, c, LowestDigit(hidden), u);
                return true;
            }
    }
    return false;
}

bool NakedSingle(const Candidates& b, Step& step) {
    for (int c = 0; c < kCells; ++c)
        if (SingleBit(b.Of(c))) {
            step = Placement(Technique::NakedSingle, c, LowestDigit(b.Of(c)), -1);
            return true;
        }
    return false;
}

// Pointing (from a box into a line) when bFromBox, otherwise box-line reduction (from a line into a box).
bool LockedCandidates(const Candidates& b, bool bFromBox, Step& step) {
    const Topology& t = GetTopology();
    for (int u = bFromBox ? 18 : 0; u < (bFromBox ? 27 : 18); ++u) {
        std::uint16_t placesOf[9];
        PlacesByDigit(b, t, u, placesOf);
        for (int d = 1; d <= 9; ++d) {
            const std::uint16_t places = placesOf[d - 1];
            // A digit with a single place is a hidden single, not a locked candidate, and one with
            // no place has no first cell to look up below.
            if (CountBits(places) < 2) continue;
            const int first = t.units[u][std::countr_zero(places)];
            // A unit that holds all the places must hold the first of them, so trying that cell's
            // own units is enough. If a box has its 4s in two cells of one row, that row passes
            // the test and loses its 4s outside the box.
            for (std::uint8_t v : t.unitsOf[first]) {
                if (v == u || (bFromBox ? v >= 18 : v < 18)) continue;
                bool all = true;
                for (std::uint16_t m = places; m; m &= m - 1)
                    all &= InUnit(t, t.units[u][std::countr_zero(m)], v);
                if (!all) continue;
                std::vector<Elimination> out;
                for (std::uint8_t c : t.units[v])
                    if (!InUnit(t, c, u)) Strike(b, c, BitOf(d), out);
                if (out.empty()) continue;
                // step is written once there is something to eliminate, so a false return leaves
                // it as the caller passed it. nPlaceCell and nPlaceDigit are not set here and keep
                // their values.
                step.technique = bFromBox ? Technique::Pointing : Technique::BoxLine;
                step.cells.clear();
                for (std::uint16_t m = places; m; m &= m - 1)
                    step.cells.push_back(t.units[u][std::countr_zero(m)]);
                step.units = {static_cast<std::uint8_t>(u), v};
                step.digits = BitOf(d);
                step.eliminations = std::move(out);
                return true;
            }
        }
    }
    return false;
}

// size cells of a unit whose candidates together are size digits.
bool NakedSubset(const Candidates& b, int size, Step& step) {
    const Topology& t = GetTopology();
    for (int u = 0; u < 27; ++u) {
        int open[9], n = 0;
        for (std::uint8_t c : t.units[u])
            if (b.Digits()[c] == 0) open[n++] = c;
        // With n equal to size the subset would be the unit's whole set of open cells, with no
        // other cell to strike from. The test also keeps the indices in idx below n.
        if (n <= size) continue;
        // Room for four indices, so size may be 4 at most; the first size entries are the first
        // combination.
        int idx[4] = {0, 1, 2, 3};
        do {
            std::uint16_t uni = 0;
            for (int i = 0; i < size; ++i) uni |= b.Of(open[idx[i]]);
            // continue in a do-while goes to the condition, so the next combination is still
            // drawn. The cells need not be alike: {1,2}, {2,3} and {1,3} together hold three
            // digits and make a triple.
            if (CountBits(uni) != size) continue;
            std::vector<Elimination> out;
            // idx is ascending, so a single pass with i running along it tells the subset's cells
            // from the others, which lose the subset's digits.
            for (int j = 0, i = 0; j < n; ++j) {
                if (i < size && idx[i] == j)
                    ++i;
                else
                    Strike(b, open[j], uni, out);
            }
            if (out.empty()) continue;
            // Adds 2 for a triple and 4 for a quad, which relies on the enumerators of Technique
            // for naked pair, triple and quad standing two apart. HiddenSubset counts the same way
            // from HiddenPair.
            step.technique = static_cast<Technique>(static_cast<int>(Technique::NakedPair) + 2 * (size - 2));
            step.cells.clear();
            for (int i = 0; i < size; ++i) step.cells.push_back(static_cast<std::uint8_t>(open[idx[i]]));
            step.units = {static_cast<std::uint8_t>(u)};
            step.digits = uni;
            step.eliminations = std::move(out);
            return true;
        } while (NextCombination(idx, size, n));
    }
    return false;
}

// size digits of a unit that have only the same size places.
bool HiddenSubset(const Candidates& b, int size, Step& step) {
    const Topology& t = GetTopology();
    for (int u = 0; u < 27; ++u) {
        const std::uint16_t open = static_cast<std::uint16_t>(kAll & ~DigitsIn(b, t, u));
        int digits[9], n = 0;
        std::uint16_t places[9], placesOf[9];
        PlacesByDigit(b, t, u, placesOf);
        for (int d = 1; d <= 9; ++d)
            if (open & BitOf(d)) places[n] = placesOf[d - 1], digits[n++] = d;
        if (n <= size) continue;
        int idx[4] = {0, 1, 2, 3};
        do {
            std::uint16_t where = 0, keep = 0;
            for (int i = 0; i < size; ++i) {
                where |= places[idx[i]];
                keep |= BitOf(digits[idx[i]]);
            }
            // As many digits as places means that these digits fill those cells, so here the
            // subset's own cells lose their other candidates. If 2 and 7 fit only at positions 3
            // and 5, where is 0x28, keep is 0x42, and both cells are cut down to 2 and 7.
            if (CountBits(where) != size) continue;
            std::vector<Elimination> out;
            for (std::uint16_t m = where; m; m &= m - 1)
                Strike(b, t.units[u][std::countr_zero(m)], static_cast<std::uint16_t>(kAll & ~keep), out);
            if (out.empty()) continue;
            step.technique = static_cast<Technique>(static_cast<int>(Technique::HiddenPair) + 2 * (size - 2));
            step.cells.clear();
            for (std::uint16_t m = where; m; m &= m - 1)
                step.cells.push_back(t.units[u][std::countr_zero(m)]);
            step.units = {static_cast<std::uint8_t>(u)};
            step.digits = keep;
            step.eliminations = std::move(out);
            return true;
        } while (NextCombination(idx, size, n));
    }
    return false;
}

// X-Wing (size 2), Swordfish (size 3) and Jellyfish (size 4): a digit's places in size rows fall in size
// columns, or the other way round.
bool Fish(const Candidates& b, int size, Step& step) {
    const Topology& t = GetTopology();
    for (int d = 1; d <= 9; ++d) {
        for (int base = 0; base <= 9; base += 9) {
            // base 0 searches the rows with the columns as cover; base 9 searches the columns with
            // the rows as cover.
            const int cover = 9 - base;
            int lines[9], n = 0;
            std::uint16_t places[9];
            for (int i = 0; i < 9; ++i) {
                std::uint16_t m = 0;
                for (int j = 0; j < 9; ++j)
                    if (b.Of(t.units[base + i][j]) & BitOf(d)) m |= static_cast<std::uint16_t>(1u << j);
                const int count = CountBits(m);
                // A line with more than size places cannot fit in size cover lines, and one with
                // fewer than two has no choice to offer the pattern.
                if (count >= 2 && count <= size) lines[n] = i, places[n++] = m;
            }
            if (n < size) continue;
            int idx[4] = {0, 1, 2, 3};
            do {
                std::uint16_t uni = 0, rows = 0;
                // rows marks the base lines chosen, which are columns when base is 9. A 5 in rows
                // 1 and 6 at columns 2 and 7 gives uni bits 2 and 7, so 5 leaves those columns
                // outside the two rows.
                for (int i = 0; i < size; ++i) uni |= places[idx[i]], rows |= 1u << lines[idx[i]];
                if (CountBits(uni) != size) continue;
                std::vector<Elimination> out;
                for (std::uint16_t m = uni; m; m &= m - 1)
                    for (int j = 0; j < 9; ++j)
                        if (!(rows & (1u << j)))
                            Strike(b, t.units[cover + std::countr_zero(m)][j], BitOf(d), out);
                if (out.empty()) continue;
                step.technique = size == 2   ? Technique::XWing
                                 : size == 3 ? Technique::Swordfish
                                             : Technique::Jellyfish;
                step.cells.clear();
                step.units.clear();
                // The base lines go into units first and the cover lines after them: 1, 6, 11, 16
                // for an X-Wing in rows 1 and 6 and columns 2 and 7.
                for (int i = 0; i < size; ++i) {
                    step.units.push_back(static_cast<std::uint8_t>(base + lines[idx[i]]));
                    for (std::uint16_t m = places[idx[i]]; m; m &= m - 1)
                        step.cells.push_back(t.units[base + lines[idx[i]]][std::countr_zero(m)]);
                }
                for (std::uint16_t m = uni; m; m &= m - 1)
                    step.units.push_back(static_cast<std::uint8_t>(cover + std::countr_zero(m)));
                step.digits = BitOf(d);
                step.eliminations = std::move(out);
                return true;
            } while (NextCombination(idx, size, n));
        }
    }
    return false;
}

// A pivot {x,y} whose peers {x,z} and {y,z} are the pincers: one of them is z, so whatever sees both is not.
bool XYWing(const Candidates& b, Step& step) {
    const Topology& t = GetTopology();
    for (int pivot = 0; pivot < kCells; ++pivot) {
        const std::uint16_t xy = b.Of(pivot);
        if (CountBits(xy) != 2) continue;
        for (std::uint8_t a : t.peers[pivot]) {
            const std::uint16_t xz = b.Of(a);
            // The first pincer must share exactly one digit with the pivot; sharing both would
            // leave no third digit z.
            if (CountBits(xz) != 2 || !SingleBit(xz & xy)) continue;
            const std::uint16_t z = xz & ~xy;
            // The second pincer has to hold the pivot's other digit and z. With pivot {1,2} and
            // first pincer {1,3}, z is 3 and the second must be {2,3}.
            const std::uint16_t yz = static_cast<std::uint16_t>((xy & ~xz) | z);
            for (std::uint8_t c : t.peers[pivot]) {
                if (c == a || b.Of(c) != yz) continue;
                std::vector<Elimination> out;
                for (std::uint8_t p : t.peers[a])
                    if (p != c && p != pivot && ArePeers(p, c)) Strike(b, p, z, out);
                if (out.empty()) continue;
                step.technique = Technique::XYWing;
                // The pivot comes first, then the pincers. units stays empty because the reasoning
                // runs over peers, not over a unit.
                step.cells = {static_cast<std::uint8_t>(pivot), a, c};
                step.units.clear();
                step.digits = static_cast<std::uint16_t>(xy | z);
                step.eliminations = std::move(out);
                return true;
            }
        }
    }
    return false;
}

}  // namespace solver::search
