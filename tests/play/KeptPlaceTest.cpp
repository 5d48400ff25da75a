// Where the game and the draft are kept, and whether their files are behind: where the game's folder cannot
// be written, or stops being writable during play, they go where "Setting.ini" goes (the player's data
// folder) and the next start finds the newest there; and a file whose write failed or waits past its time
// is behind, so that the window can show it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "PlayFixture.h"
#include "TestFiles.h"
#include "platform/ModulePath.h"
#include "play/GameKeeper.h"
#include "support/SlowSyncs.h"

namespace {

CGameState GameWithDigit(int nDigit) {
    CGameState state;
    state.givens[0] = 5;
    state.digits[1] = static_cast<std::uint8_t>(nDigit);
    return state;
}

struct PlaceRow {
    const char* name;
    GameFileKind kind;
    bool bTurnsReadOnly;  // during play, after a first keep beside the executable; otherwise from the start
};

void PrintTo(const PlaceRow& row, std::ostream* os) {
    *os << row.name;
}

class KeptPlace : public PlayFixture, public ::testing::WithParamInterface<PlaceRow> {};

// Root writes in any folder whatever its mode: the player is nobody then, in a child.
TEST_P(KeptPlace, FollowsTheRecordsToTheDataFolderWhereTheNextStartFindsTheNewest) {
    const PlaceRow& row = GetParam();
    const bool bGame = row.kind == GameFileKind::Game;
    const std::string name = bGame ? "SavedGame.ini" : "Draft.ini";
    const std::string bin = m_dir.File("bin"), data = m_dir.File("data");
    ::chmod(m_dir.Path().c_str(), 0755);
    for (const std::string& folder : {bin, data}) {
        std::filesystem::create_directory(folder);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
        }
    }
    const std::string beside = bin + "/" + name, own = data + "/pelumo/" + name;
    const int status = InChild([&] {
        if (::geteuid() == 0 && !BecomeNobody()) return 10;
        platform::SetExecutableDirectoryForTesting(bin);
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        if (!row.bTurnsReadOnly && ::chmod(bin.c_str(), 0555) != 0) return 11;
        {
            // As the mid-end opens its keepers.
            CGameKeeper keeper([kind = row.kind] { return PlaceGameFile(kind); }, row.kind,
                               std::chrono::hours(1));
            keeper.Keep(GameWithDigit(1), true);
            keeper.Flush();
            if (keeper.HasFailed()) return 12;
            if (row.bTurnsReadOnly) {
                if (keeper.GetPath() != beside || !FileExists(beside)) return 13;
                if (::chmod(bin.c_str(), 0555) != 0) return 14;
            }
            keeper.Keep(GameWithDigit(2), true);
            keeper.Flush();
            if (keeper.HasFailed() || keeper.GetPath() != own) return 15;
        }
        // The next start: the mid-end's keepers look where the records go, and find the newest game.
        CMidEnd next(m_board, m_stageBank, m_game, m_nMode);
        next.OpenKeepers(std::chrono::hours(1));
        const CKeptFile kept = bGame ? next.ReadKeptGame() : next.ReadDraft();
        const int result = kept.read != KeptRead::Ok           ? 16
                           : kept.strPath != own               ? 17
                           : !(kept.state == GameWithDigit(2)) ? 18
                                                               : 0;
        ::chmod(bin.c_str(), 0755);
        return result;
    });
    EXPECT_EQ(status, 0);
    // The stale file beside the executable stays where the folder kept it, and nothing else was left there.
    EXPECT_EQ(FileExists(beside), row.bTurnsReadOnly);
}

INSTANTIATE_TEST_SUITE_P(Rows, KeptPlace,
                         ::testing::Values(PlaceRow{"GameFolderReadOnlyAtStart", GameFileKind::Game, false},
                                           PlaceRow{"GameFolderTurnsReadOnly", GameFileKind::Game, true},
                                           PlaceRow{"DraftFolderReadOnlyAtStart", GameFileKind::Draft, false},
                                           PlaceRow{"DraftFolderTurnsReadOnly", GameFileKind::Draft, true}),
                         [](const ::testing::TestParamInfo<PlaceRow>& info) {
                             return std::string(info.param.name);
                         });

// Behind: a write that waits for the disk past its time (with no lateness allowed, at once), and a write that
// failed, until one succeeds.
TEST(KeptBehind, AFileIsBehindWhileItsWriteWaitsPastItsTimeOrFailed) {
    TempDir dir;
    const std::string path = dir.File("SavedGame.ini");
    CGameKeeper keeper(path, GameFileKind::Game, std::chrono::hours(1));
    EXPECT_FALSE(keeper.IsBehind(std::chrono::milliseconds(0)));
    keeper.Keep(GameWithDigit(1));  // due in an hour
    EXPECT_FALSE(keeper.IsBehind(std::chrono::milliseconds(0)));
    {
        SlowSyncs disk;
        keeper.Keep(GameWithDigit(2), true);
        ASSERT_TRUE(disk.WaitForASync());
        EXPECT_TRUE(keeper.IsBehind(std::chrono::milliseconds(0)));
        EXPECT_FALSE(keeper.IsBehind(std::chrono::hours(1)));  // not yet late by that much
        keeper.Keep(GameWithDigit(3), true);                   // waits behind the write under way
        EXPECT_TRUE(keeper.IsBehind(std::chrono::milliseconds(0)));
    }
    ASSERT_TRUE(Eventually([&] { return keeper.GetWriteCount() == 2; }));
    EXPECT_FALSE(keeper.IsBehind(std::chrono::milliseconds(0)));

    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // no file can be written there
    keeper.Keep(GameWithDigit(4), true);
    ASSERT_TRUE(Eventually([&] { return keeper.HasFailed(); }));
    EXPECT_TRUE(keeper.IsBehind(std::chrono::hours(1)));
    EXPECT_EQ(keeper.GetFailure(), platform::FileError::NotRegular);
    std::filesystem::remove(path);
    keeper.Keep(GameWithDigit(5), true);
    ASSERT_TRUE(Eventually([&] { return !keeper.HasFailed(); }));
    EXPECT_FALSE(keeper.IsBehind(std::chrono::hours(1)));
}

class KeptBehindGame : public PlayFixture {};

// The mid-end's answer follows the running game's keeper, and a game forgotten (stopped) is behind nothing.
TEST_F(KeptBehindGame, OnlyAGameStillKeptCanBeBehind) {
    const std::string path = m_dir.File("SavedGame.ini");
    CGameKeeper keeper(path, GameFileKind::Game, std::chrono::hours(1));
    m_play.SetKeepers(&keeper, nullptr);
    m_play.EnterPlay();
    ASSERT_EQ(m_play.StartGame(0, 2, DealOptions{}), StartResult::Started);
    ASSERT_TRUE(WaitForDeal());
    std::filesystem::create_directory(path);
    m_play.KeepNow();
    ASSERT_TRUE(Eventually([&] { return keeper.HasFailed(); }));
    EXPECT_TRUE(m_play.IsKeptFileBehind());
    const std::optional<CKeepFailure> unkept = m_play.KeepBeforeExit();  // tried again, and failed again
    ASSERT_TRUE(unkept);
    EXPECT_EQ(unkept->strPath, path);
    EXPECT_EQ(unkept->error, platform::FileError::NotRegular);
    m_play.StopGame({});
    EXPECT_FALSE(m_play.IsKeptFileBehind());
    EXPECT_FALSE(m_play.KeepBeforeExit());
}

}  // namespace
