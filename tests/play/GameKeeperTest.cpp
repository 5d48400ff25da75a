// The keeper of the game's file: writes after its delay off the caller's thread, at once when asked, all that
// waits at a flush, nothing after Forget, and never makes its caller wait for a slow disk; and a game killed
// after the delay comes back from its file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "PlayFixture.h"
#include "TestFiles.h"
#include "platform/FileReplace.h"
#include "play/GameKeeper.h"
#include "play/MidEnd.h"
#include "support/FakeOwner.h"
#include "support/SlowSyncs.h"
#include "support/Waits.h"

namespace {

CGameState GameWithDigit(int nDigit) {
    CGameState state;
    state.givens[0] = 5;
    state.digits[1] = static_cast<std::uint8_t>(nDigit);
    return state;
}

CGameState ReadBack(const std::string& path) {
    CGameState state;
    platform::FileError error = platform::FileError::None;
    EXPECT_EQ(ReadGameFile(path, GameFileKind::Game, state, error), GameFileRead::Ok);
    return state;
}

TEST(GameKeeper, ChangesReachTheFileAfterTheDelayAndTheLastOneWins) {
    TempDir dir;
    const std::string path = dir.File("SavedGame.ini");
    CGameKeeper keeper(path, GameFileKind::Game, std::chrono::milliseconds(50));
    keeper.Keep(GameWithDigit(1));
    keeper.Keep(GameWithDigit(2));  // before the first was written: only the newer goes
    ASSERT_TRUE(Eventually([&] { return keeper.GetWriteCount() == 1; }));
    EXPECT_EQ(ReadBack(path), GameWithDigit(2));

    keeper.Keep(GameWithDigit(3), true);
    ASSERT_TRUE(Eventually([&] { return keeper.GetWriteCount() == 2; }));
    EXPECT_EQ(ReadBack(path), GameWithDigit(3));
    EXPECT_FALSE(keeper.HasFailed());

    keeper.Forget();
    ASSERT_TRUE(Eventually([&] { return !keeper.IsForgetting(); }));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(GameKeeper, FlushWritesWhatWaitsBeforeItReturns) {
    TempDir dir;
    const std::string path = dir.File("SavedGame.ini");
    {
        CGameKeeper keeper(path, GameFileKind::Game, std::chrono::hours(1));
        keeper.Keep(GameWithDigit(7));
        EXPECT_FALSE(std::filesystem::exists(path));
        keeper.Flush();
        EXPECT_EQ(ReadBack(path), GameWithDigit(7));
        keeper.Keep(GameWithDigit(8));
    }  // the end of the keeper writes too
    EXPECT_EQ(ReadBack(path), GameWithDigit(8));
}

TEST(GameKeeper, AFailedWriteIsToldAndTriedAgain) {
    TempDir dir;
    const std::string blocked = dir.File("folder");
    std::filesystem::create_directory(blocked);
    const std::string path = blocked + "/SavedGame.ini";
    CGameKeeper keeper(path, GameFileKind::Game, std::chrono::milliseconds(20));
    std::filesystem::create_directory(path);  // a folder where the file goes: no write can succeed
    keeper.Keep(GameWithDigit(4), true);
    ASSERT_TRUE(Eventually([&] { return keeper.HasFailed(); }));
    platform::FileError error = platform::FileError::None;
    EXPECT_TRUE(keeper.TakeUntoldFailure(error));
    EXPECT_EQ(error, platform::FileError::NotRegular);
    keeper.Keep(GameWithDigit(5), true);
    ASSERT_TRUE(Eventually([&] { return keeper.GetWriteCount() >= 2; }));
    EXPECT_FALSE(keeper.TakeUntoldFailure(error));  // told once for the whole run of failures
    std::filesystem::remove(path);
    ASSERT_TRUE(Eventually([&] { return !keeper.HasFailed(); }));  // the same state, written on the next try
    EXPECT_EQ(ReadBack(path), GameWithDigit(5));
    EXPECT_FALSE(keeper.TakeUntoldFailure(error));

    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // a new run of failures is told again
    keeper.Keep(GameWithDigit(6), true);
    ASSERT_TRUE(Eventually([&] { return keeper.HasFailed(); }));
    EXPECT_TRUE(keeper.TakeUntoldFailure(error));
}

class KeepFailure : public PlayFixture {};

// The window hears of a game that cannot be kept once, with the file's path and the reason.
TEST_F(KeepFailure, TheMidEndNamesTheFileAndTheReasonOnce) {
    const std::string path = m_dir.File("SavedGame.ini");
    CGameKeeper keeper(path, GameFileKind::Game, std::chrono::hours(1));
    m_play.SetKeepers(&keeper, nullptr);
    m_play.EnterPlay();
    ASSERT_EQ(m_play.StartGame(0, 2, DealOptions{}), StartResult::Started);
    ASSERT_TRUE(WaitForDeal());
    std::filesystem::create_directory(path);
    EXPECT_FALSE(m_play.TakeKeepFailure());
    m_play.KeepNow();
    ASSERT_TRUE(Eventually([&] { return keeper.HasFailed(); }));
    const std::optional<CKeepFailure> failure = m_play.TakeKeepFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->strPath, path);
    EXPECT_EQ(failure->error, platform::FileError::NotRegular);
    EXPECT_FALSE(m_play.TakeKeepFailure());
    m_play.StopGame({});
}

// 止める, 始める and a completion forget the kept game on the window's thread while the keeper may be in
// the middle of a write: the removal is the keeper's to do once the write is over, and the caller goes on.
TEST(GameKeeper, ForgetReturnsWhileAWriteWaitsForTheDiskAndRemovesTheFileAfterIt) {
    TempDir dir;
    const std::string path = dir.File("SavedGame.ini");
    CGameKeeper keeper(path, GameFileKind::Game, std::chrono::hours(1));
    SlowSyncs disk;
    keeper.Keep(GameWithDigit(1), true);
    ASSERT_TRUE(disk.WaitForASync());
    // On a thread of its own, so that a Forget that waits for the disk fails the test instead of hanging it.
    std::atomic<bool> bReturned{false};
    std::thread window([&] {
        keeper.Forget();
        bReturned = true;
    });
    EXPECT_TRUE(Eventually([&] { return bReturned.load(); }));
    EXPECT_TRUE(disk.IsHeld());  // Forget came back while the write still waited for its sync
    EXPECT_TRUE(keeper.IsForgetting());
    disk.Open();
    window.join();
    ASSERT_TRUE(Eventually([&] { return !keeper.IsForgetting(); }));
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(keeper.GetWriteCount(), 1);
}

// A new game's first state, kept after the Forget of the old one, is written after the removal, not lost
// to it.
TEST(GameKeeper, AStateKeptAfterAForgetOutlivesTheRemoval) {
    TempDir dir;
    const std::string path = dir.File("SavedGame.ini");
    CGameKeeper keeper(path, GameFileKind::Game, std::chrono::hours(1));
    {
        SlowSyncs disk;
        keeper.Keep(GameWithDigit(1), true);
        ASSERT_TRUE(disk.WaitForASync());
        keeper.Forget();
        keeper.Keep(GameWithDigit(2), true);
        EXPECT_TRUE(disk.IsHeld());
    }
    ASSERT_TRUE(Eventually([&] { return keeper.GetWriteCount() == 2 && !keeper.IsForgetting(); }));
    EXPECT_EQ(ReadBack(path), GameWithDigit(2));
}

class NoWaitForTheDisk : public PlayFixture {};

// The mid-end's callers on the window's thread: 始める and 止める while the kept game's write hangs on a
// sync.
TEST_F(NoWaitForTheDisk, StartingAndStoppingAGameGoOnWhileTheKeepersWriteWaits) {
    const std::string path = m_dir.File("SavedGame.ini");
    CGameKeeper keeper(path, GameFileKind::Game, std::chrono::hours(1));
    m_play.SetKeepers(&keeper, nullptr);
    m_play.EnterPlay();
    ASSERT_EQ(m_play.StartGame(0, 2, DealOptions{}), StartResult::Started);
    ASSERT_TRUE(WaitForDeal());
    SlowSyncs disk;
    m_play.KeepNow();
    ASSERT_TRUE(disk.WaitForASync());

    m_play.StopGame({});
    EXPECT_TRUE(disk.IsHeld());
    ASSERT_EQ(m_play.StartGame(1, 2, DealOptions{}), StartResult::Started);
    EXPECT_TRUE(disk.IsHeld());
    ASSERT_TRUE(WaitForDeal());
    m_play.StopGame({});
    EXPECT_TRUE(disk.IsHeld());

    disk.Open();
    ASSERT_TRUE(Eventually([&] { return !keeper.IsForgetting(); }));
    EXPECT_FALSE(FileExists(path));
}

// A game played in a child that is killed once its moves have had the keeper's delay: the file holds them,
// and a new mid-end plays the game on from there.
TEST(GameKeeper, AGameKilledAfterTheDelayComesBackFromItsFile) {
    TempDir dir;
    const std::string path = dir.File("SavedGame.ini");
    const CBoard solution = BoardFromText(kSolvedRows);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        FakeOwner owner;
        CBoard board, bank[10];
        for (CBoard& stage : bank) stage = solution;
        CGameThread game;
        game.SetOwnerWnd(&owner);
        int nMode = kPlayMode;
        CGameKeeper keeper(path, GameFileKind::Game, std::chrono::milliseconds(30));
        CMidEnd play(board, bank, game, nMode);
        play.SetKeepers(&keeper, nullptr);
        play.StartGame(4, 2, DealOptions{});
        if (!Eventually([&] { return play.IsRunning(); })) ::_exit(2);
        std::atomic<bool> dealt{false};
        game.PostTask([&] { dealt = true; });  // runs at the first Poll, once the deal is done
        if (!Eventually([&] { return dealt.load(); })) ::_exit(2);
        for (int i = 0; i < 81; ++i) {
            if (play.GetView().cells[i].bGiven) continue;
            play.MoveCursorTo(i % 9, i / 9);
            play.Perform(Action::Digit, 9);  // the last blank cell gets a 9
        }
        const int writes = keeper.GetWriteCount();
        if (!Eventually([&] { return keeper.GetWriteCount() > writes; })) ::_exit(3);
        const char ready = 'k';
        [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &ready, 1);
        for (;;) ::pause();  // until killed
    }
    ::close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    ::close(pipeFds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const CGameState kept = ReadBack(path);
    EXPECT_EQ(kept.nStage, 4);
    EXPECT_EQ(kept.nLevel, 2);
    int nines = 0;
    for (int i = 0; i < 81; ++i) {
        if (kept.givens[i] != 0) {
            EXPECT_EQ(kept.givens[i], solution.GetDigit(i % 9, i / 9));
        } else {
            nines += kept.digits[i] == 9;
        }
    }
    EXPECT_GE(nines, 1);
}

}  // namespace

namespace {

class KeptAtExit : public PlayFixture {};

// At exit the game goes to its file, then its thread ends: the half-second tick that comes while the window
// waits for that end must not take the ended thread for a completed game and forget the file.
TEST_F(KeptAtExit, ATickAfterTheExitKeepsTheGamesFile) {
    const std::string path = m_dir.File("SavedGame.ini");
    CGameKeeper keeper(path, GameFileKind::Game, std::chrono::hours(1));
    m_play.SetKeepers(&keeper, nullptr);
    m_play.EnterPlay();
    ASSERT_EQ(m_play.StartGame(0, 2, DealOptions{}), StartResult::Started);
    ASSERT_TRUE(WaitForDeal());
    m_play.KeepForExit();
    ASSERT_TRUE(FileExists(path));
    m_game.RequestStop();
    ASSERT_TRUE(Eventually([&] { return !m_game.IsBusy(); }));
    m_play.OnTick();
    EXPECT_TRUE(FileExists(path));
}

}  // namespace
