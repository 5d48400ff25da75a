// What the editor says of a puzzle: whether it has no solution, several, or one, and then how hard it is.
#pragma once

#include <string>

#include "solver/Grid.h"

namespace solver {

inline constexpr const char* kRepeatedDigits = "数字が重なっています";
inline constexpr const char* kNoSolution = "解はありません";
inline constexpr const char* kManySolutions = "解が複数あります";

// kNoSolution, kManySolutions, or "解は一つです（難易度: 普通）" with the grade's name. A puzzle whose digits
// repeat has no solution.
std::string DescribeSolutions(const Grid& puzzle);

}  // namespace solver
