// ALS-XZ: an almost locked set is n cells of one unit holding n + 1 digits between them; take one digit
// away and the rest are locked. Two such sets A and B share a restricted common digit x when every x of A
// sees every x of B: x is in one set at most, so the other is locked on its other digits. Then a second
// common digit z is in A or in B, and whatever sees every z of both loses z.
#include <algorithm>

#include "solver/LogicSearch.h"

namespace solver::search {

namespace {

// Sets of more cells are few, seldom needed and hard to see; leaving them out keeps the search quick.
constexpr int kMostCells = 4;

struct Als {
    CellSet cells;
    std::uint16_t digits;
    int unit;
    int size;
    CellSet with[10];    // the cells holding each digit
    CellSet seeing[10];  // the cells outside that see all of them
};

std::vector<Als> AlmostLockedSets(const Candidates& b) {
    const Topology& t = GetTopology();
    std::vector<Als> sets;
    for (int u = 0; u < 27; ++u) {
        int open[9], n = 0;
        for (std::uint8_t c : t.units[u])
            if (b.Digits()[c] == 0) open[n++] = c;
        for (unsigned mask = 1; mask < (1u << n); ++mask) {
            const int size = std::popcount(mask);
            if (size >= n || size > kMostCells) continue;
            std::uint16_t digits = 0;
            for (int i = 0; i < n; ++i)
                if (mask & (1u << i)) digits |= b.Of(open[i]);
            if (CountBits(digits) != size + 1) continue;
            Als set{};
            set.digits = digits;
            set.unit = u;
            set.size = size;
            for (int i = 0; i < n; ++i)
                if (mask & (1u << i)) set.cells.Add(open[i]);
            // A set of a box that lies in one line is the line's as well: it is taken there.
            if (u >= 18) {
                const int first = open[std::countr_zero(mask)];
                if ((set.cells & UnitCells(t.unitsOf[first][0])) == set.cells ||
                    (set.cells & UnitCells(t.unitsOf[first][1])) == set.cells)
                    continue;
            }
            for (std::uint16_t m = digits; m; m &= m - 1) {
                const int d = LowestDigit(m);
                set.cells.ForEach([&](int c) {
                    if (b.Of(c) & BitOf(d)) set.with[d].Add(c);
                });
                set.seeing[d] = SeeingAll(set.with[d]);
            }
            sets.push_back(set);
        }
    }
    return sets;
}

// The eliminations of A and B as an ALS-XZ, with x the first restricted common digit that leaves any.
bool Pair(const Candidates& b, const Als& a, const Als& c, Step& step) {
    const std::uint16_t common = a.digits & c.digits;
    for (std::uint16_t m = common; m; m &= m - 1) {
        const int x = LowestDigit(m);
        if ((c.with[x] & a.seeing[x]) != c.with[x]) continue;
        std::vector<Elimination> out;
        std::uint16_t zs = 0;
        for (std::uint16_t n = common & ~BitOf(x); n; n &= n - 1) {
            const int z = LowestDigit(n);
            const std::size_t before = out.size();
            (a.seeing[z] & c.seeing[z]).ForEach([&](int p) { Strike(b, p, BitOf(z), out); });
            if (out.size() > before) zs |= BitOf(z);
        }
        if (out.empty()) continue;
        std::sort(out.begin(), out.end(), [](const Elimination& e, const Elimination& f) {
            return e.cell != f.cell ? e.cell < f.cell : e.digit < f.digit;
        });
        step = Step{};
        step.technique = Technique::AlsXz;
        a.cells.ForEach([&](int p) { step.cells.push_back(static_cast<std::uint8_t>(p)); });
        step.nFirstPart = a.size;
        c.cells.ForEach([&](int p) { step.cells.push_back(static_cast<std::uint8_t>(p)); });
        step.units = {static_cast<std::uint8_t>(a.unit), static_cast<std::uint8_t>(c.unit)};
        step.digits = static_cast<std::uint16_t>(BitOf(x) | zs);
        step.eliminations = std::move(out);
        return true;
    }
    return false;
}

}  // namespace

// The pair of sets with the fewest cells between them first.
bool AlsXz(const Candidates& b, Step& step) {
    const std::vector<Als> sets = AlmostLockedSets(b);
    struct Candidate {
        int total;
        int i, j;
    };
    std::vector<Candidate> pairs;
    for (std::size_t i = 0; i < sets.size(); ++i)
        for (std::size_t j = i + 1; j < sets.size(); ++j)
            if (CountBits(sets[i].digits & sets[j].digits) >= 2 && (sets[i].cells & sets[j].cells).Empty())
                pairs.push_back({sets[i].size + sets[j].size, static_cast<int>(i), static_cast<int>(j)});
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Candidate& p, const Candidate& q) { return p.total < q.total; });
    for (const Candidate& p : pairs)
        if (Pair(b, sets[p.i], sets[p.j], step) || Pair(b, sets[p.j], sets[p.i], step)) return true;
    return false;
}

}  // namespace solver::search
