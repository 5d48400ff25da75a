// pelumo_puzzle: counts, solves, grades and deals puzzles on the command line (see PuzzleCommands.h).
#include <iostream>

#include "platform/ModulePath.h"
#include "tools/PuzzleCommands.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string folder = platform::ExecutableDirectory();
    const int status =
        RunPuzzleCommand(args, std::cin, std::cout, std::cerr, folder.empty() ? "" : folder + "data/");
    return status;
}
