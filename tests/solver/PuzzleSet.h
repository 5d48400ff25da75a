// The hard puzzles of tests/data (made by tools/make_puzzles.sh), read once.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "solver/Grid.h"

inline const std::vector<solver::Grid>& HardPuzzles() {
    static const std::vector<solver::Grid> puzzles = [] {
        std::vector<solver::Grid> out;
        std::ifstream in(PELUMO_TEST_DATA_DIR "/hard_puzzles.txt");
        std::string line;
        solver::Grid grid;
        while (std::getline(in, line))
            if (solver::ParseGrid(line, grid)) out.push_back(grid);
        return out;
    }();
    return puzzles;
}

inline solver::Grid GridOf(const char* text) {
    solver::Grid grid{};
    solver::ParseGrid(text, grid);
    return grid;
}
