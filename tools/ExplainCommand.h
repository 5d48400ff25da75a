// pelumo_puzzle explain: each puzzle's logical path, the way the game's hints would take it.
#pragma once

#include <iosfwd>
#include <string>

#include "solver/Logic.h"

// One step as a line: the technique, its digits, the cells it rests on, then what it does
// ("NakedPair 37 r1c2 r1c5 => r1c1-3 r1c1-7", "HiddenSingle 4 r2c8 => r2c8=4").
std::string FormatStep(const solver::Step& step);

// For each puzzle on in (one a line, as the other commands read them): its steps, one a line, from its start
// until it is solved or no technique applies; then, when it stops short, why ("stuck: more than one
// solution", "stuck: no solution" or "stuck: beyond these techniques"); then "grade N" (Grader.h, 0 without
// exactly one solution) and an empty line. Lines that are no puzzle are named on err and make the result 2.
int ExplainPuzzles(std::istream& in, std::ostream& out, std::ostream& err);
