// Short patterns a player spots by eye: the turbot fish family (skyscraper, two-string kite, turbot fish),
// simple colouring, XYZ-Wing and W-Wing.
#include <algorithm>

#include "solver/LogicSearch.h"

namespace solver::search {

namespace {

// A strong link of one digit: the only two places of the digit in a unit (or in two units at once).
struct StrongLink {
    int a, b;
    int unit;  // a row or column where it is one, else the box
    bool bRow, bColumn;
};

std::vector<StrongLink> StrongLinksOf(const Candidates& b, int digit) {
    const Topology& t = GetTopology();
    std::vector<StrongLink> links;
    for (int u = 0; u < 27; ++u) {
        int places[2], n = 0;
        for (std::uint8_t c : t.units[u])
            if (b.Of(c) & BitOf(digit)) {
                if (n == 2) {
                    n = 3;
                    break;
                }
                places[n++] = c;
            }
        if (n != 2) continue;
        auto same = std::find_if(links.begin(), links.end(),
                                 [&](const StrongLink& l) { return l.a == places[0] && l.b == places[1]; });
        if (same == links.end()) {
            links.push_back({places[0], places[1], u, u < 9, u >= 9 && u < 18});
        } else {
            same->bRow |= u < 9;
            same->bColumn |= u >= 9 && u < 18;
        }
    }
    return links;
}

std::uint8_t Cell(int c) {
    return static_cast<std::uint8_t>(c);
}

}  // namespace

// Two strong links p=q and r=s of one digit whose inner ends q and r see each other: p or s holds the digit.
bool TurbotFamily(const Candidates& b, Technique technique, Step& step) {
    for (int d = 1; d <= 9; ++d) {
        const std::vector<StrongLink> links = StrongLinksOf(b, d);
        for (std::size_t i = 0; i < links.size(); ++i)
            for (std::size_t j = 0; j < links.size(); ++j) {
                if (i == j) continue;
                for (int k = 0; k < 4; ++k) {
                    const StrongLink &one = links[i], &two = links[j];
                    const int p = k & 1 ? one.b : one.a, q = k & 1 ? one.a : one.b;
                    const int r = k & 2 ? two.b : two.a, s = k & 2 ? two.a : two.b;
                    if (p == r || p == s || q == r || q == s || !ArePeers(q, r)) continue;
                    const bool bSkyscraper = (one.bRow && two.bRow && q % 9 == r % 9) ||
                                             (one.bColumn && two.bColumn && q / 9 == r / 9);
                    const bool bKite =
                        ((one.bRow && two.bColumn) || (one.bColumn && two.bRow)) && SameBox(q, r);
                    const Technique kind = bSkyscraper ? Technique::Skyscraper
                                           : bKite     ? Technique::TwoStringKite
                                                       : Technique::TurbotFish;
                    if (kind != technique && technique != Technique::TurbotFish) continue;
                    std::vector<Elimination> out;
                    CellSet ends;
                    ends.Add(p);
                    ends.Add(s);
                    SeeingAll(ends).ForEach([&](int c) {
                        if (c != q && c != r) Strike(b, c, BitOf(d), out);
                    });
                    if (out.empty()) continue;
                    step.technique = technique;
                    step.cells = {Cell(p), Cell(q), Cell(r), Cell(s)};
                    step.units = {Cell(one.unit), Cell(two.unit)};
                    step.digits = BitOf(d);
                    step.links = {LinkOf(p, d, q, d, true), LinkOf(q, d, r, d, false),
                                  LinkOf(r, d, s, d, true)};
                    step.eliminations = std::move(out);
                    return true;
                }
            }
    }
    return false;
}

// The strong links of a digit joined into clusters, each coloured in turn. Two places of one colour that see
// each other cannot both hold the digit: that colour is false (a wrap). A place seeing both colours cannot
// hold it (a trap).
bool SimpleColouring(const Candidates& b, Step& step) {
    for (int d = 1; d <= 9; ++d) {
        const std::vector<StrongLink> links = StrongLinksOf(b, d);
        std::vector<int> colour(kCells, -1);
        for (const StrongLink& seed : links) {
            if (colour[seed.a] >= 0) continue;
            // Breadth first from the seed: the tree's links are the ones shown.
            std::vector<int> cluster{seed.a};
            std::vector<ChainLink> tree;
            colour[seed.a] = 0;
            for (std::size_t next = 0; next < cluster.size(); ++next) {
                const int c = cluster[next];
                for (const StrongLink& l : links) {
                    const int other = l.a == c ? l.b : l.b == c ? l.a : -1;
                    if (other < 0 || colour[other] >= 0) continue;
                    colour[other] = 1 - colour[c];
                    cluster.push_back(other);
                    tree.push_back(LinkOf(c, d, other, d, true));
                }
            }
            if (cluster.size() < 3) continue;
            CellSet sets[2];
            for (int c : cluster) sets[colour[c]].Add(c);
            std::vector<Elimination> out;
            for (int x = 0; x < 2 && out.empty(); ++x) {
                bool bWrap = false;
                sets[x].ForEach([&](int c) { bWrap |= !(PeersOf(c) & sets[x]).Empty(); });
                if (bWrap) sets[x].ForEach([&](int c) { Strike(b, c, BitOf(d), out); });
            }
            if (out.empty())
                for (int c = 0; c < kCells; ++c)
                    if (!sets[0].Has(c) && !sets[1].Has(c) && !(PeersOf(c) & sets[0]).Empty() &&
                        !(PeersOf(c) & sets[1]).Empty())
                        Strike(b, c, BitOf(d), out);
            for (int c : cluster) colour[c] = colour[c] + 2;  // done: never a seed again, never recoloured
            if (out.empty()) continue;
            step.technique = Technique::SimpleColouring;
            step.cells.clear();
            for (int x = 0; x < 2; ++x) {
                sets[x].ForEach([&](int c) { step.cells.push_back(Cell(c)); });
                if (x == 0) step.nFirstPart = static_cast<int>(step.cells.size());
            }
            step.units.clear();
            step.digits = BitOf(d);
            step.links = std::move(tree);
            step.eliminations = std::move(out);
            return true;
        }
    }
    return false;
}

// A pivot {x,y,z} seeing pincers {x,z} and {y,z}: one of the three is z.
bool XYZWing(const Candidates& b, Step& step) {
    const Topology& t = GetTopology();
    for (int pivot = 0; pivot < kCells; ++pivot) {
        const std::uint16_t xyz = b.Of(pivot);
        if (CountBits(xyz) != 3) continue;
        for (int i = 0; i < 20; ++i) {
            const int w1 = t.peers[pivot][i];
            if (CountBits(b.Of(w1)) != 2 || (b.Of(w1) & ~xyz)) continue;
            for (int j = i + 1; j < 20; ++j) {
                const int w2 = t.peers[pivot][j];
                if (CountBits(b.Of(w2)) != 2 || (b.Of(w2) & ~xyz) || b.Of(w2) == b.Of(w1)) continue;
                const std::uint16_t z = b.Of(w1) & b.Of(w2);
                CellSet three;
                three.Add(pivot);
                three.Add(w1);
                three.Add(w2);
                std::vector<Elimination> out;
                SeeingAll(three).ForEach([&](int c) { Strike(b, c, z, out); });
                if (out.empty()) continue;
                step.technique = Technique::XYZWing;
                step.cells = {Cell(pivot), Cell(w1), Cell(w2)};
                step.units.clear();
                step.digits = xyz;
                step.eliminations = std::move(out);
                return true;
            }
        }
    }
    return false;
}

// Two cells {x,y} that do not see each other, and a strong link of y whose ends see one of them each: if
// neither cell were x, both would be y and the link would have no y. Cells seeing both lose x.
bool WWing(const Candidates& b, Step& step) {
    std::vector<StrongLink> links[10];
    for (int d = 1; d <= 9; ++d) links[d] = StrongLinksOf(b, d);
    for (int c1 = 0; c1 < kCells; ++c1) {
        const std::uint16_t xy = b.Of(c1);
        if (CountBits(xy) != 2) continue;
        for (int c2 = c1 + 1; c2 < kCells; ++c2) {
            if (b.Of(c2) != xy || ArePeers(c1, c2)) continue;
            CellSet both;
            both.Add(c1);
            both.Add(c2);
            const CellSet seeing = SeeingAll(both);
            for (int k = 0; k < 2; ++k) {
                const int y = k == 0 ? LowestDigit(xy) : LowestDigit(xy & (xy - 1));
                const int x = LowestDigit(xy & ~BitOf(y));
                std::vector<Elimination> out;
                seeing.ForEach([&](int c) { Strike(b, c, BitOf(x), out); });
                if (out.empty()) continue;
                for (const StrongLink& l : links[y]) {
                    for (int o = 0; o < 2; ++o) {
                        const int p = o ? l.b : l.a, q = o ? l.a : l.b;
                        if (p == c1 || p == c2 || q == c1 || q == c2 || !ArePeers(p, c1) || !ArePeers(q, c2))
                            continue;
                        step.technique = Technique::WWing;
                        step.cells = {Cell(c1), Cell(c2), Cell(p), Cell(q)};
                        step.units = {Cell(l.unit)};
                        step.digits = xy;
                        step.links = {LinkOf(c1, x, c1, y, true), LinkOf(c1, y, p, y, false),
                                      LinkOf(p, y, q, y, true), LinkOf(q, y, c2, y, false),
                                      LinkOf(c2, y, c2, x, true)};
                        step.eliminations = std::move(out);
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

}  // namespace solver::search
