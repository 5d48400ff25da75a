// What users feel of the core: checking a board, loading and saving a puzzle, saving the records. The file
// benchmarks count wall time: a save waits for the disk, which costs the player time but no CPU.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "board/RuleChecker.h"
#include "platform/ModulePath.h"
#include "storage/RecordStore.h"

namespace {

class BenchDir {
public:
    BenchDir() {
        char pattern[] = "/tmp/pelumo-bench-XXXXXX";
        m_path = ::mkdtemp(pattern);
    }
    ~BenchDir() { std::filesystem::remove_all(m_path); }
    std::string File(const char* name) const { return m_path + "/" + name; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

CBoard SolvedBoard() {
    CBoard board;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) board.SetDigit(x, y, (3 * (y % 3) + y / 3 + x) % 9 + 1);
    return board;
}

void BM_CheckBoard(benchmark::State& state) {
    CBoard board = SolvedBoard();
    for (auto _ : state) {
        CRuleChecker checker;
        benchmark::DoNotOptimize(checker.CheckBoard(&board));
    }
}
BENCHMARK(BM_CheckBoard);

void BM_PuzzleLoad(benchmark::State& state) {
    BenchDir dir;
    SolvedBoard().SaveToFile(dir.File("p.ini"));
    CBoard board;
    for (auto _ : state) board.LoadFromFile(dir.File("p.ini"));
}
BENCHMARK(BM_PuzzleLoad)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Every value carries a comment, so every write reads the old value first and changes the line.
void BM_PuzzleSave(benchmark::State& state) {
    BenchDir dir;
    CBoard boards[2] = {SolvedBoard(), SolvedBoard()};
    boards[1].SetDigit(0, 0, 0);
    std::string text;
    for (int by = 0; by < 3; ++by)
        for (int bx = 0; bx < 3; ++bx) {
            // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "[" + std::to_string(...).
            text.append("[").append(std::to_string(bx)).append(std::to_string(by)).append("]\n");
            for (int cy = 0; cy < 3; ++cy)
                for (int cx = 0; cx < 3; ++cx)
                    text.append(std::to_string(cx)).append(std::to_string(cy)).append("=0 ; cell\n");
        }
    FILE* f = std::fopen(dir.File("p.ini").c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(boards[i++ & 1].SaveToFile(dir.File("p.ini")));
}
BENCHMARK(BM_PuzzleSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecordsSave(benchmark::State& state) {
    BenchDir dir;
    platform::SetExecutableDirectoryForTesting(dir.Path());
    int n = 0;
    for (auto _ : state) {
        g_records.SetBest(0, 1'000'000 - ++n);  // a better time, so the file is written every time
        benchmark::DoNotOptimize(g_records.Save());
    }
    platform::SetExecutableDirectoryForTesting("");
}
BENCHMARK(BM_RecordsSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
