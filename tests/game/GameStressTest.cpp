// Thousands of games in varied, seeded interleavings of start, typing, stop, completion, boxes and teardown.
#include <gtest/gtest.h>

#include <random>

#include "TestFiles.h"
#include "game/GameThread.h"
#include "storage/RecordStore.h"
#include "support/FakeOwner.h"
#include "support/FakeTime.h"
#include "support/Waits.h"

namespace {

// Stops the game as the Stop button does, answering the boxes it shows meanwhile; false after five seconds.
bool StopServingBoxes(CGameThread& game, FakeOwner& owner) {
    game.RequestStop();
    return Eventually([&] { return game.WaitForEnd(std::chrono::milliseconds(1)); },
                      [&] { owner.CloseOldest(); });
}

TEST(GameStress, ManyGamesInVariedInterleavingsEndCleanly) {
    FakeClock clock;
    const CBoard solution = BoardFromText(kSolvedRows);
    std::mt19937 random(4711);
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(20);  // well inside CTest's 60 s
    int rounds = 0, completions = 0;
    for (; rounds < 2000 && std::chrono::steady_clock::now() < deadline; ++rounds) {
        FakeOwner owner;
        owner.SetAutoClose(chance(50));
        CBoard board = solution;
        auto game = std::make_unique<CGameThread>();
        game->SetOwnerWnd(&owner);
        game->SetBoard(&board);
        game->SetLevel(static_cast<int>(random() % 5));
        ASSERT_EQ(game->Start(), 0);
        if (chance(50)) {
            ASSERT_TRUE(Eventually([&] { return game->IsRunning() || !game->IsBusy(); }));
        }
        // Typing: random digits into random cells, some of them the right ones.
        const int keys = static_cast<int>(random() % 6);
        for (int k = 0; k < keys; ++k) {
            {
                auto lock = game->LockBoard();
                const int x = static_cast<int>(random() % 9), y = static_cast<int>(random() % 9);
                board.SetDigit(x, y, chance(50) ? solution.GetDigit(x, y) : static_cast<int>(random() % 10));
            }
            game->MarkChanged();
        }
        if (chance(40)) {  // complete the board
            {
                auto lock = game->LockBoard();
                board = solution;
            }
            game->MarkChanged();
            ++completions;
        }
        switch (random() % 4) {
            case 0:  // Stop, as the button does
                ASSERT_TRUE(StopServingBoxes(*game, owner)) << "round " << rounds;
                break;
            case 1:  // the window goes while anything may be under way
                game.reset();
                break;
            case 2:  // a box is answered late, then the window goes
                owner.CloseOldest();
                game.reset();
                break;
            default: {  // a second Start is refused while the first thread is busy, and only then
                // Busy only ever turns false before Start, so a game over before the call must start again.
                const bool bOverBefore = !game->IsBusy();
                const int nStarted = game->Start();
                if (bOverBefore) {
                    EXPECT_EQ(nStarted, 0) << "round " << rounds;
                }
                if (nStarted == 0) {
                    EXPECT_EQ(owner.Oldest(), nullptr) << "round " << rounds;  // its boxes were all answered
                }
                EXPECT_LE(CWorkerThread::GetLiveThreadCount(), 1) << "round " << rounds;
                ASSERT_TRUE(StopServingBoxes(*game, owner)) << "round " << rounds;
            }
        }
        game.reset();
        // The game's thread ended with it: nothing of this round can touch the next.
        ASSERT_EQ(CWorkerThread::GetLiveThreadCount(), 0) << "round " << rounds;
    }
    g_records.SetDefaults();
    EXPECT_GE(rounds, 200);
    RecordProperty("rounds", rounds);
    RecordProperty("completions", completions);
}

}  // namespace
