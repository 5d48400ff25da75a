// Uniqueness: on a puzzle with one solution, no four cells of two boxes, two rows and two columns can end
// with the same two digits crosswise, for the two digits could then swap and make a second solution (unique
// rectangles); and the board cannot come to every cell holding two candidates with each digit twice in each
// unit (BUG+1).
#include "solver/LogicSearch.h"

namespace solver::search {

namespace {

std::uint8_t Cell(int c) {
    return static_cast<std::uint8_t>(c);
}

// The unit of kind (0 row, 1 column, 2 box) that holds both cells, or -1.
int SharedUnit(int a, int b, int kind) {
    const Topology& t = GetTopology();
    return t.unitsOf[a][kind] == t.unitsOf[b][kind] ? t.unitsOf[a][kind] : -1;
}

// Type 3: the two roof cells together hold the extras; with n - 1 other cells of a unit they hold only n
// digits: the rest of the unit loses them.
bool Type3(const Candidates& b, int r1, int r2, std::uint16_t extras, Step& step) {
    const Topology& t = GetTopology();
    for (int kind = 0; kind < 3; ++kind) {
        const int u = SharedUnit(r1, r2, kind);
        if (u < 0) continue;
        int open[9], n = 0;
        for (std::uint8_t c : t.units[u])
            if (c != r1 && c != r2 && b.Digits()[c] == 0) open[n++] = c;
        for (int size = 1; size <= 3 && size < n; ++size) {
            int idx[3] = {0, 1, 2};
            for (;;) {
                std::uint16_t all = extras;
                for (int i = 0; i < size; ++i) all |= b.Of(open[idx[i]]);
                if (CountBits(all) == size + 1) {
                    std::vector<Elimination> out;
                    for (int j = 0; j < n; ++j) {
                        bool bIn = false;
                        for (int i = 0; i < size; ++i) bIn |= idx[i] == j;
                        if (!bIn) Strike(b, open[j], all, out);
                    }
                    if (!out.empty()) {
                        step.units = {Cell(u)};
                        for (int i = 0; i < size; ++i) step.cells.push_back(Cell(open[idx[i]]));
                        step.eliminations = std::move(out);
                        return true;
                    }
                }
                int i = size - 1;
                while (i >= 0 && idx[i] == n - size + i) --i;
                if (i < 0) break;
                ++idx[i];
                for (int j = i + 1; j < size; ++j) idx[j] = idx[j - 1] + 1;
            }
        }
    }
    return false;
}

// The rectangle's corners: the floor holds exactly the two digits, the roof more. What the type removes.
bool RectangleStep(const Candidates& b, Technique technique, const int (&corner)[4], std::uint16_t pair,
                   Step& step) {
    int roof[4], nRoof = 0;
    for (int c : corner)
        if (b.Of(c) != pair) roof[nRoof++] = c;
    step = Step{};
    step.technique = technique;
    step.digits = pair;
    for (int c : corner) step.cells.push_back(Cell(c));
    if (technique == Technique::UniqueRectangle1) {
        if (nRoof != 1) return false;
        Strike(b, roof[0], pair, step.eliminations);
        return !step.eliminations.empty();
    }
    if (nRoof != 2 || (roof[0] / 9 != roof[1] / 9 && roof[0] % 9 != roof[1] % 9)) return false;
    const int r1 = roof[0], r2 = roof[1];
    step.cells.push_back(Cell(r1));
    step.cells.push_back(Cell(r2));
    const std::uint16_t extras = static_cast<std::uint16_t>((b.Of(r1) | b.Of(r2)) & ~pair);
    if (technique == Technique::UniqueRectangle2) {
        if ((b.Of(r1) & ~pair) != extras || (b.Of(r2) & ~pair) != extras || CountBits(extras) != 1)
            return false;
        CellSet both;
        both.Add(r1);
        both.Add(r2);
        SeeingAll(both).ForEach([&](int c) { Strike(b, c, extras, step.eliminations); });
        return !step.eliminations.empty();
    }
    if (technique == Technique::UniqueRectangle3) return Type3(b, r1, r2, extras, step);
    // Type 4: one of the digits has no other place in a unit of the roof: the roof holds it, so not the
    // other.
    const Topology& t = GetTopology();
    for (int kind = 0; kind < 3; ++kind) {
        const int u = SharedUnit(r1, r2, kind);
        if (u < 0) continue;
        for (std::uint16_t m = pair; m; m &= m - 1) {
            const std::uint16_t digit = m & -m;
            bool bElsewhere = false;
            for (std::uint8_t c : t.units[u]) bElsewhere |= c != r1 && c != r2 && (b.Of(c) & digit);
            if (bElsewhere) continue;
            const std::uint16_t other = static_cast<std::uint16_t>(pair & ~digit);
            Strike(b, r1, other, step.eliminations);
            Strike(b, r2, other, step.eliminations);
            step.units = {Cell(u)};
            return true;
        }
    }
    return false;
}

bool BugPlusOne(const Candidates& b, Step& step) {
    int triple = -1;
    for (int c = 0; c < kCells; ++c) {
        const int n = CountBits(b.Of(c));
        if (n == 0 || n == 2) continue;
        if (n != 3 || triple >= 0) return false;
        triple = c;
    }
    if (triple < 0) return false;
    const Topology& t = GetTopology();
    // The digit of the three that the triple's units hold three times; without it there, every unit must hold
    // each digit twice or not at all.
    for (std::uint16_t m = b.Of(triple); m; m &= m - 1) {
        const std::uint16_t digit = m & -m;
        bool bThrice = true;
        for (std::uint8_t u : t.unitsOf[triple]) {
            int count = 0;
            for (std::uint8_t c : t.units[u]) count += (b.Of(c) & digit) != 0;
            bThrice &= count == 3;
        }
        if (!bThrice) continue;
        bool bBug = true;
        for (int u = 0; u < 27 && bBug; ++u)
            for (int d = 1; d <= 9 && bBug; ++d) {
                int count = 0;
                for (std::uint8_t c : t.units[u])
                    count += (b.Of(c) & BitOf(d)) != 0 && !(c == triple && BitOf(d) == digit);
                bBug = count == 0 || count == 2;
            }
        if (!bBug) return false;
        step = Step{};
        step.technique = Technique::BugPlusOne;
        step.cells = {Cell(triple)};
        step.digits = digit;
        step.nPlaceCell = triple;
        step.nPlaceDigit = LowestDigit(digit);
        return true;
    }
    return false;
}

}  // namespace

bool Uniqueness(const Candidates& b, Technique technique, Step& step) {
    if (technique == Technique::BugPlusOne) return BugPlusOne(b, step);
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9; ++r2)
            for (int c1 = 0; c1 < 9; ++c1)
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    // Two boxes: the rows share a band or the columns a stack, not both.
                    if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;
                    const int corner[4] = {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2};
                    std::uint16_t common = kAll;
                    for (int c : corner) common &= b.Digits()[c] == 0 ? b.Of(c) : 0;
                    if (CountBits(common) < 2) continue;
                    for (std::uint16_t m = common; m; m &= m - 1)
                        for (std::uint16_t n = m & (m - 1); n; n &= n - 1) {
                            const std::uint16_t pair = static_cast<std::uint16_t>((m & -m) | (n & -n));
                            int nExact = 0;
                            for (int c : corner) nExact += b.Of(c) == pair;
                            if (nExact < 2) continue;
                            Step found;
                            if (RectangleStep(b, technique, corner, pair, found)) {
                                step = std::move(found);
                                return true;
                            }
                        }
                }
    return false;
}

}  // namespace solver::search
