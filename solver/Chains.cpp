// Chains found shortest first: X-chains (one digit), remote pairs and XY-chains (cells with two digits), and
// alternating inference chains over every candidate, with groups or without.
//
// The search runs over literals: a node (a candidate, or a group standing for a digit's places in a box that
// lie in one line) being true or false. A strong link X=Y gives "X false, so Y true"; a weak link X-Y gives
// "X true, so Y false". From "A false" a breadth-first walk that alternates the two reaches "B true" by the
// shortest chain: then A or B is true, and a candidate weakly linked to both is false. Reaching "A true"
// places A.
#include <algorithm>

#include "solver/LogicSearch.h"

namespace solver::search {

namespace {

enum class Mode {
    SingleDigit,  // candidates; strong links in units, weak links between places of one digit
    Pair,         // cells with the same two digits: strong within a cell, weak between peers
    Bivalue,      // cells with two digits: strong within a cell, weak between peers on one digit
    Full,         // every candidate: strong in cells with two digits and in units, weak in cells and units
    Grouped,      // as Full, with groups
};

class Graph {
public:
    Graph(const Candidates& b, Mode mode) : m_b(b), m_mode(mode) {
        m_index.fill(-1);
        for (int c = 0; c < kCells; ++c) {
            const int n = CountBits(b.Of(c));
            if ((mode == Mode::Pair || mode == Mode::Bivalue) && n != 2) continue;
            for (std::uint16_t m = b.Of(c); m; m &= m - 1) {
                m_index[c * 9 + std::countr_zero(m)] = static_cast<int>(m_nodes.size());
                AddNode(NodeOf(c, LowestDigit(m)));
            }
        }
        m_nCandidates = static_cast<int>(m_nodes.size());
        if (mode == Mode::Grouped) AddGroups();
        for (int x = 0; x < static_cast<int>(m_nodes.size()); ++x) {
            m_strongAt.push_back(static_cast<int>(m_strong.size()));
            m_weakAt.push_back(static_cast<int>(m_weak.size()));
            AddLinks(x);
        }
        m_strongAt.push_back(static_cast<int>(m_strong.size()));
        m_weakAt.push_back(static_cast<int>(m_weak.size()));
    }

    int Size() const { return static_cast<int>(m_nodes.size()); }
    int CandidateNodes() const { return m_nCandidates; }
    const ChainNode& Node(int x) const { return m_nodes[x]; }
    const CellSet& CellsOf(int x) const { return m_cells[x]; }
    template <class F>
    void ForStrong(int x, F f) const {
        for (int i = m_strongAt[x]; i < m_strongAt[x + 1]; ++i) f(m_strong[i]);
    }
    template <class F>
    void ForWeak(int x, F f) const {
        for (int i = m_weakAt[x]; i < m_weakAt[x + 1]; ++i) f(m_weak[i]);
    }

private:
    void AddNode(const ChainNode& node) {
        CellSet cells;
        for (int i = 0; i < node.nCells; ++i) cells.Add(node.cells[i]);
        m_nodes.push_back(node);
        m_cells.push_back(cells);
    }

    void AddGroups() {
        for (int d = 1; d <= 9; ++d) {
            m_places[d] = PlacesOf(m_b, d);
            m_groupsAt[d] = Size();
            for (int box = 18; box < 27; ++box)
                for (int line = 0; line < 18; ++line) {
                    const CellSet cells = UnitCells(box) & UnitCells(line) & m_places[d];
                    if (cells.Count() < 2) continue;
                    ChainNode node;
                    node.digit = static_cast<std::uint8_t>(d);
                    cells.ForEach([&](int c) { node.cells[node.nCells++] = static_cast<std::uint8_t>(c); });
                    AddNode(node);
                }
        }
        m_groupsAt[10] = Size();
    }

    // The node standing for exactly these places of the digit, or -1.
    int Find(int digit, const CellSet& cells) const {
        if (cells.Count() == 1) {
            int cell = 0;
            cells.ForEach([&](int c) { cell = c; });
            return m_index[cell * 9 + digit - 1];
        }
        for (int x = m_groupsAt[digit]; x < m_groupsAt[digit + 1]; ++x)
            if (m_cells[x] == cells) return x;
        return -1;
    }

    void AddOnce(std::vector<int>& to, std::size_t from, int y) {
        if (y >= 0 && std::find(to.begin() + static_cast<std::ptrdiff_t>(from), to.end(), y) == to.end())
            to.push_back(y);
    }

    void AddLinks(int x) {
        const ChainNode& node = m_nodes[x];
        const int d = node.digit;
        const int cell = node.cells[0];
        const std::size_t strongFrom = m_strong.size();
        // Within a cell with two digits.
        if (node.nCells == 1 && m_mode != Mode::SingleDigit && CountBits(m_b.Of(cell)) == 2)
            AddOnce(m_strong, strongFrom, m_index[cell * 9 + LowestDigit(m_b.Of(cell) & ~BitOf(d)) - 1]);
        // Within a unit holding every cell of the node: the rest of the digit's places there, if one node.
        if (m_mode == Mode::SingleDigit || m_mode == Mode::Full || m_mode == Mode::Grouped) {
            const Topology& t = GetTopology();
            for (std::uint8_t u : t.unitsOf[cell]) {
                bool all = true;
                m_cells[x].ForEach([&](int c) { all &= InUnit(t, c, u); });
                if (!all) continue;
                CellSet rest;
                for (std::uint8_t c : t.units[u])
                    if ((m_b.Of(c) & BitOf(d)) && !m_cells[x].Has(c)) rest.Add(c);
                if (rest.Count() == 1 || (m_mode == Mode::Grouped && rest.Count() <= 3))
                    AddOnce(m_strong, strongFrom, rest.Empty() ? -1 : Find(d, rest));
            }
        }
        // Weak: the other digits of the cell, and the places of the digit that see every cell of the node.
        if (node.nCells == 1 && (m_mode == Mode::Full || m_mode == Mode::Grouped))
            for (std::uint16_t m = m_b.Of(cell) & ~BitOf(d); m; m &= m - 1)
                m_weak.push_back(m_index[cell * 9 + std::countr_zero(m)]);
        const CellSet seeing = SeeingAll(m_cells[x]);
        seeing.ForEach([&](int c) {
            const int y = m_index[c * 9 + d - 1];
            if (y < 0) return;
            if (m_mode == Mode::Pair && m_b.Of(c) != m_b.Of(cell)) return;
            m_weak.push_back(y);
        });
        for (int y = m_groupsAt[d]; y < m_groupsAt[d + 1]; ++y)
            if (m_cells[y].Without(seeing).Empty()) m_weak.push_back(y);
    }

    const Candidates& m_b;
    Mode m_mode;
    std::array<int, 729> m_index{};
    std::vector<ChainNode> m_nodes;
    std::vector<CellSet> m_cells;
    int m_nCandidates = 0;
    CellSet m_places[10];
    int m_groupsAt[11] = {};  // the groups of digit d are nodes m_groupsAt[d] to m_groupsAt[d + 1] - 1
    std::vector<int> m_strongAt, m_strong, m_weakAt, m_weak;
};

// True when the candidate (cell, digit) is weakly linked to the node: it is false whenever the node is true.
bool WeakTo(int cell, int digit, const ChainNode& node, const CellSet& nodeCells) {
    if (nodeCells.Has(cell)) return node.nCells == 1 && node.digit != digit;
    return node.digit == digit && (PeersOf(cell) & nodeCells) == nodeCells;
}

// The candidates false when A or B is true: weakly linked to both (never A or B themselves).
std::vector<Elimination> Between(const Candidates& b, const Graph& g, int a, int z) {
    std::vector<Elimination> out;
    const ChainNode& start = g.Node(a);
    const CellSet area = PeersOf(start.cells[0]) | g.CellsOf(a);
    area.ForEach([&](int c) {
        for (std::uint16_t m = b.Of(c); m; m &= m - 1) {
            const int d = LowestDigit(m);
            if ((c == start.cells[0] && d == start.digit) || !WeakTo(c, d, start, g.CellsOf(a)) ||
                !WeakTo(c, d, g.Node(z), g.CellsOf(z)))
                continue;
            out.push_back({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)});
        }
    });
    return out;
}

// Remote pairs: the end cells, an even number of cells apart, hold opposite digits of the pair, so cells
// seeing both lose both digits.
std::vector<Elimination> BetweenPairs(const Candidates& b, const Graph& g, int a, int z) {
    std::vector<Elimination> out;
    const int first = g.Node(a).cells[0], last = g.Node(z).cells[0];
    if (g.Node(z).digit != g.Node(a).digit) return out;
    CellSet ends;
    ends.Add(first);
    ends.Add(last);
    SeeingAll(ends).ForEach([&](int c) { Strike(b, c, b.Of(first), out); });
    return out;
}

struct Found {
    int nLinks = 0;
    std::vector<int> path;  // literals, node * 2 + (1 when true), from "A false"
    bool bPlace = false;
    std::vector<Elimination> eliminations;
};

class Walker {
public:
    explicit Walker(const Graph& g)
        : m_g(g), m_dist(2 * g.Size()), m_parent(2 * g.Size()), m_seen(g.Size()) {}

    // The shortest chain from "a false" with fewer than nLimit links that proves something, if any.
    bool Walk(const Candidates& b, int a, int nLimit, bool bPairs, Found& found) {
        ++m_stamp;
        std::vector<int> queue{2 * a};
        m_dist[2 * a] = {m_stamp, 0};
        m_seen[a] = m_stamp;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const int lit = queue[next], x = lit / 2, dist = m_dist[lit].second;
            if (dist + 1 >= nLimit) break;
            bool done = false;
            const auto reach = [&](int y) {
                if (done) return;
                const int to = 2 * y + (lit & 1 ? 0 : 1);
                if (y == a && (to & 1)) {  // "a false" leads to "a true": a is true
                    m_parent[to] = lit;
                    found = Result(to, dist + 1);
                    found.bPlace = true;
                    done = true;
                    return;
                }
                if (m_seen[y] == m_stamp) return;
                m_seen[y] = m_stamp;
                m_dist[to] = {m_stamp, dist + 1};
                m_parent[to] = lit;
                queue.push_back(to);
                if (!(to & 1)) return;
                std::vector<Elimination> out = bPairs ? BetweenPairs(b, m_g, a, y) : Between(b, m_g, a, y);
                if (out.empty() || (bPairs && dist + 1 < 7)) return;
                found = Result(to, dist + 1);
                found.eliminations = std::move(out);
                done = true;
            };
            if (lit & 1)
                m_g.ForWeak(x, reach);
            else
                m_g.ForStrong(x, reach);
            if (done) return true;
        }
        return false;
    }

private:
    Found Result(int lit, int nLinks) const {
        Found found;
        found.nLinks = nLinks;
        for (int i = 0; i < nLinks; ++i, lit = m_parent[lit]) found.path.push_back(lit);
        found.path.push_back(lit);
        std::reverse(found.path.begin(), found.path.end());
        return found;
    }

    const Graph& m_g;
    std::vector<std::pair<int, int>> m_dist;  // stamp, links from the start
    std::vector<int> m_parent;
    std::vector<int> m_seen;
    int m_stamp = 0;
};

}  // namespace

bool Chain(const Candidates& b, Technique technique, Step& step) {
    const Mode mode = technique == Technique::XChain       ? Mode::SingleDigit
                      : technique == Technique::RemotePair ? Mode::Pair
                      : technique == Technique::XYChain    ? Mode::Bivalue
                      : technique == Technique::Aic        ? Mode::Full
                                                           : Mode::Grouped;
    const Graph g(b, mode);
    Walker walker(g);
    Found best;
    int nLimit = 2 * kCells;
    for (int a = 0; a < g.CandidateNodes(); ++a) {
        Found found;
        if (walker.Walk(b, a, nLimit, mode == Mode::Pair, found)) {
            nLimit = found.nLinks;
            best = std::move(found);
        }
    }
    if (best.path.empty()) return false;
    step = Step{};
    step.technique = technique;
    for (std::size_t i = 0; i < best.path.size(); ++i) {
        const ChainNode& node = g.Node(best.path[i] / 2);
        step.digits |= BitOf(node.digit);
        for (int k = 0; k < node.nCells; ++k)
            if (std::find(step.cells.begin(), step.cells.end(), node.cells[k]) == step.cells.end())
                step.cells.push_back(node.cells[k]);
        if (i > 0) step.links.push_back({g.Node(best.path[i - 1] / 2), node, (best.path[i] & 1) != 0});
    }
    if (best.bPlace) {
        step.nPlaceCell = g.Node(best.path[0] / 2).cells[0];
        step.nPlaceDigit = g.Node(best.path[0] / 2).digit;
    } else {
        step.eliminations = std::move(best.eliminations);
    }
    return true;
}

}  // namespace solver::search
