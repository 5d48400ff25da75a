// pelumo_puzzle: counts, solves, grades and deals puzzles on the command line (see PuzzleCommands.h).
#include <iostream>

#include "platform/ModulePath.h"
#include "tools/PuzzleCommands.h"
#include "tools/PuzzleLines.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Read through a buffer that tells a failed read from the end of the input.
    CInputBuffer inputBuffer(0);
    std::istream input(&inputBuffer);
    const std::string folder = platform::ExecutableDirectory();
    const int status =
        RunPuzzleCommand(args, input, std::cout, std::cerr, folder.empty() ? "" : folder + "data/");
    return status;
}
