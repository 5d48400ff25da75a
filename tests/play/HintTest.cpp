// Hints: played through to the end on puzzles of every technique, never leading the player astray; a wrong
// digit and wrong marks first; the second press as one undoable edit; any other input dismissing it; and the
// game that took a hint ending without a best time.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "PlayFixture.h"
#include "res/Strings.h"
#include "solver/Solver.h"

namespace {

// Drives hints through the mid-end and checks what they say, what they change and what puts an end
// to them, against a solution from the solver or the fixture. Most tests share a rhythm: one press
// of Hint shows the hint, the test reads it and the view while it stands, and a second press
// carries it out and clears it. Puzzle tests set up through MakePuzzle in create mode. The test of
// a real game has to wait for the deal, and later for the game to end, before it reads the
// outcome. The last test needs no board and checks only the mapping of techniques to their words.
solver::Grid GridOfText(const char* text) {
    solver::Grid grid{};
    EXPECT_TRUE(solver::ParseGrid(text, grid)) << text;
    return grid;
}

// Helpers for tests that work on a create-mode board. They read the board back through the
// mid-end's public calls, so each result reflects the last press.
class HintTest : public PlayFixture {
protected:
    // Create mode with the puzzle's digits on the board and nothing to undo.
    void MakePuzzle(const solver::Grid& puzzle) {
        // Create mode comes first, since the puzzle then goes in as its draft.
        m_play.EnterCreate();
        CGameState state;
        for (int i = 0; i < 81; ++i) state.digits[i] = puzzle[i];
        // A failed assertion returns from this helper only, so the calling test would carry on
        // with whatever board is there.
        ASSERT_TRUE(m_play.RestoreDraft(state));
    }
    // Reads the digits from the view, so the tests judge the board as it is shown.
    solver::Grid Digits() {
        solver::Grid grid{};
        const CBoardView view = m_play.GetView();
        for (int i = 0; i < 81; ++i) grid[i] = static_cast<std::uint8_t>(view.cells[i].nDigit);
        return grid;
    }
    // Takes the board anew at each call; 0 stands for a cell without marks.
    std::uint16_t Marks(int cell) { return m_play.TakeBoard().marks[cell]; }
};

// Digit 1 is the lowest bit and 9 the ninth: 5 gives 1 << 4 = 0x10. The digit must be 1 to 9, as 0
// would shift by a negative count.
std::uint16_t Bit(int digit) {
    return static_cast<std::uint16_t>(1u << (digit - 1));
}

struct HintCase {
    const char* name;
    const char* puzzle;
    solver::Technique technique;  // a technique the path must take; None: the path must reveal a cell
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the shared fixture, so that the path test can use its helpers while the
// plain tests run without a parameter.
class HintPath : public HintTest, public ::testing::WithParamInterface<HintCase> {};

// H, H, H... alone solves the puzzle. Every hint shown agrees with the solution: a digit placed or revealed
// is the solution's, no candidate taken away is, and after each press the board and its marks still hold it.
TEST_P(HintPath, HintsAloneSolveThePuzzleAndNeverLeadAstray) {
    const solver::Grid puzzle = GridOfText(GetParam().puzzle);
    solver::Grid solution{};
    // The path is compared with this grid cell by cell, which is fair only for puzzles with a
    // single solution. A new case must have exactly one.
    ASSERT_TRUE(solver::Solve(puzzle, solution));
    MakePuzzle(puzzle);
    std::set<solver::Technique> used;
    bool bRevealed = false;
    // Each round presses Hint twice, to show and to carry out. The limit ends the loop if the
    // hints stop making progress, and the check after it then fails.
    for (int press = 0; press < 1000 && !solver::IsCompleteSolution(Digits()); ++press) {
        ASSERT_EQ(m_play.Perform(Action::Hint).repaint, Repaint::Window);
        ASSERT_TRUE(m_play.HasHint());
        // Copied, as the hint is gone after the second press and its technique and cells are still
        // needed.
        const CHint hint = *m_play.GetHint();
        const CBoardView view = m_play.GetView();
        ASSERT_FALSE(view.strHint.empty());
        if (hint.kind == HintKind::Step) {
            used.insert(hint.step.technique);
            if (hint.step.nPlaceCell >= 0) {
                // An assertion, not an expectation: after one wrong digit the later rounds would
                // only repeat the failure.
                ASSERT_EQ(hint.step.nPlaceDigit, solution[hint.step.nPlaceCell]);
                EXPECT_EQ(view.cells[hint.step.nPlaceCell].nShade, kShadeTarget);
            }
            for (const solver::Elimination& e : hint.step.eliminations) {
                // Taking away the solution's own digit would leave the cell without its answer and
                // mislead the steps after it.
                ASSERT_NE(e.digit, solution[e.cell]) << solver::TechniqueName(hint.step.technique);
                EXPECT_NE(view.cells[e.cell].wStruck & Bit(e.digit), 0);
            }
        } else {
            // Any other kind fails here. A wrong digit or wrong marks, for instance, would mean
            // that an earlier hint had itself spoiled the board.
            ASSERT_EQ(hint.kind, HintKind::Reveal);
            ASSERT_EQ(hint.nDigit, solution[hint.nCell]);
            bRevealed = true;
        }
        m_play.Perform(Action::Hint);
        ASSERT_FALSE(m_play.HasHint());
        const solver::Grid digits = Digits();
        for (int i = 0; i < 81; ++i) {
            if (digits[i] != 0) {
                ASSERT_EQ(digits[i], solution[i]) << "cell " << i;
            } else if (Marks(i) != 0) {
                // Cells without marks are passed over, since 0 means nothing is noted, not that
                // nothing fits. For a solution of 5, marks of 2 and 5 (0x12) share 0x10 with it
                // and pass; marks of 2 alone (0x02) do not.
                ASSERT_NE(Marks(i) & Bit(solution[i]), 0) << "cell " << i;
            }
        }
    }
    EXPECT_TRUE(solver::IsCompleteSolution(Digits()));
    // For the case without a technique, the proof is that logic ran out and at least one cell had
    // to be revealed.
    if (GetParam().technique == solver::Technique::None) {
        EXPECT_TRUE(bRevealed);
    } else {
        EXPECT_TRUE(used.count(GetParam().technique)) << "never used";
    }
}

// A case passes if its technique turns up anywhere on the path, so the easier steps before and
// after it do no harm. The names become the ends of the test names and must differ from one
// another.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, HintPath,
    ::testing::Values(
        HintCase{"HiddenSingle",
                 "85...24..72......9..4.........1.7..23.5...9...4...........8..7..17..........36.4.",
                 solver::Technique::HiddenSingle},
        HintCase{"NakedSingle",
                 "..5...987.4..5...1..7......2...48....9.1.....6..2.....3..6..2.......9.7.......5..",
                 solver::Technique::NakedSingle},
        HintCase{"Pointing",
                 "....7..2.8.......6.1.2.5...9.54....8.........3....85.1...3.2.8.4.......9.7..6....",
                 solver::Technique::Pointing},
        HintCase{"NakedPair",
                 "..8.9.1...6.5...2......6....3.1.7.5.........9..4...3...5....2...7...3.8.2..7....4",
                 solver::Technique::NakedPair},
        HintCase{"HiddenPair",
                 "53..2.9...24.3..5...9..........1.827...7.........981.............64....91.2.5.43.",
                 solver::Technique::HiddenPair},
        HintCase{"XYWing",
                 "1...4.9.76...5...4.459.....31....87....7...4.8.....6......75.......1..8...8...53.",
                 solver::Technique::XYWing},
        HintCase{"UniqueRectangle",
                 "...92......68.3...19..7...623..4.1....1...7....8.3..297...8..91...5.72......64...",
                 solver::Technique::UniqueRectangle1},
        HintCase{"ForcingChain",
                 ".....1.58...54....3....8.4..4......21..3.4...9.812...52.74..9......8.....1...5.7.",
                 solver::Technique::ForcingChain},
        // Beyond every technique the hints know: logic stops, and cells are revealed.
        HintCase{"BeyondLogic",
                 "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
                 solver::Technique::None}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// Follows one game through a mistake, a hint, a stop, a restore and the finish, to show that the
// helped flag survives each stage and is cleared only by a new game.
TEST_F(HintTest, AWrongDigitIsPointedOutFirstAndTheHelpedGameSetsNoBestTime) {
    m_play.EnterPlay();
    ASSERT_EQ(m_play.StartGame(0, 0, DealOptions{}), StartResult::Started);
    // StartGame returns before the board is dealt; the blanks can be read only after this wait.
    ASSERT_TRUE(WaitForDeal());
    std::vector<int> blanks;
    CBoardView view = m_play.GetView();
    for (int i = 0; i < 81; ++i)
        if (!view.cells[i].bGiven) blanks.push_back(i);
    ASSERT_GE(blanks.size(), 2u);
    const int wrongCell = blanks.back();
    // Gives a digit that is in range and never the right one: 4 becomes 5, and 9 becomes 9 % 9 + 1
    // = 1.
    const int wrongDigit = m_solution.GetDigit(wrongCell % 9, wrongCell / 9) % 9 + 1;
    m_play.MoveCursorTo(wrongCell % 9, wrongCell / 9);
    m_play.Perform(Action::Digit, wrongDigit);
    // A mistake alone does not count as help; only asking for the hint does.
    EXPECT_FALSE(m_play.IsHelped());

    m_play.Perform(Action::Hint);
    ASSERT_EQ(m_play.GetHint()->kind, HintKind::WrongDigit);
    EXPECT_EQ(m_play.GetHint()->nCell, wrongCell);
    view = m_play.GetView();
    EXPECT_EQ(view.cells[wrongCell].nShade, kShadeWrong);
    EXPECT_NE(view.strHint.find(HintCostsRecordText()), std::string::npos);
    // The first press already costs the record, before anything is carried out, and the state
    // taken for keeping says so too.
    EXPECT_TRUE(m_play.IsHelped());
    EXPECT_TRUE(m_play.TakeGame().bHelped);

    // The second press empties the cell, and Ctrl+Z puts the digit back.
    m_play.Perform(Action::Hint);
    EXPECT_EQ(m_play.GetView().cells[wrongCell].nDigit, 0);
    m_play.Perform(Action::Undo);
    EXPECT_EQ(m_play.GetView().cells[wrongCell].nDigit, wrongDigit);
    // Empties the cell again, so that the game kept below does not hold the wrong digit.
    m_play.Perform(Action::Redo);

    // A kept game remembers it was helped, and so does a game put back.
    const CGameState kept = m_play.TakeGame();
    m_play.StopGame({});
    // The stopped game must have come to its end before another can be put in its place.
    ASSERT_TRUE(Eventually([&] { return !m_game.IsBusy(); }));
    ASSERT_TRUE(m_play.RestoreGame(kept));
    ASSERT_TRUE(Eventually([&] { return m_play.IsRunning(); }));
    EXPECT_TRUE(m_play.IsHelped());

    // Gives the finished game a time above zero, so that the best time of 0 checked below means
    // that none was set.
    m_clock.Set(30'000);
    // The blanks include the cell that held the wrong digit, so this completes the board.
    for (int cell : blanks) {
        m_play.MoveCursorTo(cell % 9, cell / 9);
        m_play.Perform(Action::Digit, m_solution.GetDigit(cell % 9, cell / 9));
    }
    // The end of the game arrives from elsewhere, not with the last digit's call, so the test
    // polls for it and then for the message box.
    ASSERT_TRUE(Eventually([&] { return !m_play.IsRunning(); }));
    ASSERT_TRUE(m_owner.WaitForBoxes(1));
    // Comparing the whole list also shows that no second box came up.
    EXPECT_EQ(m_owner.Texts(), std::vector<std::string>{LoadResourceString(IDS_GAME_COMPLETED_HELPED)});
    EXPECT_EQ(g_records.GetBestOf(0, 0), 0);
    // The finished game has to be wound up before the next one can start.
    ASSERT_TRUE(Eventually([&] { return !m_game.IsBusy(); }));

    // The next game starts unhelped.
    ASSERT_EQ(m_play.StartGame(0, 0, DealOptions{}), StartResult::Started);
    EXPECT_FALSE(m_play.IsHelped());
}

TEST_F(HintTest, MarksThatLeaveOutTheSolutionAreClearedBeforeAnyStep) {
    const solver::Grid puzzle =
        GridOfText("85...24..72......9..4.........1.7..23.5...9...4...........8..7..17..........36.4.");
    solver::Grid solution{};
    ASSERT_TRUE(solver::Solve(puzzle, solution));
    MakePuzzle(puzzle);
    // Cell 2 is empty; its marks name a digit that is not its solution.
    ASSERT_EQ(puzzle[2], 0);
    // With the pencil on, the digit below becomes a mark and the cell stays empty.
    m_play.Perform(Action::TogglePencil);
    m_play.MoveCursorTo(2, 0);
    // The same step to a different digit as in the test above; as the cell's only mark, it leaves
    // the solution out.
    m_play.Perform(Action::Digit, solution[2] % 9 + 1);
    m_play.Perform(Action::Hint);
    ASSERT_EQ(m_play.GetHint()->kind, HintKind::WrongMarks);
    EXPECT_EQ(m_play.GetHint()->nCell, 2);
    // The hint names the digit that the marks lack, not the one they hold.
    EXPECT_EQ(m_play.GetHint()->nDigit, solution[2]);
    m_play.Perform(Action::Hint);
    // Carrying it out removes the cell's marks altogether and does not add the missing digit.
    EXPECT_EQ(Marks(2), 0);
    m_play.Perform(Action::Undo);
    // One undo brings back exactly the mark made by hand.
    EXPECT_EQ(Marks(2), Bit(solution[2] % 9 + 1));
}

TEST_F(HintTest, EliminationsTakeCandidatesAndFillTheUnitsTheyReasonAboutAsOneUndoableStep) {
    // The pointing puzzle after its singles: the first hint that is not a placement takes candidates away.
    MakePuzzle(
        GridOfText("....7..2.8.......6.1.2.5...9.54....8.........3....85.1...3.2.8.4.......9.7..6...."));
    // Carries out placements until the first step without one, checks that step and returns. FAIL
    // is reached only if no such step came.
    for (int press = 0; press < 200; ++press) {
        m_play.Perform(Action::Hint);
        const CHint hint = *m_play.GetHint();
        ASSERT_EQ(hint.kind, HintKind::Step);
        if (hint.step.nPlaceCell >= 0) {
            m_play.Perform(Action::Hint);
            continue;
        }
        // Taken while the hint shows but before it is carried out, as the state that the undo must
        // restore.
        const CGameState before = m_play.TakeBoard();
        m_play.Perform(Action::Hint);
        const CGameState after = m_play.TakeBoard();
        // Gathers the cells that may gain marks: those the step names, all cells of its units, and
        // below those that lose a candidate.
        std::set<int> reasoned(hint.step.cells.begin(), hint.step.cells.end());
        for (const std::uint8_t unit : hint.step.units)
            for (const std::uint8_t cell : solver::GetTopology().units[unit]) reasoned.insert(cell);
        for (const solver::Elimination& e : hint.step.eliminations) {
            // Without this, a cell left with no marks at all would pass the next check, though
            // nothing had been noted there.
            EXPECT_NE(after.marks[e.cell], 0);
            EXPECT_EQ(after.marks[e.cell] & Bit(e.digit), 0);
            reasoned.insert(e.cell);
        }
        // With no units the check below would cover little more than the step's own cells.
        ASSERT_FALSE(hint.step.units.empty());
        // The units the step reasons about read whole; the rest of the board keeps no marks.
        for (int cell = 0; cell < 81; ++cell) {
            // Filled cells are left out, as they take no marks even inside a unit the step reasons
            // about.
            if (after.digits[cell] != 0) continue;
            if (reasoned.count(cell) != 0)
                EXPECT_NE(after.marks[cell], 0) << "cell " << cell;
            else
                EXPECT_EQ(after.marks[cell], before.marks[cell]) << "cell " << cell;
        }
        EXPECT_EQ(after.digits, before.digits);
        m_play.Perform(Action::Undo);
        const CGameState undone = m_play.TakeBoard();
        EXPECT_EQ(undone.marks, before.marks);
        EXPECT_EQ(undone.digits, before.digits);
        // The undo list is back to its earlier content too, so the marks of many cells went in as
        // a single entry.
        EXPECT_EQ(undone.undo, before.undo);
        return;
    }
    FAIL() << "no elimination";
}

// Each input but the hint's own key dismisses the hint and repaints the window, where the sentence was.
TEST_F(HintTest, AnyOtherInputDismissesTheHint) {
    const solver::Grid puzzle =
        GridOfText("85...24..72......9..4.........1.7..23.5...9...4...........8..7..17..........36.4.");
    // A click and 新規 answer no repaint: the window repaints itself after them.
    const std::pair<const char*, std::function<std::optional<Repaint>(CMidEnd&)>> inputs[] = {
        {"arrow", [](CMidEnd& p) { return p.Perform(Action::MoveLeft).repaint; }},
        {"digit", [](CMidEnd& p) { return p.Perform(Action::Digit, 5).repaint; }},
        {"delete", [](CMidEnd& p) { return p.Perform(Action::Clear).repaint; }},
        {"undo", [](CMidEnd& p) { return p.Perform(Action::Undo).repaint; }},
        {"pencil key", [](CMidEnd& p) { return p.Perform(Action::TogglePencil).repaint; }},
        {"candidates", [](CMidEnd& p) { return p.Perform(Action::FillCandidates).repaint; }},
        {"click", [](CMidEnd& p) { return p.MoveCursorTo(4, 4), std::optional<Repaint>(); }},
        {"new board", [](CMidEnd& p) { return p.NewBoard(), std::optional<Repaint>(); }},
    };
    for (const auto& [name, input] : inputs) {
        // Rebuilt for each input, since some of them change the board. It also means that undo
        // runs with nothing to undo and must still dismiss the hint.
        MakePuzzle(puzzle);
        m_play.Perform(Action::Hint);
        ASSERT_TRUE(m_play.HasHint()) << name;
        const std::optional<Repaint> repaint = input(m_play);
        // An empty answer counts as Window, so those inputs are judged only by the two checks that
        // follow.
        EXPECT_EQ(repaint.value_or(Repaint::Window), Repaint::Window) << name;
        EXPECT_FALSE(m_play.HasHint()) << name;
        EXPECT_TRUE(m_play.GetView().strHint.empty()) << name;
    }
}

// Takes the three endings in turn: several solutions, none, and a board already full.
TEST_F(HintTest, WhereLogicCannotHelpTheHintSaysWhy) {
    // A puzzle with several solutions: logic stops, and a cell of one solution is offered.
    const solver::Grid several =
        GridOfText(".....6....59.....82....8....45........3........6..3.54...325..6..................");
    MakePuzzle(several);
    bool bSeveral = false;
    for (int press = 0; press < 200 && !bSeveral; ++press) {
        m_play.Perform(Action::Hint);
        bSeveral = m_play.GetHint()->kind == HintKind::Several;
        if (bSeveral) {
            // The cell is read before the second press, which clears the hint.
            const int cell = m_play.GetHint()->nCell;
            m_play.Perform(Action::Hint);
            // Only that a digit went in is checked, since which solution the hint draws on is left
            // open.
            EXPECT_NE(Digits()[cell], 0);
        } else {
            // Until logic stops, nothing but steps may come; a Reveal here would claim a single
            // solution.
            ASSERT_EQ(m_play.GetHint()->kind, HintKind::Step);
            m_play.Perform(Action::Hint);
        }
    }
    EXPECT_TRUE(bSeveral);

    // A board that repeats a digit has no solution; a full board is solved.
    solver::Grid repeats{};
    // Two 5s in the first row are enough to rule out a solution, though the rest of the board is
    // empty.
    repeats[0] = repeats[1] = 5;
    MakePuzzle(repeats);
    m_play.Perform(Action::Hint);
    EXPECT_EQ(m_play.GetHint()->kind, HintKind::NoSolution);
    MakePuzzle(
        GridOfText("534678912672195348198342567859761423426853791713924856961537284287419635345286179"));
    m_play.Perform(Action::Hint);
    EXPECT_EQ(m_play.GetHint()->kind, HintKind::Solved);
    m_play.Perform(Action::Hint);  // nothing to carry out
    EXPECT_FALSE(m_play.HasHint());
}

TEST_F(HintTest, CandidatesFillEveryEmptyCellInOneUndoableStep) {
    const solver::Grid puzzle =
        GridOfText("85...24..72......9..4.........1.7..23.5...9...4...........8..7..17..........36.4.");
    MakePuzzle(puzzle);
    // The expected marks come from the digits alone, since the board starts without any.
    const solver::Candidates candidates(puzzle);
    // No sentence appears or goes away here, so repainting the board is enough.
    EXPECT_EQ(m_play.Perform(Action::FillCandidates).repaint, Repaint::Board);
    // Filled cells must stay at 0, so the whole board is compared and not just the empty cells.
    for (int i = 0; i < 81; ++i) EXPECT_EQ(Marks(i), puzzle[i] == 0 ? candidates.Of(i) : 0) << i;
    EXPECT_EQ(m_play.Perform(Action::FillCandidates).repaint, Repaint::None);  // nothing left to change
    // A single undo has to clear every mark. If the second, idle fill had left an entry of its
    // own, this undo would take back that one and the marks would remain.
    m_play.Perform(Action::Undo);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(Marks(i), 0) << i;
}

// Each technique of the solver reaches the string table as the technique of the same name, whatever the
// numbers of either.
TEST(HintWords, EachTechniqueHasWordsOfItsOwn) {
    // Written out pair by pair, so that a change in the numbering of either enumeration cannot
    // make the test agree by accident.
    const std::pair<solver::Technique, HintTechnique> rows[] = {
        {solver::Technique::HiddenSingle, HintTechnique::HiddenSingle},
        {solver::Technique::NakedSingle, HintTechnique::NakedSingle},
        {solver::Technique::Pointing, HintTechnique::Pointing},
        {solver::Technique::BoxLine, HintTechnique::BoxLine},
        {solver::Technique::NakedPair, HintTechnique::NakedPair},
        {solver::Technique::HiddenPair, HintTechnique::HiddenPair},
        {solver::Technique::NakedTriple, HintTechnique::NakedTriple},
        {solver::Technique::HiddenTriple, HintTechnique::HiddenTriple},
        {solver::Technique::NakedQuad, HintTechnique::NakedQuad},
        {solver::Technique::HiddenQuad, HintTechnique::HiddenQuad},
        {solver::Technique::XWing, HintTechnique::XWing},
        {solver::Technique::Swordfish, HintTechnique::Swordfish},
        {solver::Technique::XYWing, HintTechnique::XYWing},
        {solver::Technique::Skyscraper, HintTechnique::Skyscraper},
        {solver::Technique::TwoStringKite, HintTechnique::TwoStringKite},
        {solver::Technique::TurbotFish, HintTechnique::TurbotFish},
        {solver::Technique::XChain, HintTechnique::XChain},
        {solver::Technique::SimpleColouring, HintTechnique::SimpleColouring},
        {solver::Technique::XYZWing, HintTechnique::XYZWing},
        {solver::Technique::WWing, HintTechnique::WWing},
        {solver::Technique::RemotePair, HintTechnique::RemotePair},
        {solver::Technique::XYChain, HintTechnique::XYChain},
        {solver::Technique::UniqueRectangle1, HintTechnique::UniqueRectangle1},
        {solver::Technique::UniqueRectangle2, HintTechnique::UniqueRectangle2},
        {solver::Technique::UniqueRectangle3, HintTechnique::UniqueRectangle3},
        {solver::Technique::UniqueRectangle4, HintTechnique::UniqueRectangle4},
        {solver::Technique::BugPlusOne, HintTechnique::BugPlusOne},
        {solver::Technique::AlsXz, HintTechnique::AlsXz},
        {solver::Technique::Aic, HintTechnique::Aic},
        {solver::Technique::GroupedAic, HintTechnique::GroupedAic},
        {solver::Technique::Jellyfish, HintTechnique::Jellyfish},
        {solver::Technique::ForcingChain, HintTechnique::ForcingChain},
    };
    std::set<HintTechnique> seen;
    for (const auto& [technique, words] : rows) {
        EXPECT_EQ(WordsOf(technique), words) << static_cast<int>(technique);
        seen.insert(WordsOf(technique));
    }
    // A set drops duplicates, so a smaller size would mean that two techniques share the same
    // words.
    EXPECT_EQ(seen.size(), std::size(rows));
    // kTechniques counts None as well, which has no row. A technique added to the solver without a
    // row here fails this check.
    EXPECT_EQ(std::size(rows), static_cast<std::size_t>(solver::kTechniques - 1));
    // None is checked apart from the rows, as it stands for no technique and must map to its own
    // counterpart.
    EXPECT_EQ(WordsOf(solver::Technique::None), HintTechnique::None);
}

}  // namespace
