// Grid symmetries.
#include "solver/Shuffle.h"

#include <utility>

namespace solver {

namespace {

template <int N>
void Permute(int (&order)[N], std::mt19937& rng) {
    RandomOrder(order, N, rng);
}

// Where each of the nine lines comes from: a permutation of the bands and one within each band.
void LineOrder(int (&lines)[9], std::mt19937& rng) {
    int bands[3];
    Permute(bands, rng);
    for (int b = 0; b < 3; ++b) {
        int within[3];
        Permute(within, rng);
        for (int i = 0; i < 3; ++i) lines[b * 3 + i] = bands[b] * 3 + within[i];
    }
}

}  // namespace

void RandomOrder(int* order, int n, std::mt19937& rng) {
    for (int i = 0; i < n; ++i) order[i] = i;
    for (int i = n - 1; i > 0; --i) std::swap(order[i], order[Draw(rng, i + 1)]);
}

Grid Shuffle(const Grid& grid, std::mt19937& rng) {
    int digits[9], rows[9], cols[9];
    // The order of the draws is part of the result: swapping two of them gives another grid for
    // the same seed.
    Permute(digits, rng);
    LineOrder(rows, rng);
    LineOrder(cols, rng);
    const bool transpose = Draw(rng, 2) == 1;
    Grid out{};
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            // Transposed, x picks the source row through cols and y the source column through
            // rows.
            const int sy = transpose ? cols[x] : rows[y];
            const int sx = transpose ? rows[y] : cols[x];
            const int d = grid[sy * 9 + sx];
            // digits holds 0..8: with digits[4] = 7, a 5 becomes 8.
            out[y * 9 + x] = static_cast<std::uint8_t>(d == 0 ? 0 : digits[d - 1] + 1);
        }
    return out;
}

}  // namespace solver
