// The search's choice of a branch among pairs: every cell with two candidates and every digit with two places
// left in a row, column or box.
#pragma once

#include <bit>
#include <cstdint>

#include "solver/Bands.h"

namespace solver::bands {

// The two sides of a choice: digits[i] in cells[i].
struct Pair {
    int cells[2];
    int digits[2];
};

// Every choice between two: a cell with two candidates, or a digit with two places left in a row, column
// or box. Each side of a choice is scored by what placing it strikes at once (the cell's other candidates
// and the digit's open places in the cell's three units, the places where they overlap counted twice),
// and the search takes the choice whose two sides strike most together. A bad first choice can cost
// thousands of branches on a sparse board with two solutions (a subtree without one that the pruning
// does not see through); weighing the digits' pairs in every unit with the cells' keeps such boards to
// dozens. False when there is no such choice.
// With a seed other than 0, a draw from it breaks the ties between choices of the same score (a count's
// later passes each draw their own).
// Kept out of line: inlined into the search's recursion it makes every frame larger, and the counts that
// never use it slower.
[[gnu::noinline]] inline bool BestPair(const Board& s, Pair& pair, std::uint32_t seed = 0) {
    const auto& t = kTables;
    // Each digit's open places in each row, column and box.
    std::uint8_t inRow[9][9], inColumn[9][9], inBox[9][9];
    for (int d = 0; d < 9; ++d) {
        std::uint64_t columns = 0;
        for (int b = 0; b < 3; ++b) {
            const std::uint32_t w = s.cand[b][d] & ~s.placed[b];
            std::uint64_t band = 0;
            for (int r = 0; r < 3; ++r) {
                const std::uint32_t row = (w >> (9 * r)) & kRow;
                inRow[d][3 * b + r] = t.ones[row];
                band += t.spread[row];
            }
            columns += band;
            for (int x = 0; x < 3; ++x) {
                const std::uint64_t three = band >> (12 * x);
                inBox[d][3 * b + x] =
                    static_cast<std::uint8_t>((three & 15) + (three >> 4 & 15) + (three >> 8 & 15));
            }
        }
        for (int x = 0; x < 9; ++x) inColumn[d][x] = static_cast<std::uint8_t>(columns >> (4 * x) & 15);
    }
    auto strikes = [&](int c, int d) {
        const int b = c / 27, y = c / 9, x = c % 9;
        const std::uint32_t bit = 1u << (c % 27);
        int n = inRow[d][y] + inColumn[d][x] + inBox[d][(y / 3) * 3 + x / 3] - 4;
        for (const std::uint32_t digit : s.cand[b]) n += (digit & bit) != 0;
        return n;
    };
    int bestScore = -1;
    auto consider = [&](int c0, int d0, int c1, int d1) {
        // The score in the high bits, the draw (0 without a seed) below it.
        int score = (strikes(c0, d0) + strikes(c1, d1)) << 3;
        if (seed != 0) seed = NextDraw(seed), score |= static_cast<int>(seed >> 29);
        if (score > bestScore) bestScore = score, pair = {{c0, c1}, {d0, d1}};
    };
    for (int b = 0; b < 3; ++b) {
        for (std::uint32_t two = TwoCandidateCells(s, b); two; two &= two - 1) {
            const int c = b * 27 + std::countr_zero(two);
            int ds[2], k = 0;
            for (int d = 0; d < 9 && k < 2; ++d)
                if (s.cand[b][d] & (1u << (c % 27))) ds[k++] = d;
            consider(c, ds[0], c, ds[1]);
        }
    }
    for (int d = 0; d < 9; ++d)
        for (int u = 0; u < 9; ++u) {
            const std::uint8_t counts[3] = {inRow[d][u], inColumn[d][u], inBox[d][u]};
            for (int kind = 0; kind < 3; ++kind) {
                if (counts[kind] != 2) continue;
                int cells[2], n = 0;
                for (int b = 0; b < 3; ++b)
                    for (std::uint32_t bits = s.cand[b][d] & ~s.placed[b] & t.unitCells[9 * kind + u][b];
                         bits; bits &= bits - 1)
                        cells[n++] = b * 27 + std::countr_zero(bits);
                consider(cells[0], d, cells[1], d);
            }
        }
    return bestScore >= 0;
}

}  // namespace solver::bands
