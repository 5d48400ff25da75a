// What users feel of the game thread: how soon a typed digit is checked, what an idle game costs, and the
// write of a kept game, alone and as its keeper does it.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <thread>

#include "game/GameThread.h"
#include "platform/ModulePath.h"
#include "play/GameKeeper.h"
#include "storage/SavedGame.h"

namespace {

CBoard SolvedBoard() {
    CBoard board;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) board.SetDigit(x, y, (3 * (y % 3) + y / 3 + x) % 9 + 1);
    return board;
}

// Starts a game and waits until it is dealt and idle.
void StartIdleGame(CGameThread& game, CBoard& board) {
    board = SolvedBoard();
    game.SetBoard(&board);
    game.SetLevel(4);
    game.Start();
    std::atomic<bool> idle{false};
    game.PostTask([&] { idle = true; });
    while (!idle.load()) std::this_thread::yield();
}

void BM_MarkChangedToCheck(benchmark::State& state) {
    CBoard board;
    CGameThread game;
    StartIdleGame(game, board);
    for (auto _ : state) {
        game.MarkChanged();
        while (game.m_bChanged.load() != 0) {
        }
    }
    game.RequestStop();
}
BENCHMARK(BM_MarkChangedToCheck)->Unit(benchmark::kMicrosecond)->UseRealTime();

double ProcessCpuSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The benchmark's own thread sleeps, so the process's CPU time is the game thread's.
void BM_GameIdleCpu(benchmark::State& state) {
    CBoard board;
    CGameThread game;
    StartIdleGame(game, board);
    double share = 0.0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;
        share = (ProcessCpuSeconds() - cpuBefore) / wall.count();
    }
    state.counters["cpu_share"] = share;
    game.RequestStop();
}
BENCHMARK(BM_GameIdleCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The write of a kept game as the keeper's thread does it: the whole file in one replacement, synced.
void BM_GameAutosave(benchmark::State& state) {
    char folder[] = "/tmp/pelumo-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return state.SkipWithError("mkdtemp");
    const std::string path = std::string(folder) + "/SavedGame.ini";
    CGameState game;
    for (int i = 0; i < 81; ++i) {
        if (i % 3 == 0) {
            game.givens[i] = static_cast<std::uint8_t>(1 + i % 9);
        } else {
            game.digits[i] = static_cast<std::uint8_t>(i % 10);
            game.marks[i] = static_cast<std::uint16_t>(i * 37 % 512);
        }
    }
    for (auto _ : state) {
        ++game.dwElapsedMs;
        platform::FileError error = platform::FileError::None;
        if (!WriteGameFile(path, GameFileKind::Game, game, error)) return state.SkipWithError("write");
    }
    std::remove(path.c_str());
    ::rmdir(folder);
}
BENCHMARK(BM_GameAutosave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A keep written through the keeper: at a path fixed when it opened (0), or at the place asked again before
// each write, beside the executable here (1), as the game's keepers do.
void BM_KeeperWrite(benchmark::State& state) {
    char folder[] = "/tmp/pelumo-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return state.SkipWithError("mkdtemp");
    platform::SetExecutableDirectoryForTesting(folder);
    {
        const auto delay = std::chrono::hours(1);
        const std::unique_ptr<CGameKeeper> keeper =
            state.range(0) == 0
                ? std::make_unique<CGameKeeper>(GameFilePath(GameFileKind::Game), GameFileKind::Game, delay)
                : std::make_unique<CGameKeeper>(
                      CGameKeeper::Locator([] { return PlaceGameFile(GameFileKind::Game); }),
                      GameFileKind::Game, delay);
        CGameState game;
        game.givens[0] = 5;
        for (auto _ : state) {
            ++game.dwElapsedMs;
            keeper->Keep(game);
            keeper->Flush();
        }
        if (keeper->HasFailed()) state.SkipWithError("write");
    }
    std::remove(GameFilePath(GameFileKind::Game).c_str());
    platform::SetExecutableDirectoryForTesting("");
    ::rmdir(folder);
}
BENCHMARK(BM_KeeperWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
