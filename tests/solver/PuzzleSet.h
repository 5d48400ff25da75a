// The puzzle sets of tests/data, each read once: one board a line, lines that are not a board (comments)
// skipped.
//   hard_puzzles.txt       qqwing's "expert" puzzles (tools/make_puzzles.sh), one solution each
//   famous_hard.txt        well-known hard puzzles from public collections, one solution each
//   minimal17.txt          puzzles with 17 givens, one solution each
//   several_solutions.txt  boards with two or more solutions (tools/make_several_solutions.py)
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "solver/Grid.h"

inline const std::vector<solver::Grid>& PuzzleSet(const std::string& file) {
    static std::map<std::string, std::vector<solver::Grid>> sets;
    auto [it, added] = sets.try_emplace(file);
    if (added) {
        std::ifstream in(PELUMO_TEST_DATA_DIR "/" + file);
        std::string line;
        solver::Grid grid;
        while (std::getline(in, line))
            if (solver::ParseGrid(line, grid)) it->second.push_back(grid);
    }
    return it->second;
}

inline const std::vector<solver::Grid>& HardPuzzles() {
    return PuzzleSet("hard_puzzles.txt");
}

inline solver::Grid GridOf(const char* text) {
    solver::Grid grid{};
    solver::ParseGrid(text, grid);
    return grid;
}
