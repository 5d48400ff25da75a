// Parsing and printing puzzles, and the fixed topology of the 9 x 9 grid.
#include "solver/Grid.h"

namespace solver {

namespace {

// Rows, columns and boxes come from formulas, peers from testing each pair of cells. Other code
// leans on this numbering: RatingOf takes a unit of 18 or more for a box.
Topology MakeTopology() {
    Topology t{};
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            t.units[i][j] = static_cast<std::uint8_t>(i * 9 + j);      // row i
            t.units[9 + i][j] = static_cast<std::uint8_t>(j * 9 + i);  // column i
            // i picks the box and j the cell within it, both counted row by row. For i = 5, j = 7:
            // y = 3 + 2 = 5 and x = 6 + 1 = 7, so the cell is 52.
            const int y = (i / 3) * 3 + j / 3, x = (i % 3) * 3 + j % 3;
            t.units[18 + i][j] = static_cast<std::uint8_t>(y * 9 + x);  // box i
        }
    for (int c = 0; c < 81; ++c) {
        const int y = c / 9, x = c % 9;
        t.unitsOf[c][0] = static_cast<std::uint8_t>(y);
        t.unitsOf[c][1] = static_cast<std::uint8_t>(9 + x);
        t.unitsOf[c][2] = static_cast<std::uint8_t>(18 + (y / 3) * 3 + x / 3);
        int n = 0;
        for (int p = 0; p < 81; ++p) {
            if (p == c) continue;
            const int py = p / 9, px = p % 9;
            // One condition covers all three units, so a cell sharing both row and box is stored
            // once. That gives 8 + 8 + 4 = 20 peers, exactly the array's width.
            if (py == y || px == x || (py / 3 == y / 3 && px / 3 == x / 3))
                t.peers[c][n++] = static_cast<std::uint8_t>(p);
        }
    }
    return t;
}

bool UnitsWithoutRepeats(const Grid& grid, bool bFull) {
    const Topology& t = GetTopology();
    for (const auto& unit : t.units) {
        unsigned seen = 0;
        for (std::uint8_t c : unit) {
            const int d = grid[c];
            if (d == 0) {
                // Blanks must not reach the bit test below, or two of them in a unit would pass
                // for a repeated digit.
                if (bFull) return false;
                continue;
            }
            if (seen & (1u << d)) return false;
            seen |= 1u << d;
        }
    }
    return true;
}

}  // namespace

const Topology& GetTopology() {
    static const Topology topology = MakeTopology();
    return topology;
}

bool ParseGrid(std::string_view text, Grid& grid) {
    if (text.size() != 81) return false;
    // A bad character stops the loop with the cells before it already written, so grid is a whole
    // puzzle only when the answer is true.
    for (int c = 0; c < 81; ++c) {
        const char ch = text[c];
        if (ch == '.' || ch == '0')
            grid[c] = 0;
        else if (ch >= '1' && ch <= '9')
            grid[c] = static_cast<std::uint8_t>(ch - '0');
        else
            return false;
    }
    return true;
}

std::string FormatGrid(const Grid& grid, char cEmpty) {
    std::string text(81, cEmpty);
    for (int c = 0; c < 81; ++c)
        if (grid[c] != 0) text[c] = static_cast<char>('0' + grid[c]);
    return text;
}

bool IsCompleteSolution(const Grid& grid) {
    return UnitsWithoutRepeats(grid, true);
}

bool HasNoRepeats(const Grid& grid) {
    return UnitsWithoutRepeats(grid, false);
}

int CountBlanks(const Grid& grid) {
    int n = 0;
    for (std::uint8_t d : grid) n += d == 0;
    return n;
}

}  // namespace solver
