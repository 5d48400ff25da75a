// The commands of pelumo_puzzle, for scripts and tests: count, solve, grade and deal puzzles.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Runs one command line (without the program name). Puzzles come from in, one per line of at most 4096 bytes;
// answers go to out, one line each; problems go to err, naming the line or file, and make the result 2 while
// the other lines are still answered (a longer line is skipped without being held whole). The stage folder
// is `dataDir` unless --data names another; a stage that is no complete and valid grid is refused. Answers 0,
// 2, or 1 when out could not be written (checked after every answer and at the final flush).
int RunPuzzleCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err, const std::string& dataDir);
