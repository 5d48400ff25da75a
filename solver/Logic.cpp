// The techniques, each a search over the board for its first step. Each search reads the candidates only, so
// that a step found is one a person can find on the same marks.
#include "solver/Logic.h"

#include <bit>

#include "solver/Bits.h"
#include "solver/Solver.h"

namespace solver {

namespace {

constexpr std::uint16_t kAll = 0x1FF;

std::uint16_t BitOf(int digit) {
    return static_cast<std::uint16_t>(1u << (digit - 1));
}

int LowestDigit(std::uint16_t bits) {
    return std::countr_zero(bits) + 1;
}

bool InUnit(const Topology& t, int cell, int unit) {
    const auto& of = t.unitsOf[cell];
    return of[0] == unit || of[1] == unit || of[2] == unit;
}

bool ArePeers(int a, int b) {
    return a != b &&
           (a / 9 == b / 9 || a % 9 == b % 9 || ((a / 27) == (b / 27) && (a % 9) / 3 == (b % 9) / 3));
}

// The next k-combination of 0..n-1 in idx, in lexicographic order; false after the last.
bool NextCombination(int* idx, int k, int n) {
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

// Adds the eliminations of the digits in bits from cell, those it has.
void Strike(const Candidates& b, int cell, std::uint16_t bits, std::vector<Elimination>& out) {
    for (std::uint16_t m = b.Of(cell) & bits; m; m &= m - 1)
        out.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(LowestDigit(m))});
}

// Boxes first, as people look, then rows and columns.
bool HiddenSingle(const Candidates& b, const Topology& t, Step& step) {
    for (int k = 0; k < 27; ++k) {
        const int u = (k + 18) % 27;
        std::uint16_t once = 0, twice = 0;
        for (std::uint8_t c : t.units[u]) {
            twice |= once & b.Of(c);
            once |= b.Of(c);
        }
        const std::uint16_t hidden = once & ~twice;
        if (!hidden) continue;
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
bool LockedCandidates(const Candidates& b, const Topology& t, bool bFromBox, Step& step) {
    for (int u = bFromBox ? 18 : 0; u < (bFromBox ? 27 : 18); ++u) {
        std::uint16_t placesOf[9];
        PlacesByDigit(b, t, u, placesOf);
        for (int d = 1; d <= 9; ++d) {
            const std::uint16_t places = placesOf[d - 1];
            if (CountBits(places) < 2) continue;
            const int first = t.units[u][std::countr_zero(places)];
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
bool NakedSubset(const Candidates& b, const Topology& t, int size, Step& step) {
    for (int u = 0; u < 27; ++u) {
        int open[9], n = 0;
        for (std::uint8_t c : t.units[u])
            if (b.Digits()[c] == 0) open[n++] = c;
        if (n <= size) continue;
        int idx[4] = {0, 1, 2, 3};
        do {
            std::uint16_t uni = 0;
            for (int i = 0; i < size; ++i) uni |= b.Of(open[idx[i]]);
            if (CountBits(uni) != size) continue;
            std::vector<Elimination> out;
            for (int j = 0, i = 0; j < n; ++j) {
                if (i < size && idx[i] == j)
                    ++i;
                else
                    Strike(b, open[j], uni, out);
            }
            if (out.empty()) continue;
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
bool HiddenSubset(const Candidates& b, const Topology& t, int size, Step& step) {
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

// X-Wing (size 2) and Swordfish (size 3): a digit's places in size rows fall in size columns, or the other
// way round.
bool Fish(const Candidates& b, const Topology& t, int size, Step& step) {
    for (int d = 1; d <= 9; ++d) {
        for (int base = 0; base <= 9; base += 9) {
            const int cover = 9 - base;
            int lines[9], n = 0;
            std::uint16_t places[9];
            for (int i = 0; i < 9; ++i) {
                std::uint16_t m = 0;
                for (int j = 0; j < 9; ++j)
                    if (b.Of(t.units[base + i][j]) & BitOf(d)) m |= static_cast<std::uint16_t>(1u << j);
                const int count = CountBits(m);
                if (count >= 2 && count <= size) lines[n] = i, places[n++] = m;
            }
            if (n < size) continue;
            int idx[3] = {0, 1, 2};
            do {
                std::uint16_t uni = 0, rows = 0;
                for (int i = 0; i < size; ++i) uni |= places[idx[i]], rows |= 1u << lines[idx[i]];
                if (CountBits(uni) != size) continue;
                std::vector<Elimination> out;
                for (std::uint16_t m = uni; m; m &= m - 1)
                    for (int j = 0; j < 9; ++j)
                        if (!(rows & (1u << j)))
                            Strike(b, t.units[cover + std::countr_zero(m)][j], BitOf(d), out);
                if (out.empty()) continue;
                step.technique = size == 2 ? Technique::XWing : Technique::Swordfish;
                step.cells.clear();
                step.units.clear();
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
bool XYWing(const Candidates& b, const Topology& t, Step& step) {
    for (int pivot = 0; pivot < kCells; ++pivot) {
        const std::uint16_t xy = b.Of(pivot);
        if (CountBits(xy) != 2) continue;
        for (std::uint8_t a : t.peers[pivot]) {
            const std::uint16_t xz = b.Of(a);
            if (CountBits(xz) != 2 || !SingleBit(xz & xy)) continue;
            const std::uint16_t z = xz & ~xy;
            const std::uint16_t yz = static_cast<std::uint16_t>((xy & ~xz) | z);
            for (std::uint8_t c : t.peers[pivot]) {
                if (c == a || b.Of(c) != yz) continue;
                std::vector<Elimination> out;
                for (std::uint8_t p : t.peers[a])
                    if (p != c && p != pivot && ArePeers(p, c)) Strike(b, p, z, out);
                if (out.empty()) continue;
                step.technique = Technique::XYWing;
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

}  // namespace

int GradeOf(Technique technique) {
    switch (technique) {
        case Technique::None:
            return 0;
        case Technique::HiddenSingle:
            return 1;
        case Technique::NakedSingle:
            return 2;
        case Technique::Pointing:
        case Technique::BoxLine:
            return 3;
        case Technique::NakedPair:
        case Technique::HiddenPair:
        case Technique::NakedTriple:
        case Technique::HiddenTriple:
            return 4;
        default:
            return 5;
    }
}

const char* TechniqueName(Technique technique) {
    static const char* const kNames[kTechniques] = {
        "None",        "HiddenSingle", "NakedSingle", "Pointing",   "BoxLine", "NakedPair", "HiddenPair",
        "NakedTriple", "HiddenTriple", "NakedQuad",   "HiddenQuad", "XWing",   "Swordfish", "XYWing"};
    const int i = static_cast<int>(technique);
    return i >= 0 && i < kTechniques ? kNames[i] : "";
}

Candidates::Candidates(const Grid& grid) : m_grid(grid) {
    const Topology& t = GetTopology();
    for (int c = 0; c < kCells; ++c) m_cand[c] = grid[c] ? 0 : kAll;
    for (int c = 0; c < kCells; ++c) {
        if (grid[c] == 0) continue;
        ++m_nPlaced;
        for (std::uint8_t p : t.peers[c]) {
            m_cand[p] &= static_cast<std::uint16_t>(~BitOf(grid[c]));
            if (grid[p] == grid[c]) m_bRepeats = true;
        }
    }
}

Candidates::Candidates(const Grid& grid, const std::array<std::uint16_t, 81>& marks) : Candidates(grid) {
    for (int c = 0; c < kCells; ++c)
        if (marks[c] & kAll) m_cand[c] &= marks[c];
}

bool Candidates::Contradicts() const {
    if (m_bRepeats) return true;
    const Topology& t = GetTopology();
    for (int c = 0; c < kCells; ++c)
        if (m_grid[c] == 0 && m_cand[c] == 0) return true;
    for (int u = 0; u < 27; ++u) {
        std::uint16_t seen = 0;
        for (std::uint8_t c : t.units[u]) seen |= m_grid[c] ? BitOf(m_grid[c]) : m_cand[c];
        if (seen != kAll) return true;
    }
    return false;
}

bool Candidates::Place(int cell, int digit) {
    if (cell < 0 || cell >= kCells || digit < 1 || digit > 9 || !(m_cand[cell] & BitOf(digit))) return false;
    m_grid[cell] = static_cast<std::uint8_t>(digit);
    m_cand[cell] = 0;
    ++m_nPlaced;
    for (std::uint8_t p : GetTopology().peers[cell]) m_cand[p] &= static_cast<std::uint16_t>(~BitOf(digit));
    return true;
}

bool Candidates::Remove(int cell, int digit) {
    if (cell < 0 || cell >= kCells || digit < 1 || digit > 9 || !(m_cand[cell] & BitOf(digit))) return false;
    m_cand[cell] &= static_cast<std::uint16_t>(~BitOf(digit));
    return true;
}

Step FindStep(const Candidates& board, int nMaxGrade) {
    return board.Contradicts() ? Step{} : FindStepUnchecked(board, nMaxGrade);
}

Step FindStepOf(const Candidates& board, Technique technique) {
    Step step;
    const Topology& t = GetTopology();
    switch (technique) {
        case Technique::None:
            break;
        case Technique::HiddenSingle:
            HiddenSingle(board, t, step);
            break;
        case Technique::NakedSingle:
            NakedSingle(board, step);
            break;
        case Technique::Pointing:
            LockedCandidates(board, t, true, step);
            break;
        case Technique::BoxLine:
            LockedCandidates(board, t, false, step);
            break;
        case Technique::NakedPair:
            NakedSubset(board, t, 2, step);
            break;
        case Technique::HiddenPair:
            HiddenSubset(board, t, 2, step);
            break;
        case Technique::NakedTriple:
            NakedSubset(board, t, 3, step);
            break;
        case Technique::HiddenTriple:
            HiddenSubset(board, t, 3, step);
            break;
        case Technique::NakedQuad:
            NakedSubset(board, t, 4, step);
            break;
        case Technique::HiddenQuad:
            HiddenSubset(board, t, 4, step);
            break;
        case Technique::XWing:
            Fish(board, t, 2, step);
            break;
        case Technique::Swordfish:
            Fish(board, t, 3, step);
            break;
        case Technique::XYWing:
            XYWing(board, t, step);
            break;
    }
    return step;
}

Step FindStepUnchecked(const Candidates& board, int nMaxGrade) {
    if (board.IsSolved()) return {};
    for (int i = 1; i < kTechniques; ++i) {
        const Technique technique = static_cast<Technique>(i);
        if (GradeOf(technique) > nMaxGrade) break;
        Step step = FindStepOf(board, technique);
        if (step.technique != Technique::None) return step;
    }
    return {};
}

bool ApplyStep(Candidates& board, const Step& step) {
    if (step.technique == Technique::None) return false;
    if (step.nPlaceCell >= 0) return board.Place(step.nPlaceCell, step.nPlaceDigit);
    bool all = !step.eliminations.empty();
    for (const Elimination& e : step.eliminations) all &= board.Remove(e.cell, e.digit);
    return all;
}

WrongDigit FindWrongDigit(const Grid& givens, const Grid& player) {
    Grid solution{};
    if (CountSolutions(givens, 2) != 1 || !Solve(givens, solution)) return {};
    for (int c = 0; c < kCells; ++c)
        if (givens[c] == 0 && player[c] != 0 && player[c] != solution[c]) return {c, player[c]};
    return {};
}

}  // namespace solver
