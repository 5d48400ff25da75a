// pelumo_puzzle minimal: random minimal puzzles, for measuring how far logic goes on puzzles nobody chose.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/Grid.h"

// nCount puzzles drawn from nSeed, each with one solution and minimal: taking any one given away leaves
// several. The solution grids come from filling a board seeded with a random first row and a few random
// digits, then shuffled; the givens are taken away in a random order while one solution remains. The same
// seed gives the same puzzles.
std::vector<solver::Grid> RandomMinimalPuzzles(int nCount, std::uint32_t nSeed);
