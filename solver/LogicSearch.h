// What the techniques' searches share (inside the solver only): bits of a board's candidates, sets of cells,
// and each family's entry point. Every search reads the candidates alone and answers its first step.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "solver/Bits.h"
#include "solver/Logic.h"

namespace solver::search {

constexpr std::uint16_t kAll = 0x1FF;

inline std::uint16_t BitOf(int digit) {
    return static_cast<std::uint16_t>(1u << (digit - 1));
}

inline int LowestDigit(std::uint16_t bits) {
    return std::countr_zero(bits) + 1;
}

inline bool SameBox(int a, int b) {
    return a / 27 == b / 27 && (a % 9) / 3 == (b % 9) / 3;
}

inline bool ArePeers(int a, int b) {
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || SameBox(a, b));
}

inline bool InUnit(const Topology& t, int cell, int unit) {
    const auto& of = t.unitsOf[cell];
    return of[0] == unit || of[1] == unit || of[2] == unit;
}

// A set of cells, bit c for cell c.
struct CellSet {
    std::uint64_t lo = 0, hi = 0;

    void Add(int c) { (c < 64 ? lo : hi) |= std::uint64_t{1} << (c & 63); }
    bool Has(int c) const { return ((c < 64 ? lo : hi) >> (c & 63)) & 1; }
    bool Empty() const { return (lo | hi) == 0; }
    int Count() const { return std::popcount(lo) + std::popcount(hi); }
    CellSet operator&(const CellSet& o) const { return {lo & o.lo, hi & o.hi}; }
    CellSet operator|(const CellSet& o) const { return {lo | o.lo, hi | o.hi}; }
    CellSet Without(const CellSet& o) const { return {lo & ~o.lo, hi & ~o.hi}; }
    friend bool operator==(const CellSet&, const CellSet&) = default;
    // Calls f(cell) for each cell, in order.
    template <class F>
    void ForEach(F f) const {
        for (std::uint64_t m = lo; m; m &= m - 1) f(std::countr_zero(m));
        for (std::uint64_t m = hi; m; m &= m - 1) f(64 + std::countr_zero(m));
    }
};

// The 20 peers of each cell as a set.
const CellSet& PeersOf(int cell);
// The cells of a unit as a set.
const CellSet& UnitCells(int unit);
// The cells that see every cell of s (none of s among them).
CellSet SeeingAll(const CellSet& s);
// The empty cells holding the digit as a candidate.
CellSet PlacesOf(const Candidates& b, int digit);

// Adds the eliminations of the digits in bits from cell, those it has.
void Strike(const Candidates& b, int cell, std::uint16_t bits, std::vector<Elimination>& out);

inline ChainNode NodeOf(int cell, int digit) {
    ChainNode n;
    n.digit = static_cast<std::uint8_t>(digit);
    n.nCells = 1;
    n.cells[0] = static_cast<std::uint8_t>(cell);
    return n;
}

inline ChainLink LinkOf(int fromCell, int fromDigit, int toCell, int toDigit, bool bStrong) {
    return {NodeOf(fromCell, fromDigit), NodeOf(toCell, toDigit), bStrong};
}

// The basic techniques (BasicTechniques.cpp).
bool HiddenSingle(const Candidates& b, Step& step);
bool NakedSingle(const Candidates& b, Step& step);
bool LockedCandidates(const Candidates& b, bool bFromBox, Step& step);
bool NakedSubset(const Candidates& b, int size, Step& step);
bool HiddenSubset(const Candidates& b, int size, Step& step);
bool Fish(const Candidates& b, int size, Step& step);
bool XYWing(const Candidates& b, Step& step);

// Short patterns (Patterns.cpp): skyscraper, two-string kite and turbot fish (one of the three, by
// technique), simple colouring, XYZ-Wing and W-Wing.
bool TurbotFamily(const Candidates& b, Technique technique, Step& step);
bool SimpleColouring(const Candidates& b, Step& step);
bool XYZWing(const Candidates& b, Step& step);
bool WWing(const Candidates& b, Step& step);

// Chains found by a shortest-first search over strong and weak links (Chains.cpp): XChain, RemotePair,
// XYChain, Aic, GroupedAic.
bool Chain(const Candidates& b, Technique technique, Step& step);

// Uniqueness (Uniqueness.cpp): unique rectangles of each type and BUG+1.
bool Uniqueness(const Candidates& b, Technique technique, Step& step);

// Almost locked sets (Als.cpp).
bool AlsXz(const Candidates& b, Step& step);

// Forcing chains (Forcing.cpp).
bool ForcingChain(const Candidates& b, Step& step);

}  // namespace solver::search
