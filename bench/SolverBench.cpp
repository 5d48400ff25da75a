// The solver: counting, solving, grading and a hint's logical step on each puzzle set of tests/data (ours and
// libqqwing's, the solver of GNOME Sudoku, side by side), the editor's verdict, and dealing puzzles with one
// solution at each level. Wall time throughout.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "play/Hint.h"
#include "solver/Dealer.h"
#include "solver/Grader.h"
#include "solver/Logic.h"
#include "solver/Shuffle.h"
#include "solver/Solver.h"
#include "solver/Verdict.h"
#include "tests/solver/PuzzleSet.h"

#ifdef PELUMO_HAVE_QQWING
#include <qqwing.hpp>
#endif

namespace {

using solver::Grid;

struct Set {
    const char* name;
    const char* file;
};
// The last, the boards that hill-climbing found costing the search the most (up to about 1 ms each),
// only for the count: libqqwing takes minutes on one of them.
constexpr Set kSets[] = {
    {"expert", "hard_puzzles.txt"},       {"famous", "famous_hard.txt"},      {"minimal17", "minimal17.txt"},
    {"several", "several_solutions.txt"}, {"adversarial", "adversarial.txt"}, {"climbed", "climbed.txt"},
};

// Per-call times in the unit of scale (1e6: microseconds, 1e3: milliseconds) as counters: the median, the
// 99th percentile and the largest.
void SetCounters(benchmark::State& state, std::vector<double>& times, double scale) {
    std::sort(times.begin(), times.end());
    const std::string unit = scale > 1e3 ? "_us" : "_ms";
    state.counters["median" + unit] = times[times.size() / 2];
    state.counters["p99" + unit] = times[times.size() * 99 / 100];
    state.counters["max" + unit] = times.back();
}

double Since(std::chrono::steady_clock::time_point start, double scale) {
    return scale * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One pass over the whole set per iteration, each puzzle timed on its own: the time is per pass. The counters
// are per puzzle: mean_us over every call, and the median, 99th percentile and largest of the puzzles' own
// medians over the passes, so that a pause of the process on a busy machine does not become a puzzle's time.
template <typename Call>
void OverSet(benchmark::State& state, Call call) {
    const Set& set = kSets[state.range(0)];
    const std::vector<Grid>& puzzles = PuzzleSet(set.file);
    std::vector<std::vector<double>> times(puzzles.size());
    for (auto _ : state)
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            call(puzzles[i]);
            times[i].push_back(Since(start, 1e6));
        }
    std::vector<double> medians;
    double total = 0;
    std::size_t calls = 0;
    for (std::vector<double>& each : times) {
        for (double t : each) total += t;
        calls += each.size();
        std::nth_element(each.begin(), each.begin() + each.size() / 2, each.end());
        medians.push_back(each[each.size() / 2]);
    }
    state.counters["mean_us"] = total / double(calls);
    SetCounters(state, medians, 1e6);
    state.SetLabel(std::string(set.name) + ", " + std::to_string(puzzles.size()) + " puzzles");
}

void SetArgs(benchmark::internal::Benchmark* b) {
    b->DenseRange(0, std::size(kSets) - 2)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_Count(benchmark::State& state) {
    OverSet(state, [](const Grid& p) { benchmark::DoNotOptimize(solver::CountSolutions(p)); });
}
BENCHMARK(BM_Count)->DenseRange(0, std::size(kSets) - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Solve(benchmark::State& state) {
    Grid solution{};
    OverSet(state, [&](const Grid& p) { benchmark::DoNotOptimize(solver::Solve(p, solution)); });
}
BENCHMARK(BM_Solve)->Apply(SetArgs);

void BM_Grade(benchmark::State& state) {
    OverSet(state, [](const Grid& p) { benchmark::DoNotOptimize(solver::Grade(p)); });
}
BENCHMARK(BM_Grade)->Apply(SetArgs);

// The whole logical path of each puzzle, as explain takes it: every step found and carried out until the
// puzzle is solved or no technique applies (the uniqueness techniques where the puzzle has one solution).
void BM_LogicPath(benchmark::State& state) {
    OverSet(state, [](const Grid& p) {
        const bool bUnique = solver::CountSolutions(p) == 1;
        solver::Candidates board(p);
        for (solver::Step step = solver::FindStep(board, solver::kMaxGrade, bUnique);
             step.technique != solver::Technique::None;
             step = solver::FindStep(board, solver::kMaxGrade, bUnique))
            solver::ApplyStep(board, step);
        benchmark::DoNotOptimize(board.IsSolved());
    });
}
BENCHMARK(BM_LogicPath)->Apply(SetArgs);

// The rating of each puzzle (grade --rating): the count of its solutions, then the logical path.
void BM_Rate(benchmark::State& state) {
    OverSet(state, [](const Grid& p) { benchmark::DoNotOptimize(solver::Rate(p)); });
}
BENCHMARK(BM_Rate)->Apply(SetArgs);

// Each step of the logical path of the famous hard puzzles timed on its own, uniqueness allowed: the search
// a hint makes on every board a player meets on the way, the slowest where forcing chains are needed.
void BM_StepOnThePath(benchmark::State& state) {
    std::vector<solver::Candidates> boards;
    for (const Grid& p : PuzzleSet("famous_hard.txt")) {
        solver::Candidates board(p);
        for (solver::Step step = solver::FindStep(board, solver::kMaxGrade, true);
             step.technique != solver::Technique::None;
             step = solver::FindStep(board, solver::kMaxGrade, true)) {
            if (step.technique > solver::Technique::XYWing) boards.push_back(board);
            solver::ApplyStep(board, step);
        }
    }
    std::vector<std::vector<double>> times(boards.size());
    for (auto _ : state)
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(solver::FindStep(boards[i], solver::kMaxGrade, true));
            times[i].push_back(Since(start, 1e6));
        }
    std::vector<double> medians;
    for (std::vector<double>& each : times) {
        std::nth_element(each.begin(), each.begin() + each.size() / 2, each.end());
        medians.push_back(each[each.size() / 2]);
    }
    SetCounters(state, medians, 1e6);
    state.SetLabel(std::to_string(boards.size()) + " boards whose step is beyond XY-Wing");
}
BENCHMARK(BM_StepOnThePath)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each iteration times `hint` on every one of nBoards boards; the counters are OverSet's over the boards' own
// medians (Arg 0: starting boards, Arg 1: where logic stops).
template <class Hint>
void TimeEachBoard(benchmark::State& state, std::size_t nBoards, Hint hint) {
    std::vector<std::vector<double>> times(nBoards);
    for (auto _ : state)
        for (std::size_t i = 0; i < nBoards; ++i) {
            const auto start = std::chrono::steady_clock::now();
            hint(i);
            times[i].push_back(Since(start, 1e6));
        }
    std::vector<double> medians;
    for (std::vector<double>& each : times) {
        std::nth_element(each.begin(), each.begin() + each.size() / 2, each.end());
        medians.push_back(each[each.size() / 2]);
    }
    SetCounters(state, medians, 1e6);
    state.SetLabel(std::string(state.range(0) == 0 ? "starting boards" : "where logic stops") + ", " +
                   std::to_string(nBoards) + " puzzles");
}

// A hint: the easiest logical step of the famous hard puzzles, candidates made from the board included, as
// the game makes them for each hint. Argument 0: on each puzzle's starting board. Argument 1: where logic
// stops on it (or its last step), the slowest kind of hint, as every technique looks and finds nothing.
// Counters as OverSet's: the median, 99th percentile and largest of the puzzles' own medians.
void BM_Hint(benchmark::State& state) {
    const std::vector<Grid>& puzzles = PuzzleSet("famous_hard.txt");
    std::vector<solver::Candidates> boards;
    for (const Grid& p : puzzles) {
        solver::Candidates board(p), last = board;
        if (state.range(0) == 1)
            for (solver::Step step = solver::FindStep(board); step.technique != solver::Technique::None;
                 step = solver::FindStep(board)) {
                last = board;
                solver::ApplyStep(board, step);
            }
        boards.push_back(board.IsSolved() ? last : board);
    }
    TimeEachBoard(state, boards.size(), [&](std::size_t i) {
        const solver::Candidates board(boards[i]);
        benchmark::DoNotOptimize(solver::FindStep(board));
    });
}
BENCHMARK(BM_Hint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The whole hint as the game asks for it on the window's thread (FindHint): the puzzle's solutions counted
// and the one found, the player's digits and marks checked against it, then the step, or where logic stops,
// the cell to reveal. Arguments and counters as BM_Hint's.
void BM_HintInGame(benchmark::State& state) {
    const std::vector<Grid>& puzzles = PuzzleSet("famous_hard.txt");
    std::vector<Grid> boards;
    for (const Grid& p : puzzles) {
        solver::Candidates board(p);
        if (state.range(0) == 1)
            for (solver::Step step = solver::FindStep(board); step.technique != solver::Technique::None;
                 step = solver::FindStep(board))
                solver::ApplyStep(board, step);
        boards.push_back(board.IsSolved() ? p : board.Digits());
    }
    const std::array<std::uint16_t, 81> marks{};
    TimeEachBoard(state, boards.size(), [&](std::size_t i) {
        benchmark::DoNotOptimize(FindHint(puzzles[i], boards[i], marks, 0));
    });
}
BENCHMARK(BM_HintInGame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The hint in create mode, where the board is the puzzle, on every set: the adversarial boards are those that
// cost a count the most, with no solution or with several.
void BM_HintOnPuzzle(benchmark::State& state) {
    const std::array<std::uint16_t, 81> marks{};
    OverSet(state, [&](const Grid& p) { benchmark::DoNotOptimize(FindHint(p, p, marks, 0)); });
}
BENCHMARK(BM_HintOnPuzzle)->Apply(SetArgs);

// The editor's 解を調べる after its rule check: on an empty board, and on the published puzzle with two
// solutions that once took a fifth of a second.
void BM_JudgeSolutions(benchmark::State& state) {
    const Grid puzzle = state.range(0) == 0 ? Grid{} : PuzzleSet("several_solutions.txt").front();
    for (auto _ : state) benchmark::DoNotOptimize(solver::JudgeSolutions(puzzle));
    state.SetLabel(state.range(0) == 0 ? "empty board" : "slow two-solution board");
}
BENCHMARK(BM_JudgeSolutions)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One deal per iteration at the level of the argument (0..4), from the solution of an expert puzzle shuffled
// by the iteration's seed; a fixed number of deals, so that the 99th percentile stands on the same seeds.
void BM_DealUnique(benchmark::State& state) {
    const std::vector<Grid>& puzzles = HardPuzzles();
    std::vector<Grid> grids;
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        Grid solution{};
        solver::Solve(puzzles[seed % puzzles.size()], solution);
        std::mt19937 rng(seed);
        grids.push_back(solver::Shuffle(solution, rng));
    }
    const int level = static_cast<int>(state.range(0));
    std::vector<double> times;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(solver::DealUnique(grids[i], level, static_cast<std::uint32_t>(i)));
        times.push_back(Since(start, 1e3));
        i = (i + 1) % grids.size();
    }
    SetCounters(state, times, 1e3);
}
BENCHMARK(BM_DealUnique)->DenseRange(0, 4)->Iterations(400)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef PELUMO_HAVE_QQWING
void SetQqwing(qqwing::SudokuBoard& board, const Grid& puzzle) {
    int cells[81];
    for (int c = 0; c < 81; ++c) cells[c] = puzzle[c];
    board.setPuzzle(cells);
}

// qqwing stops counting at two as ours does.
void BM_QqwingCount(benchmark::State& state) {
    qqwing::SudokuBoard board;
    OverSet(state, [&](const Grid& p) {
        SetQqwing(board, p);
        benchmark::DoNotOptimize(board.countSolutionsLimited());
    });
}
BENCHMARK(BM_QqwingCount)->Apply(SetArgs);

void BM_QqwingSolve(benchmark::State& state) {
    qqwing::SudokuBoard board;
    OverSet(state, [&](const Grid& p) {
        SetQqwing(board, p);
        benchmark::DoNotOptimize(board.solve());
    });
}
BENCHMARK(BM_QqwingSolve)->Apply(SetArgs);

// qqwing's grading: solve with its history recorded, then its difficulty (four grades).
void BM_QqwingGrade(benchmark::State& state) {
    OverSet(state, [&](const Grid& p) {
        qqwing::SudokuBoard board;
        board.setRecordHistory(true);
        SetQqwing(board, p);
        board.solve();
        benchmark::DoNotOptimize(board.getDifficulty());
    });
}
BENCHMARK(BM_QqwingGrade)->Apply(SetArgs);
#endif

}  // namespace
