// The search's count to two over puzzles made here, as the game meets them: dealt at each level and random
// minimal puzzles, each timed on its own (wall time); and the heap a million counts hold.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "solver/Dealer.h"
#include "solver/Shuffle.h"
#include "solver/Solver.h"
#include "tests/solver/PuzzleSet.h"

namespace {

// Per thread: the window's benchmarks leave threads of Qt's that allocate now and then.
thread_local long t_allocations = 0;

}  // namespace

// Every allocation of the program counted, so that a benchmark can tell what its calls allocate.
void* operator new(std::size_t size) {
    ++t_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using solver::Grid;

constexpr int kPuzzles = 300;

// The complete grid the i-th puzzle is made from: an expert puzzle's solution, shuffled by seed i.
Grid SolutionGrid(int i) {
    const std::vector<Grid>& puzzles = HardPuzzles();
    Grid solution{};
    solver::Solve(puzzles[static_cast<std::size_t>(i) % puzzles.size()], solution);
    std::mt19937 rng(static_cast<std::uint32_t>(i));
    return solver::Shuffle(solution, rng);
}

// Arguments 0..4: puzzles dealt at that level; 5: random minimal puzzles (every given needed), the givens
// taken away in a drawn order while the puzzle keeps one solution.
const std::vector<Grid>& MadeSet(int kind) {
    static std::vector<Grid> sets[6];
    std::vector<Grid>& set = sets[kind];
    if (set.empty())
        for (int i = 0; i < kPuzzles; ++i) {
            const Grid solution = SolutionGrid(i);
            if (kind < 5) {
                set.push_back(solver::DealUnique(solution, kind, static_cast<std::uint32_t>(i)));
                continue;
            }
            Grid puzzle = solution;
            std::mt19937 rng(static_cast<std::uint32_t>(i));
            int order[solver::kCells];
            solver::RandomOrder(order, solver::kCells, rng);
            for (int c : order) {
                puzzle[c] = 0;
                if (solver::HasSolutionWithout(puzzle, c, solution[c])) puzzle[c] = solution[c];
            }
            set.push_back(puzzle);
        }
    return set;
}

// Each puzzle counted once per iteration and timed on its own; the counters are the median, 99th percentile
// and largest of the puzzles' own medians over the iterations, in microseconds.
void BM_CountMade(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const std::vector<Grid>& puzzles = MadeSet(kind);
    std::vector<std::vector<double>> times(puzzles.size());
    for (auto _ : state)
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(solver::CountSolutions(puzzles[i]));
            times[i].push_back(
                1e6 * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    std::vector<double> medians;
    for (std::vector<double>& each : times) {
        std::nth_element(each.begin(), each.begin() + each.size() / 2, each.end());
        medians.push_back(each[each.size() / 2]);
    }
    std::sort(medians.begin(), medians.end());
    state.counters["median_us"] = medians[medians.size() / 2];
    state.counters["p99_us"] = medians[medians.size() * 99 / 100];
    state.counters["max_us"] = medians.back();
    state.SetLabel(kind < 5 ? "dealt at level " + std::to_string(kind + 1) : std::string("random minimal"));
}
BENCHMARK(BM_CountMade)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A million counts over every set of tests/data and the dealt and minimal puzzles, the counts that restart
// included: the allocations they made (none: a count keeps its state on the stack, so memory stays flat
// however many run).
void BM_MillionCounts(benchmark::State& state) {
    std::vector<Grid> boards;
    for (const char* file :
         {"hard_puzzles.txt", "famous_hard.txt", "minimal17.txt", "several_solutions.txt", "adversarial.txt"})
        for (const Grid& board : PuzzleSet(file)) boards.push_back(board);
    for (int kind = 0; kind < 6; ++kind)
        for (const Grid& board : MadeSet(kind)) boards.push_back(board);
    long counts = 0, allocations = 0;
    for (auto _ : state) {
        const long before = t_allocations;
        for (long i = 0; i < 1'000'000; ++i, ++counts)
            benchmark::DoNotOptimize(
                solver::CountSolutions(boards[static_cast<std::size_t>(i) % boards.size()]));
        allocations += t_allocations - before;
    }
    state.counters["counts"] = static_cast<double>(counts);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_MillionCounts)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
