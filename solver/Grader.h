// Grading by the reasoning a person needs: each grade allows the techniques of the grades below it.
//   1 超簡単  hidden singles (a digit with one place left in a row, column or box)
//   2 簡単    naked singles as well (a cell with one digit left)
//   3 普通    pointing and box-line reduction (a digit locked into a line of a box, or a box of a line)
//   4 むず    naked and hidden pairs and triples
//   5 超むず  none of these finishes it: chains or trial are needed
// Beyond the grades, a rating in tenths on a scale like the known raters' (Logic.h's RatingOf): the hardest
// step of the logical path that takes the easiest step each time, every technique allowed.
#pragma once

#include <atomic>

#include "solver/Grid.h"

namespace solver {

inline constexpr int kMaxGrade = 5;

// The grade 1..5 of a puzzle with exactly one solution; 0 when it has none or several. With pStop, kCancelled
// (Solver.h) once *pStop is seen true while the solutions are counted.
int Grade(const Grid& puzzle, const std::atomic<bool>* pStop = nullptr);

// A rating for a puzzle that no technique finishes: above every technique's.
inline constexpr int kBeyondLogic = 1000;

// The rating in tenths of a puzzle with exactly one solution (the uniqueness techniques allowed);
// kBeyondLogic when the techniques do not finish it, 0 when it has no solution or several. With pStop,
// kCancelled once *pStop is seen true while the solutions are counted.
int Rate(const Grid& puzzle, const std::atomic<bool>* pStop = nullptr);

// Solves with the techniques of grades up to nMaxGrade (1..4) alone. Answers the highest grade that was
// needed, or 0 when they do not finish the puzzle (or it contradicts itself). A puzzle finished this way has
// exactly one solution.
int GradeByLogic(const Grid& puzzle, int nMaxGrade);

}  // namespace solver
