// A puzzle as 81 digits, row by row (index y * 9 + x), 0 for an empty cell; the units and peers of a cell.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace solver {

using Grid = std::array<std::uint8_t, 81>;

inline constexpr int kCells = 81;

// 81 characters, '1'..'9' for a given and '0' or '.' for an empty cell; false for anything else.
bool ParseGrid(std::string_view text, Grid& grid);
// 81 characters; cEmpty stands for an empty cell.
std::string FormatGrid(const Grid& grid, char cEmpty = '.');

// True when every cell holds a digit and no row, column or box holds one twice.
bool IsCompleteSolution(const Grid& grid);
// True when no row, column or box holds a digit twice (empty cells allowed).
bool HasNoRepeats(const Grid& grid);

int CountBlanks(const Grid& grid);

// The 27 units (rows 0..8, columns 9..17, boxes 18..26), the three units of a cell and its 20 peers.
struct Topology {
    std::uint8_t units[27][9];
    std::uint8_t unitsOf[81][3];
    std::uint8_t peers[81][20];
};
const Topology& GetTopology();

}  // namespace solver
