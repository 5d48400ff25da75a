// The commands of pelumo_puzzle, for scripts and tests: count, solve, grade and deal puzzles.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Runs one command line (without the program name). Puzzles come from in, one per line; answers go to out,
// one line each; problems go to err, naming the line or file, and make the result 2 while the other lines are
// still answered. The stage folder is `dataDir` unless --data names another. Answers 0 or 2.
int RunPuzzleCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err, const std::string& dataDir);
