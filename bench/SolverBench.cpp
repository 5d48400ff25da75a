// The solver: counting solutions on hard puzzles (ours and libqqwing's, the solver of GNOME Sudoku, side by
// side), grading them, and dealing puzzles with one solution at each level.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "solver/Dealer.h"
#include "solver/Grader.h"
#include "solver/Shuffle.h"
#include "solver/Solver.h"
#include "solver/Verdict.h"

#ifdef PELUMO_HAVE_QQWING
#include <qqwing.hpp>
#endif

namespace {

using solver::Grid;

const std::vector<Grid>& Puzzles() {
    static const std::vector<Grid> puzzles = [] {
        std::vector<Grid> out;
        std::ifstream in(PELUMO_TEST_DATA_DIR "/hard_puzzles.txt");
        std::string line;
        Grid grid;
        while (std::getline(in, line))
            if (solver::ParseGrid(line, grid)) out.push_back(grid);
        return out;
    }();
    return puzzles;
}

double ThreadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

// The puzzles of the set ordered by the time our count takes on each: one count per puzzle per pass through
// the set (so no puzzle is timed warm), the median of nine passes, in processor time of this thread, which
// other programs on the machine disturb less than wall time.
const std::vector<Grid>& PuzzlesBySpeed() {
    static const std::vector<Grid> sorted = [] {
        const std::vector<Grid>& puzzles = Puzzles();
        std::vector<std::vector<double>> times(puzzles.size());
        for (int pass = 0; pass < 9; ++pass)
            for (std::size_t i = 0; i < puzzles.size(); ++i) {
                const double start = ThreadSeconds();
                benchmark::DoNotOptimize(solver::CountSolutions(puzzles[i]));
                times[i].push_back(ThreadSeconds() - start);
            }
        std::vector<std::pair<double, std::size_t>> timed;
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            std::nth_element(times[i].begin(), times[i].begin() + 4, times[i].end());
            timed.emplace_back(times[i][4], i);
        }
        std::sort(timed.begin(), timed.end());
        std::vector<Grid> out;
        for (const auto& entry : timed) out.push_back(puzzles[entry.second]);
        return out;
    }();
    return sorted;
}

const Grid& MedianPuzzle() {
    return PuzzlesBySpeed()[PuzzlesBySpeed().size() / 2];
}

const Grid& WorstPuzzle() {
    return PuzzlesBySpeed().back();
}

// Time is the mean per puzzle; the counters give the median and the largest single count, in wall time.
void BM_CountHardSet(benchmark::State& state) {
    const std::vector<Grid>& puzzles = Puzzles();
    std::vector<double> times;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(solver::CountSolutions(puzzles[i]));
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        i = (i + 1) % puzzles.size();
    }
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["max_us"] = times.back();
    state.SetLabel("per puzzle, " + std::to_string(puzzles.size()) + " puzzles");
}
BENCHMARK(BM_CountHardSet)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

void BM_CountMedianPuzzle(benchmark::State& state) {
    const Grid& puzzle = MedianPuzzle();
    for (auto _ : state) benchmark::DoNotOptimize(solver::CountSolutions(puzzle));
    state.SetLabel(solver::FormatGrid(puzzle));
}
BENCHMARK(BM_CountMedianPuzzle)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

void BM_CountWorstPuzzle(benchmark::State& state) {
    const Grid& puzzle = WorstPuzzle();
    for (auto _ : state) benchmark::DoNotOptimize(solver::CountSolutions(puzzle));
    state.SetLabel(solver::FormatGrid(puzzle));
}
BENCHMARK(BM_CountWorstPuzzle)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

void BM_GradeHardSet(benchmark::State& state) {
    const std::vector<Grid>& puzzles = Puzzles();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver::Grade(puzzles[i]));
        i = (i + 1) % puzzles.size();
    }
}
BENCHMARK(BM_GradeHardSet)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

// One deal per iteration, from a grid shuffled by the iteration's seed, at the level of the argument (0..4).
void BM_DealUnique(benchmark::State& state) {
    Grid solution{};
    solver::Solve(Puzzles().front(), solution);
    std::uint32_t seed = 0;
    for (auto _ : state) {
        std::mt19937 rng(seed);
        const Grid grid = solver::Shuffle(solution, rng);
        benchmark::DoNotOptimize(solver::DealUnique(grid, static_cast<int>(state.range(0)), seed++));
    }
}
BENCHMARK(BM_DealUnique)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// The editor's 解を調べる after its rule check: on an empty board, and on the hardest puzzle of the set.
void BM_JudgeSolutions(benchmark::State& state) {
    const Grid puzzle = state.range(0) == 0 ? Grid{} : WorstPuzzle();
    for (auto _ : state) benchmark::DoNotOptimize(solver::JudgeSolutions(puzzle));
    state.SetLabel(state.range(0) == 0 ? "empty board" : "worst puzzle");
}
BENCHMARK(BM_JudgeSolutions)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

#ifdef PELUMO_HAVE_QQWING
int QqwingCount(qqwing::SudokuBoard& board, const Grid& puzzle) {
    int cells[81];
    for (int c = 0; c < 81; ++c) cells[c] = puzzle[c];
    board.setPuzzle(cells);
    return board.countSolutionsLimited();
}

void BM_QqwingCountHardSet(benchmark::State& state) {
    const std::vector<Grid>& puzzles = Puzzles();
    qqwing::SudokuBoard board;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QqwingCount(board, puzzles[i]));
        i = (i + 1) % puzzles.size();
    }
    state.SetLabel("per puzzle, " + std::to_string(puzzles.size()) + " puzzles");
}
BENCHMARK(BM_QqwingCountHardSet)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

void BM_QqwingCountMedianPuzzle(benchmark::State& state) {
    qqwing::SudokuBoard board;
    for (auto _ : state) benchmark::DoNotOptimize(QqwingCount(board, MedianPuzzle()));
}
BENCHMARK(BM_QqwingCountMedianPuzzle)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

void BM_QqwingCountWorstPuzzle(benchmark::State& state) {
    qqwing::SudokuBoard board;
    for (auto _ : state) benchmark::DoNotOptimize(QqwingCount(board, WorstPuzzle()));
}
BENCHMARK(BM_QqwingCountWorstPuzzle)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

// qqwing's grading: solve with its history recorded, then its difficulty (four grades).
void BM_QqwingGradeHardSet(benchmark::State& state) {
    const std::vector<Grid>& puzzles = Puzzles();
    std::size_t i = 0;
    for (auto _ : state) {
        qqwing::SudokuBoard board;
        board.setRecordHistory(true);
        int cells[81];
        for (int c = 0; c < 81; ++c) cells[c] = puzzles[i][c];
        board.setPuzzle(cells);
        board.solve();
        benchmark::DoNotOptimize(board.getDifficulty());
        i = (i + 1) % puzzles.size();
    }
}
BENCHMARK(BM_QqwingGradeHardSet)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
#endif

}  // namespace
