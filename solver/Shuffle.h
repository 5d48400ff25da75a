// A random symmetry of the grid that keeps every solution a solution.
#pragma once

#include <random>

#include "solver/Grid.h"

namespace solver {

// A number in 0..n-1 from the generator; the same seed gives the same numbers with every library.
inline int Draw(std::mt19937& rng, int n) {
    return static_cast<int>(rng() % static_cast<unsigned>(n));
}

// order[0..n-1] becomes a random order of 0..n-1 (Fisher-Yates, from the last place down).
void RandomOrder(int* order, int n, std::mt19937& rng);

// Relabels the digits, permutes the rows within each band, the columns within each stack, the bands and the
// stacks, and transposes half of the time. Empty cells stay empty.
Grid Shuffle(const Grid& grid, std::mt19937& rng);

}  // namespace solver
