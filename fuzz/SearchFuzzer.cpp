// Hunts the boards that cost the search the most: any board (the first 81 bytes, '1'..'9' a given and every
// other byte an empty cell) whose count to two needs more than a bound of branches is reported as a crash.
// The branches a count needed also feed libFuzzer as extra counters, a feature for each quarter of a power
// of two, so that inputs costing more than any before are kept and mutated further.
#include <bit>
#include <cstdint>
#include <cstdio>

#include "FuzzFiles.h"
#include "solver/Solver.h"

namespace {

// The branches a count of two may take, about a millisecond at a tenth to a quarter of a microsecond a
// branch (or a probe's try). The boards of the sets in tests/data need at most 246; twelve minutes of fuzzing
// (four workers of three minutes) found none beyond the bound. Hill-climbing, which keeps every change that
// costs more, finds sparse boards that take more (tests/data/climbed.txt, up to 5,262 branches; 29,673
// before the search probed its root).
constexpr long kMaxBranches = 4000;

__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t g_cost[128];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    solver::Grid board{};
    for (std::size_t c = 0; c < size && c < 81; ++c)
        if (data[c] >= '1' && data[c] <= '9') board[c] = static_cast<std::uint8_t>(data[c] - '0');
    if (!solver::HasNoRepeats(board)) return 0;

    const solver::CountCost cost = solver::CountSolutionsCost(board, 2, kMaxBranches);
    const auto branches = static_cast<unsigned long>(cost.nBranches);
    const int octave = std::bit_width(branches);
    const int quarter = octave >= 3 ? static_cast<int>((branches >> (octave - 3)) & 3) : 0;
    g_cost[(octave * 4 + quarter) & 127] = 1;
    if (cost.nCount == solver::kCancelled) {
        std::fprintf(stderr, "more than %ld branches: %s\n", kMaxBranches, solver::FormatGrid(board).c_str());
        FUZZ_CHECK(cost.nCount != solver::kCancelled);
    }
    return 0;
}
