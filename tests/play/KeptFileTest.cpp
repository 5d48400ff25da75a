// Kept files the game did not write nor read as good: whatever their kind, they are set aside or left in
// place, never removed nor written over; and a kept game that is no game (repeats, a full board, no solution,
// a time past what the stopwatch can go on from) is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "PlayFixture.h"
#include "play/GameKeeper.h"

namespace {

namespace fs = std::filesystem;

CGameState GameWithDigit(int nDigit) {
    CGameState state;
    state.givens[0] = 5;
    state.digits[1] = static_cast<std::uint8_t>(nDigit);
    return state;
}

// What stands at the path, told apart well enough to see that it was neither removed nor written over.
std::string Describe(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || st.type() == fs::file_type::not_found) return "nothing";
    if (st.type() == fs::file_type::symlink) return "link to " + fs::read_symlink(path).string();
    if (st.type() == fs::file_type::directory) return "folder";
    if (st.type() == fs::file_type::fifo) return "fifo";
    std::ifstream in(path, std::ios::binary);
    char head[40] = {};
    in.read(head, sizeof head);
    return "file of " + std::to_string(fs::file_size(path)) + " bytes: " + std::string(head, in.gcount());
}

struct PlantedFile {
    const char* name;
    std::function<void(const std::string& path)> plant;
    bool bRead;         // the window reads it (at start, or 前回の続き) before the new game
    KeptRead expected;  // what the read finds
    bool bMovedAside;   // where the planted file ends: beside as .refused, or in place
    bool bNewGameKept;  // whether the new game reaches the path
    GameFileKind kind = GameFileKind::Game;  // a draft: read in create mode, forgotten by 新規
};

void PrintTo(const PlantedFile& row, std::ostream* os) {
    *os << row.name;
}

class KeptFileKinds : public PlayFixture, public ::testing::WithParamInterface<PlantedFile> {};

// The window reads the file (or does not), sets a refused one aside as it would, then the player starts a
// new game: its Forget and its keep must leave the planted file whole, beside the path or at it.
TEST_P(KeptFileKinds, IsSetAsideOrLeftNeverRemovedNorWrittenOver) {
    const PlantedFile& row = GetParam();
    const bool bDraft = row.kind == GameFileKind::Draft;
    const std::string path = m_dir.File(bDraft ? "Draft.ini" : "SavedGame.ini");
    row.plant(path);
    const std::string before = Describe(path);
    CGameKeeper keeper(path, row.kind, std::chrono::hours(1));
    m_play.SetKeepers(bDraft ? nullptr : &keeper, bDraft ? &keeper : nullptr);
    if (row.bRead) {
        const CKeptFile kept = bDraft ? m_play.ReadDraft() : m_play.ReadKeptGame();
        EXPECT_EQ(kept.read, row.expected);
        if (kept.read == KeptRead::Refused || kept.read == KeptRead::Unplayable) {
            EXPECT_EQ(m_play.SetKeptFileAside(path), path + ".refused");
        }
    }
    keeper.Forget();  // 始める, or 新規 in create mode
    keeper.Flush();
    keeper.Keep(GameWithDigit(3), true);  // the new game's (or board's) first change
    keeper.Flush();

    EXPECT_EQ(Describe(row.bMovedAside ? path + ".refused" : path), before);
    EXPECT_EQ(keeper.HasFailed(), !row.bNewGameKept);
    if (row.bNewGameKept) {
        CGameState state;
        platform::FileError error = platform::FileError::None;
        EXPECT_EQ(ReadGameFile(path, row.kind, state, error), GameFileRead::Ok);
        EXPECT_EQ(state, GameWithDigit(3));
    }
}

void PlantGoodGame(const std::string& path) {
    platform::FileError error = platform::FileError::None;
    ASSERT_TRUE(WriteGameFile(path, GameFileKind::Game, GameWithDigit(1), error));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KeptFileKinds,
    ::testing::Values(
        PlantedFile{"TooLarge", [](const std::string& p) { WriteText(p, std::string(2 << 20, 'x')); }, true,
                    KeptRead::Refused, true, true},
        PlantedFile{"TooLargeUnread", [](const std::string& p) { WriteText(p, std::string(2 << 20, 'x')); },
                    false, KeptRead::None, true, true},
        PlantedFile{"Sparse",
                    [](const std::string& p) {
                        WriteText(p, "");
                        fs::resize_file(p, std::uintmax_t{1} << 30);
                    },
                    true, KeptRead::Refused, true, true},
        PlantedFile{"Junk",
                    [](const std::string& p) {
                        WriteText(p,
                                  "\x7f"
                                  "ELF");
                    },
                    true, KeptRead::Refused, true, true},
        PlantedFile{"JunkUnread",
                    [](const std::string& p) {
                        WriteText(p,
                                  "\x7f"
                                  "ELF");
                    },
                    false, KeptRead::None, true, true},
        PlantedFile{"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, true,
                    KeptRead::Refused, true, true},
        PlantedFile{"FifoUnread", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                    false, KeptRead::None, false, false},
        PlantedFile{"Device", [](const std::string& p) { fs::create_symlink("/dev/null", p); }, true,
                    KeptRead::Refused, true, true},
        PlantedFile{"Folder", [](const std::string& p) { fs::create_directory(p); }, true, KeptRead::Refused,
                    true, true},
        PlantedFile{"FolderUnread", [](const std::string& p) { fs::create_directory(p); }, false,
                    KeptRead::None, false, false},
        // Read as good, but the player took the write permission away: neither removed nor replaced.
        PlantedFile{"WriteProtectedGame",
                    [](const std::string& p) {
                        PlantGoodGame(p);
                        ::chmod(p.c_str(), 0444);
                    },
                    true, KeptRead::Ok, false, false},
        PlantedFile{"UnplayableGame",
                    [](const std::string& p) {
                        platform::FileError error = platform::FileError::None;
                        CGameState state;
                        state.givens[0] = state.givens[1] = 5;
                        ASSERT_TRUE(WriteGameFile(p, GameFileKind::Game, state, error));
                    },
                    true, KeptRead::Unplayable, true, true},
        // The editor's board: the first edit never writes over a file it did not write, nor does 新規
        // remove one.
        PlantedFile{"DraftTooLargeUnread",
                    [](const std::string& p) { WriteText(p, std::string(2 << 20, 'x')); }, false,
                    KeptRead::None, true, true, GameFileKind::Draft},
        PlantedFile{"DraftFifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, true,
                    KeptRead::Refused, true, true, GameFileKind::Draft},
        PlantedFile{"DraftDevice", [](const std::string& p) { fs::create_symlink("/dev/null", p); }, true,
                    KeptRead::Refused, true, true, GameFileKind::Draft},
        PlantedFile{"DraftFolder", [](const std::string& p) { fs::create_directory(p); }, true,
                    KeptRead::Refused, true, true, GameFileKind::Draft}),
    [](const ::testing::TestParamInfo<PlantedFile>& info) { return std::string(info.param.name); });

// A good game the window read is the keeper's: the new game's Forget removes it, as the player chose.
TEST_F(KeptFileKinds, AGoodGameReadIsRemovedByTheNextGame) {
    const std::string path = m_dir.File("SavedGame.ini");
    PlantGoodGame(path);
    CGameKeeper keeper(path, GameFileKind::Game, std::chrono::hours(1));
    m_play.SetKeepers(&keeper, nullptr);
    ASSERT_EQ(m_play.ReadKeptGame().read, KeptRead::Ok);
    keeper.Forget();
    keeper.Flush();
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(FileExists(path + ".refused"));
}

struct ForgedGame {
    const char* name;
    std::function<void(CGameState&)> forge;  // on a fair game: stage 0's givens less its first row, 5 s
    KeptRead expected;
};

void PrintTo(const ForgedGame& row, std::ostream* os) {
    *os << row.name;
}

class ForgedKeptGame : public PlayFixture, public ::testing::WithParamInterface<ForgedGame> {};

TEST_P(ForgedKeptGame, IsOfferedOnlyWhenItIsAGameTheStopwatchCanTime) {
    CGameState state;
    state.nStage = CGameState::kMadeInEditor;
    for (int i = 9; i < 81; ++i)
        state.givens[i] = static_cast<std::uint8_t>(m_solution.GetDigit(i % 9, i / 9));
    state.dwElapsedMs = 5'000;
    GetParam().forge(state);
    const std::string path = m_dir.File("SavedGame.ini");
    platform::FileError error = platform::FileError::None;
    ASSERT_TRUE(WriteGameFile(path, GameFileKind::Game, state, error));
    CGameKeeper keeper(path, GameFileKind::Game, std::chrono::hours(1));
    m_play.SetKeepers(&keeper, nullptr);
    EXPECT_EQ(m_play.ReadKeptGame().read, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Games, ForgedKeptGame,
    ::testing::Values(
        ForgedGame{"Fair", [](CGameState&) {}, KeptRead::Ok},
        ForgedGame{"TimeAtTheBound", [](CGameState& s) { s.dwElapsedMs = 0x7FFFFFFFu; }, KeptRead::Ok},
        ForgedGame{"TimePastTheBound", [](CGameState& s) { s.dwElapsedMs = 0x80000000u; },
                   KeptRead::Unplayable},
        ForgedGame{"TimeNearTheWrap", [](CGameState& s) { s.dwElapsedMs = 4'294'966'000u; },
                   KeptRead::Unplayable},
        ForgedGame{"AllGiven",
                   [](CGameState& s) {
                       const CBoard solved = BoardFromText(kSolvedRows);
                       for (int i = 0; i < 81; ++i)
                           s.givens[i] = static_cast<std::uint8_t>(solved.GetDigit(i % 9, i / 9));
                   },
                   KeptRead::Unplayable},
        ForgedGame{"RepeatInARow", [](CGameState& s) { s.givens[0] = s.givens[8] = 1; },
                   KeptRead::Unplayable},
        ForgedGame{"RepeatInABox", [](CGameState& s) { s.givens[0] = s.givens[10]; }, KeptRead::Unplayable},
        ForgedGame{"RepeatInAColumn", [](CGameState& s) { s.givens[4] = s.givens[9 * 5 + 4]; },
                   KeptRead::Unplayable},
        // No digit twice anywhere, yet the first cell can take nothing: its row holds every digit but one,
        // which its column holds lower down.
        ForgedGame{"NoSolution",
                   [](CGameState& s) {
                       const CBoard solved = BoardFromText(kSolvedRows);
                       s.givens = {};
                       for (int x = 1; x < 9; ++x)
                           s.givens[x] = static_cast<std::uint8_t>(solved.GetDigit(x, 0));
                       s.givens[27] = static_cast<std::uint8_t>(solved.GetDigit(0, 0));
                   },
                   KeptRead::Unplayable}),
    [](const ::testing::TestParamInfo<ForgedGame>& info) { return std::string(info.param.name); });

}  // namespace
