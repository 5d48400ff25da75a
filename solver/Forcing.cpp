// Forcing chains, the last resort before trial: assume a candidate true and follow what the singles then
// force, step by step. A candidate whose consequences contradict each other is false; a fact that follows
// from every digit of a cell, or from every place of a digit in a unit, is true. The step shown is the one
// whose chains are shortest in all.
#include <algorithm>
#include <cstring>

#include "solver/LogicSearch.h"

namespace solver::search {

namespace {

// Literals: candidate i = cell * 9 + digit - 1 is literal i when true and kFalse + i when false.
constexpr int kFalse = 729;
constexpr int kLiterals = 2 * 729;
constexpr std::uint8_t kUnknown = 255;

int Opposite(int lit) {
    return lit < kFalse ? lit + kFalse : lit - kFalse;
}

// What one assumption forces: each literal's depth (links from the assumption) and the literal it came from.
constexpr int kWords = (kLiterals + 63) / 64;

struct Consequences {
    std::uint64_t known[kWords];  // the literals reached, as bits
    std::uint8_t depth[kLiterals];
    std::int16_t parent[kLiterals];
    bool bContradiction = false;
    int conflictA = -1, conflictB = -1;  // a literal known and its opposite reached (through conflictFrom)
    int conflictFrom = -1;
};

void Propagate(const Candidates& b, int assumption, Consequences& out) {
    const Topology& t = GetTopology();
    std::memset(out.depth, kUnknown, sizeof out.depth);
    std::memset(out.known, 0, sizeof out.known);
    out.bContradiction = false;
    std::uint16_t cand[kCells];
    std::uint16_t placed[27] = {};
    for (int c = 0; c < kCells; ++c) {
        cand[c] = b.Of(c);
        if (b.Digits()[c])
            for (std::uint8_t u : t.unitsOf[c]) placed[u] |= BitOf(b.Digits()[c]);
    }
    int queue[kLiterals], head = 0, tail = 0;
    out.depth[assumption] = 0;
    out.known[assumption / 64] |= std::uint64_t{1} << (assumption % 64);
    out.parent[assumption] = -1;
    queue[tail++] = assumption;
    // Reaching a literal: a contradiction when its opposite is known.
    const auto reach = [&](int lit, int from) {
        if (out.depth[lit] != kUnknown) return true;
        if (out.depth[Opposite(lit)] != kUnknown) {
            out.bContradiction = true;
            out.conflictA = Opposite(lit);
            out.conflictB = lit;
            out.conflictFrom = from;
            return false;
        }
        out.depth[lit] = static_cast<std::uint8_t>(std::min(out.depth[from] + 1, 254));
        out.known[lit / 64] |= std::uint64_t{1} << (lit % 64);
        out.parent[lit] = static_cast<std::int16_t>(from);
        queue[tail++] = lit;
        return true;
    };
    while (head < tail) {
        const int lit = queue[head++];
        const int i = lit % kFalse, c = i / 9, d = i % 9 + 1;
        if (lit < kFalse) {  // c holds d: its other digits and d's other places go
            for (std::uint8_t u : t.unitsOf[c]) placed[u] |= BitOf(d);
            for (std::uint16_t m = cand[c] & ~BitOf(d); m; m &= m - 1)
                if (!reach(kFalse + c * 9 + std::countr_zero(m), lit)) return;
            for (std::uint8_t p : t.peers[c])
                if ((cand[p] & BitOf(d)) && !reach(kFalse + p * 9 + d - 1, lit)) return;
            continue;
        }
        cand[c] &= static_cast<std::uint16_t>(~BitOf(d));
        if (SingleBit(cand[c]) && !reach(c * 9 + LowestDigit(cand[c]) - 1, lit)) return;
        for (std::uint8_t u : t.unitsOf[c]) {
            if (placed[u] & BitOf(d)) continue;
            int only = -1, n = 0;
            for (std::uint8_t p : t.units[u])
                if (cand[p] & BitOf(d)) only = p, ++n;
            if (n == 1 && !reach(only * 9 + d - 1, lit)) return;
        }
    }
}

// The literals from the assumption to lit, as links.
void AddPath(const Consequences& k, int lit, std::vector<ChainLink>& links) {
    std::vector<int> path;
    for (int at = lit; at >= 0; at = k.parent[at]) path.push_back(at);
    std::reverse(path.begin(), path.end());
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int from = path[i - 1] % kFalse, to = path[i] % kFalse;
        links.push_back({NodeOf(from / 9, from % 9 + 1), NodeOf(to / 9, to % 9 + 1), path[i] < kFalse});
    }
}

struct Best {
    int cost = 1 << 30;
    Step step;
};

// A fact every branch forces: the branches' chains to it, and what it does to the board.
void Offer(const Candidates& b, const std::vector<const Consequences*>& branches, Step&& frame, Best& best) {
    for (int w = 0; w < kWords; ++w) {
        std::uint64_t common = ~std::uint64_t{0};
        for (const Consequences* k : branches) common &= k->known[w];
        for (; common; common &= common - 1) {
            const int lit = w * 64 + std::countr_zero(common);
            const int i = lit % kFalse, c = i / 9, d = i % 9 + 1;
            if (!(b.Of(c) & BitOf(d))) continue;
            int cost = 0;
            for (const Consequences* k : branches) cost += k->depth[lit];
            if (cost >= best.cost) continue;
            best.cost = cost;
            best.step = frame;
            best.step.links.clear();
            for (const Consequences* k : branches) AddPath(*k, lit, best.step.links);
            if (lit < kFalse) {
                best.step.nPlaceCell = c;
                best.step.nPlaceDigit = d;
            } else {
                best.step.eliminations = {{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)}};
            }
        }
    }
}

}  // namespace

bool ForcingChain(const Candidates& b, Step& step) {
    const Topology& t = GetTopology();
    // Each thread keeps its buffer (up to 3 MB): allocating it for every search costs more than the search.
    thread_local std::vector<Consequences> all;
    int index[729];
    std::fill(std::begin(index), std::end(index), -1);
    std::size_t used = 0;
    for (int c = 0; c < kCells; ++c)
        for (std::uint16_t m = b.Of(c); m; m &= m - 1) {
            index[c * 9 + std::countr_zero(m)] = static_cast<int>(used);
            if (used == all.size()) all.emplace_back();
            Propagate(b, c * 9 + std::countr_zero(m), all[used++]);
        }
    Best best;
    // A candidate that contradicts itself: both chains, to a literal and to its opposite.
    for (int i = 0; i < 729; ++i) {
        if (index[i] < 0 || !all[index[i]].bContradiction) continue;
        const Consequences& k = all[index[i]];
        const int cost = k.depth[k.conflictA] + k.depth[k.conflictFrom] + 1;
        if (cost >= best.cost) continue;
        best.cost = cost;
        best.step = Step{};
        best.step.technique = Technique::ForcingChain;
        best.step.cells = {static_cast<std::uint8_t>(i / 9)};
        best.step.digits = BitOf(i % 9 + 1);
        AddPath(k, k.conflictA, best.step.links);
        AddPath(k, k.conflictFrom, best.step.links);
        const int from = k.conflictFrom % kFalse, to = k.conflictB % kFalse;
        best.step.links.push_back(
            {NodeOf(from / 9, from % 9 + 1), NodeOf(to / 9, to % 9 + 1), k.conflictB < kFalse});
        best.step.eliminations = {{static_cast<std::uint8_t>(i / 9), static_cast<std::uint8_t>(i % 9 + 1)}};
    }
    std::vector<const Consequences*> branches;
    // Every digit of a cell.
    for (int c = 0; c < kCells; ++c) {
        if (CountBits(b.Of(c)) < 2) continue;
        branches.clear();
        for (std::uint16_t m = b.Of(c); m; m &= m - 1)
            branches.push_back(&all[index[c * 9 + std::countr_zero(m)]]);
        if (std::any_of(branches.begin(), branches.end(),
                        [](const Consequences* k) { return k->bContradiction; }))
            continue;
        Step frame;
        frame.technique = Technique::ForcingChain;
        frame.cells = {static_cast<std::uint8_t>(c)};
        frame.digits = b.Of(c);
        Offer(b, branches, std::move(frame), best);
    }
    // Every place of a digit in a unit.
    for (int u = 0; u < 27; ++u)
        for (int d = 1; d <= 9; ++d) {
            branches.clear();
            Step frame;
            for (std::uint8_t c : t.units[u])
                if (b.Of(c) & BitOf(d)) {
                    branches.push_back(&all[index[c * 9 + d - 1]]);
                    frame.cells.push_back(c);
                }
            if (branches.size() < 2 || std::any_of(branches.begin(), branches.end(),
                                                   [](const Consequences* k) { return k->bContradiction; }))
                continue;
            frame.technique = Technique::ForcingChain;
            frame.units = {static_cast<std::uint8_t>(u)};
            frame.digits = BitOf(d);
            Offer(b, branches, std::move(frame), best);
        }
    if (best.step.technique == Technique::None) return false;
    step = std::move(best.step);
    return true;
}

}  // namespace solver::search
