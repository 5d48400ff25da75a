// What the 成績 dialog shows of the games played: by kind of puzzle and level, how many were played and
// finished, and the times of the finished ones with the best, the median and the last.
#pragma once

#include <array>
#include <vector>

#include "storage/GameHistory.h"

struct CHistoryFigures {
    int nPlayed = 0;    // finished and stopped
    int nFinished = 0;  // with or without hints
    // The seconds of the games finished without a hint, in the order played: a game helped along is no time,
    // as it sets no best time either.
    std::vector<int> times;
    int nBest = 0;        // 0: no time yet
    int nBestIndex = -1;  // the first game in `times` that made the best time
    double dMedian = 0.0;
    int nLast = 0;
};

// By kind (PuzzleKind 0, 1) and level (0..4). Puzzles made in the editor are no level's and are left out.
using HistoryTable = std::array<std::array<CHistoryFigures, 5>, 2>;
HistoryTable SumUpHistory(const std::vector<SHistoryEntry>& entries);
