// pelumo_puzzle explain: each puzzle's logical path, the way the game's hints would take it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "solver/Logic.h"

// A chain's links as text: each node as "(5)r1c2" (a group "(5)r1c12" or "(5)r12c3"), "=" before a node a
// strong link leads to, "-" before one a weak link leads to; links that do not go on from the one before
// start a new part after " ; " ("(5)r1c2=(5)r1c8-(5)r4c8=(5)r4c3").
std::string FormatChain(const std::vector<solver::ChainLink>& links);

// A rating in tenths as "7.2", or "beyond" (solver::kBeyondLogic).
std::string FormatRating(int nRating);

// One step as a line: the technique, its digits, the cells it rests on, then what it does
// ("NakedPair 37 r1c2 r1c5 => r1c1-3 r1c1-7", "HiddenSingle 4 r2c8 => r2c8=4"), and for a chain " ; " and
// its links (FormatChain).
std::string FormatStep(const solver::Step& step);

// For each puzzle on in (one a line, as the other commands read them): its steps, one a line, from its start
// until it is solved or no technique applies; then, when it stops short, why ("stuck: more than one
// solution", "stuck: no solution" or "stuck: beyond these techniques"); then "grade N" (Grader.h, 0 without
// exactly one solution), with one solution followed by " rating R" (FormatRating), and an empty line. The
// uniqueness techniques are used on puzzles with one solution. Lines that are no puzzle are named on err and
// make the result 2.
int ExplainPuzzles(std::istream& in, std::ostream& out, std::ostream& err);
