// The puzzle sets of tests/data, each read once: one board a line, optionally followed by a space and its
// count of solutions; lines that are not a board (comments) skipped.
//   hard_puzzles.txt       qqwing's "expert" puzzles (tools/make_puzzles.sh), one solution each
//   famous_hard.txt        well-known hard puzzles from public collections, one solution each
//   minimal17.txt          puzzles with 17 givens, one solution each
//   several_solutions.txt  boards with two or more solutions (tools/make_several_solutions.py)
//   adversarial.txt        boards that cost a search the most, each with its count (0, 1 or 2 for several)
//   climbed.txt            sparse boards, nearly all without a solution, found by hill-climbing on what they
//                          cost this search, each with its count (0, or 2 for several)
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "solver/Grid.h"

struct PuzzleLines {
    std::vector<solver::Grid> boards;
    std::vector<int> counts;  // -1 where the line gives none
};

inline const PuzzleLines& ReadPuzzleLines(const std::string& file) {
    static std::map<std::string, PuzzleLines> sets;
    auto [it, added] = sets.try_emplace(file);
    if (added) {
        std::ifstream in(PELUMO_TEST_DATA_DIR "/" + file);
        std::string line;
        solver::Grid grid;
        while (std::getline(in, line)) {
            if (!solver::ParseGrid(std::string_view(line).substr(0, 81), grid)) continue;
            if (line.size() > 81 && line[81] != ' ') continue;
            it->second.boards.push_back(grid);
            it->second.counts.push_back(line.size() > 82 ? std::stoi(line.substr(82)) : -1);
        }
    }
    return it->second;
}

inline const std::vector<solver::Grid>& PuzzleSet(const std::string& file) {
    return ReadPuzzleLines(file).boards;
}

inline const std::vector<solver::Grid>& HardPuzzles() {
    return PuzzleSet("hard_puzzles.txt");
}

inline solver::Grid GridOf(const char* text) {
    solver::Grid grid{};
    solver::ParseGrid(text, grid);
    return grid;
}
