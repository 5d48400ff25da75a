// The deals of a game: the classic deal unchanged, puzzles with one solution, shuffled grids, and the game
// thread dealing by its options and keeping each kind's best times apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "TestFiles.h"
#include "game/BoardGrid.h"
#include "game/Deal.h"
#include "game/GameThread.h"
#include "solver/Dealer.h"
#include "solver/Solver.h"
#include "storage/RecordStore.h"
#include "support/FakeOwner.h"
#include "support/FakeTime.h"
#include "support/Waits.h"

namespace {

bool IsGiven(const CBoard& board, int x, int y) {
    return board.GetBlock(x / 3, y / 3)->m_nGiven[(x % 3) * 3 + y % 3] != 0;
}

// Every empty cell is open and every digit given.
void ExpectGivenMarksMatch(const CBoard& board) {
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(IsGiven(board, x, y), board.GetDigit(x, y) != 0) << x << "," << y;
}

// The grid is the board read row by row, and back; marks stay on the board.
TEST(Deal, BoardAndGridAreTheSameDigitsRowByRow) {
    const std::string line =
        "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    solver::Grid grid{};
    ASSERT_TRUE(solver::ParseGrid(line, grid));
    CBoard board;
    board.SetGiven(8, 0, 1);
    SetDigits(board, grid);
    EXPECT_EQ(board.GetDigit(4, 0), 7);  // column 4 of the first row
    EXPECT_EQ(board.GetDigit(0, 1), 6);  // first column of the second row
    EXPECT_TRUE(board.IsGiven(8, 0));
    EXPECT_EQ(GridOf(board), grid);
}

TEST(Deal, ClassicDealIsTheGeneratorsDrawsFromTheSeed) {
    // Draws of the C library's generator seeded with 7, column then row, written down once.
    std::srand(7);
    std::set<std::pair<int, int>> drawn;
    for (int i = 0; i < 30; ++i) {
        const int x = std::rand() % 9;
        const int y = std::rand() % 9;
        drawn.insert({x, y});
    }
    CBoard board = BoardFromText(kSolvedRows);
    DealClassic(board, 30, 7);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(board.GetDigit(x, y) == 0, drawn.count({x, y}) == 1);
    ExpectGivenMarksMatch(board);
}

TEST(Deal, UniqueDealsHaveOneSolutionAndTheLevelsBlanks) {
    const CBoard stage = BoardFromText(kSolvedRows);
    for (int level = 0; level < 5; ++level)
        for (bool shuffle : {false, true}) {
            CBoard board = stage;
            EXPECT_EQ(DealPuzzle(board, level, {PuzzleKind::Unique, shuffle}, 11u + level),
                      PuzzleKind::Unique);
            const solver::Grid puzzle = GridOf(board);
            EXPECT_EQ(solver::CountSolutions(puzzle), 1) << level;
            const int target = solver::GetDealTarget(level).nBlanks;
            if (target < 81) {
                EXPECT_EQ(solver::CountBlanks(puzzle), target) << level;
            }
            ExpectGivenMarksMatch(board);
            solver::Grid solution{};
            ASSERT_TRUE(solver::Solve(puzzle, solution));
            int same = 0;
            const solver::Grid stageGrid = GridOf(stage);
            for (int c = 0; c < 81; ++c) same += solution[c] == stageGrid[c];
            if (shuffle) {
                EXPECT_LT(same, 81) << "a shuffled grid is another grid";
            } else {
                EXPECT_EQ(same, 81) << "the stage's own grid";
            }
        }
}

TEST(Deal, ShuffledClassicDealAndBrokenStages) {
    CBoard board = BoardFromText(kSolvedRows);
    EXPECT_EQ(DealPuzzle(board, 0, {PuzzleKind::Classic, true}, 3), PuzzleKind::Classic);
    EXPECT_TRUE(solver::HasNoRepeats(GridOf(board)));
    EXPECT_GT(solver::CountBlanks(GridOf(board)), 0);

    // A stage that is not a complete solution cannot give a puzzle with one solution: the classic deal.
    CBoard broken = BoardFromText(kSolvedRows);
    broken.SetDigit(0, 0, 0);
    CBoard classic = broken;
    EXPECT_EQ(DealPuzzle(broken, 2, {PuzzleKind::Unique, false}, 5), PuzzleKind::Classic);
    DealClassic(classic, 30, 5);
    EXPECT_EQ(BoardToText(broken), BoardToText(classic));
}

class DealGameTest : public ::testing::Test {
protected:
    DealGameTest() : m_calendar(1'700'000'123) {
        m_game.SetOwnerWnd(&m_owner);
        g_records.SetDefaults();
    }
    ~DealGameTest() override { g_records.SetDefaults(); }

    void StartGame(int level, const DealOptions& options) {
        m_board = BoardFromText(kSolvedRows);
        m_game.SetBoard(&m_board);
        m_game.SetLevel(level);
        m_game.SetDealOptions(options);
        ASSERT_EQ(m_game.Start(), 0);
        std::atomic<bool> dealt{false};
        m_game.PostTask([&] { dealt = true; });
        ASSERT_TRUE(Eventually([&] { return dealt.load(); }));
    }

    void FinishGame() {
        {
            auto lock = m_game.LockBoard();
            solver::Grid solution{};
            ASSERT_TRUE(solver::Solve(GridOf(m_board), solution));
            SetDigits(m_board, solution);
        }
        m_owner.SetAutoClose(true);
        m_game.MarkChanged();
        ASSERT_TRUE(Eventually([&] { return !m_game.IsRunning(); }));
    }

    FakeClock m_clock;
    FakeCalendar m_calendar;
    FakeOwner m_owner;
    CBoard m_board;
    CGameThread m_game;
};

TEST_F(DealGameTest, UsualDealIsTheClassicDealOfTheCalendarSecond) {
    StartGame(4, {});
    CBoard expected = BoardFromText(kSolvedRows);
    DealClassic(expected, 50, 1'700'000'123u);
    auto lock = m_game.LockBoard();
    EXPECT_EQ(BoardToText(m_board), BoardToText(expected));
    EXPECT_EQ(m_game.GetDealtKind(), PuzzleKind::Classic);
}

TEST_F(DealGameTest, UniqueGameKeepsItsBestTimeApart) {
    g_records.SetBest(3, 500);
    m_clock.Set(0);
    StartGame(3, {PuzzleKind::Unique, true});
    {
        auto lock = m_game.LockBoard();
        EXPECT_EQ(solver::CountSolutions(GridOf(m_board)), 1);
        EXPECT_EQ(solver::CountBlanks(GridOf(m_board)), solver::GetDealTarget(3).nBlanks);
    }
    EXPECT_EQ(m_game.GetDealtKind(), PuzzleKind::Unique);
    m_clock.Set(42'500);
    m_game.GetSeconds();
    FinishGame();
    EXPECT_EQ(g_records.GetBestOf(1, 3), 42);
    EXPECT_EQ(g_records.GetBest(3), 500);

    // The same rules as the usual records: a better time replaces the best with its message.
    m_clock.Set(0);
    StartGame(3, {PuzzleKind::Unique, false});
    m_clock.Set(30'000);
    m_game.GetSeconds();
    FinishGame();
    EXPECT_EQ(g_records.GetBestOf(1, 3), 30);
    EXPECT_EQ(m_owner.Texts().back(), "Level4 の記録更新しました( 30 ← 42 秒 )");
}

}  // namespace
