// Summing up the games played.
#include "play/HistoryFigures.h"

#include <algorithm>

// A first pass counts the entries and gathers their times by kind and level; a second works out
// the best, median and last from those times, leaving the defaults where there are none.
HistoryTable SumUpHistory(const std::vector<SHistoryEntry>& entries) {
    HistoryTable table{};
    for (const SHistoryEntry& entry : entries) {
        // The level indexes a row of five, so one outside 0..4 must not get past here.
        if (entry.nStage == 0 || entry.nLevel < 0 || entry.nLevel > 4) continue;
        CHistoryFigures& figures = table[entry.kind == PuzzleKind::Unique ? 1 : 0][entry.nLevel];
        ++figures.nPlayed;
        if (entry.end != GameEnd::Finished) continue;
        ++figures.nFinished;
        if (!entry.bHelped) figures.times.push_back(entry.nSeconds);
    }
    for (auto& levels : table) {
        for (CHistoryFigures& figures : levels) {
            if (figures.times.empty()) continue;
            const auto best = std::min_element(figures.times.begin(), figures.times.end());
            figures.nBest = *best;
            figures.nBestIndex = static_cast<int>(best - figures.times.begin());
            figures.nLast = figures.times.back();
            // Sorted as a copy: nBestIndex and nLast rely on the order of play.
            std::vector<int> sorted = figures.times;
            std::sort(sorted.begin(), sorted.end());
            const std::size_t middle = sorted.size() / 2;
            // Times 50, 60, 80, 100 give middle 2 and (60 + 80) / 2.0 = 70.
            figures.dMedian = sorted.size() % 2 == 1
                                  ? sorted[middle]
                                  : (static_cast<double>(sorted[middle - 1]) + sorted[middle]) / 2.0;
        }
    }
    return table;
}
