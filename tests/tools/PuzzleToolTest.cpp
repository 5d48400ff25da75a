// pelumo_puzzle's commands: answers per line, errors that name the line or file, and deals that match the
// game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <system_error>

#include "TestFiles.h"
#include "game/Deal.h"
#include "solver/Dealer.h"
#include "solver/Grader.h"
#include "solver/Solver.h"
#include "tools/PuzzleCommands.h"

namespace {

// Runs the puzzle commands inside the test process through RunPuzzleCommand, with string streams
// in place of the standard ones, and checks status, output and error text together. Several tests
// make their input by blanking cells of one solved grid, and others check the answers by asking
// the solver, grader and dealer directly. Two stream buffers stand in for an input and an output
// that fail. The expected statuses are 0 for success, 2 for a bad call, a bad line or a read
// error, and 1 for a failed write.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// Each call gets fresh streams, so nothing one run read or wrote can reach the next.
Result RunTool(const std::vector<std::string>& args, const std::string& input = "",
               const std::string& dataDir = PELUMO_DATA_DIR "/") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunPuzzleCommand(args, in, out, err, dataDir);
    return {status, out.str(), err.str()};
}

// The digits run row by row, so index c is row c / 9 and column c % 9 from zero: 57 is r7c4.
const std::string kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The parentheses matter: braces would make a string of two characters instead of 81 dots.
const std::string kEmpty(81, '.');

// Takes the grid by value, so kSolved stays whole. It blanks with '0' while other inputs use '.',
// so both signs for an empty cell get read.
std::string WithBlanks(std::string text, std::initializer_list<int> cells) {
    for (int c : cells) text[c] = '0';
    return text;
}

TEST(PuzzleTool, CountsSolvesAndGradesLineByLine) {
    // Cells 0, 10 and 20 lie in three different rows, so each row lacks a single digit and the
    // solution is unique.
    const std::string one = WithBlanks(kSolved, {0, 10, 20});
    // These are r7c4, r7c9, r8c4 and r8c9, holding 5, 4, 4 and 5. Swapping the 4s and 5s keeps
    // every row, column and box valid, so there are exactly two solutions.
    const std::string two = WithBlanks(kSolved, {57, 62, 66, 71});
    // Two 1s in the first row leave no solution.
    const std::string none = "11" + std::string(79, '.');
    // The second line ends in "\r\n", so a carriage return must not make it a bad line.
    const std::string input = one + "\n" + two + "\r\n" + none + "\n" + kEmpty + "\n";
    // The last 2 is for the empty grid, which has far more solutions: the count stops at two,
    // meaning "more than one".
    EXPECT_EQ(RunTool({"count"}, input).out, "1\n2\n0\n2\n");
    const Result solved = RunTool({"solve"}, input);
    EXPECT_EQ(solved.status, 0);
    std::istringstream lines(solved.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, kSolved);
    std::getline(lines, line);  // the first of the two, either of them
    solver::Grid first;
    ASSERT_TRUE(solver::ParseGrid(line, first));
    EXPECT_TRUE(solver::IsCompleteSolution(first));
    // A valid grid is not enough: the answer must also keep every digit the puzzle gave.
    for (int c = 0; c < 81; ++c)
        if (two[c] != '0') {
            EXPECT_EQ(line[c], two[c]) << c;
        }
    std::getline(lines, line);
    EXPECT_EQ(line, "none");
    // Only the first puzzle has exactly one solution; none, two and many all grade 0.
    EXPECT_EQ(RunTool({"grade"}, input).out, "1\n0\n0\n0\n");
}

TEST(PuzzleTool, BadLinesAreNamedAndTheOthersAnswered) {
    const std::string one = WithBlanks(kSolved, {0});
    const Result r = RunTool({"count"}, "12345\n" + one + "\n" + one + "x\n\n" + one + "\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "1\n1\n");
    EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 4"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("line 2"), std::string::npos) << r.err;

    // deal takes stage, level and seed in that order, so the three full calls fail on stage 11,
    // level 0 and seed -1 in turn. The others lack arguments, or have an unknown command or
    // option, or put --help beside another word.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"frobnicate"},
                                               {"-h"},
                                               {"--help", "deal"},
                                               {"count", "--help"},
                                               {"deal"},
                                               {"deal", "11", "1", "1"},
                                               {"deal", "1", "0", "1"},
                                               {"deal", "1", "1", "-1"},
                                               {"deal", "--fast", "1", "1", "1"}}) {
        const Result bad = RunTool(args);
        EXPECT_EQ(bad.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(bad.out.empty());
        EXPECT_NE(bad.err.find("usage"), std::string::npos) << bad.err;
    }
    // The directory exists but holds no stage files, so the error must give the full path of the
    // stage's file.
    TempDir empty;
    const Result missing = RunTool({"deal", "--data", empty.Path(), "3", "1", "1"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find(empty.Path() + "/stage3.ini"), std::string::npos) << missing.err;
}

// --help answers on standard output, with success, and the usage names every command.
TEST(PuzzleTool, HelpPrintsTheUsageToStandardOutput) {
    const Result help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.err.empty()) << help.err;
    EXPECT_TRUE(help.out.starts_with("usage: pelumo_puzzle --help")) << help.out;
    for (const char* command : {"count", "solve", "grade", "explain", "deal"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    // The same text that a wrong call gets on standard error.
    EXPECT_TRUE(RunTool({"frobnicate"}).err.ends_with(help.out));
}

// explain: the steps, replayed from their lines, finish the puzzle with its solution; a board that logic
// cannot finish says why; the grade closes each puzzle.
TEST(PuzzleTool, ExplainsTheLogicalPathThenTheGrade) {
    const std::string graded =
        ".2.......3.5.62..9.68...3...5..........64.8.2..47..9....3.....1.....6...17.43....";
    const std::string beyond =
        "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";
    const std::string two = WithBlanks(kSolved, {57, 62, 66, 71});
    const Result r = RunTool({"explain"}, graded + "\nnonsense\n" + beyond + "\n" + two + "\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;

    // Starts with one empty entry; each blank line in the output closes a puzzle by opening the
    // next entry.
    std::vector<std::vector<std::string>> puzzles(1);  // each puzzle's lines
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            puzzles.emplace_back();
        else
            puzzles.back().push_back(line);
    }
    // The blank line after the last puzzle has opened an entry that nothing fills.
    puzzles.pop_back();
    ASSERT_EQ(puzzles.size(), 3u) << r.out;

    // Each line a step: technique, digits, cells as r1c1, and after "=>" a placement or eliminations.
    solver::Grid board;
    ASSERT_TRUE(solver::ParseGrid(graded, board));
    solver::Grid solution;
    ASSERT_TRUE(solver::Solve(board, solution));
    const std::vector<std::string>& steps = puzzles[0];
    ASSERT_EQ(steps.back(), "grade 4 rating 3.6");
    bool subset = false;
    // Stops one short of the end, because the last line is the grade and not a step.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        std::istringstream words(steps[i]);
        std::string technique, digits, word;
        words >> technique >> digits;
        subset |= technique == "NakedTriple";
        while (words >> word && word != "=>")
            EXPECT_TRUE(word.size() == 4 && word[0] == 'r' && word[2] == 'c') << word;
        int effects = 0;
        // Stops at ";" because what follows are a chain's links, not effects.
        while (words >> word && word != ";") {
            ASSERT_EQ(word.size(), 6u) << steps[i];
            // An effect is six characters, such as r9c2-5: row 9 and column 2 give cell 8 * 9 + 1
            // = 73, the sign tells placing from removing, and the last character is the digit.
            const int cell = (word[1] - '1') * 9 + (word[3] - '1'), digit = word[5] - '0';
            if (word[4] == '=') {
                EXPECT_EQ(solution[cell], digit) << steps[i];
                board[cell] = static_cast<std::uint8_t>(digit);
            } else {
                EXPECT_EQ(word[4], '-') << steps[i];
                // An elimination must never strike the digit the solution has there. It leaves the
                // board alone, as only placements are replayed.
                EXPECT_NE(solution[cell], digit) << steps[i];
            }
            ++effects;
        }
        // A step that neither places nor removes anything would be no progress.
        EXPECT_GT(effects, 0) << steps[i];
    }
    EXPECT_TRUE(subset);
    // Holds only if the printed placements fill every blank, so a step missing from the output
    // shows up here.
    EXPECT_EQ(board, solution);

    // Two lines, the reason and the grade, mean that not one step was found for this puzzle.
    EXPECT_EQ(puzzles[1].size(), 2u);
    EXPECT_EQ(puzzles[1].end()[-2], "stuck: beyond these techniques");
    EXPECT_EQ(puzzles[1].back(), "grade 5 rating beyond");
    EXPECT_EQ(puzzles[2].end()[-2], "stuck: more than one solution");
    EXPECT_EQ(puzzles[2].back(), "grade 0");
}

// A chain's step carries its links after " ; ", and grade --rating answers the grade and the hardest step's
// rating; minimal deals the same random minimal puzzles for the same seed.
TEST(PuzzleTool, ChainsRatingsAndMinimalPuzzles) {
    const std::string kite =
        "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..";
    const Result explained = RunTool({"explain"}, kite + "\n");
    // The links read: if r6c2 is not 5 then r6c9 is, so r5c8 in the same box is not, so r9c8 is.
    // One end must hold 5, and r9c2 shares a column with one and a row with the other, so it loses
    // its 5.
    EXPECT_NE(
        explained.out.find("TwoStringKite 5 r6c2 r6c9 r5c8 r9c8 => r9c2-5 ; (5)r6c2=(5)r6c9-(5)r5c8=(5)r9c8"),
        std::string::npos)
        << explained.out;
    const std::string graded =
        ".2.......3.5.62..9.68...3...5..........64.8.2..47..9....3.....1.....6...17.43....";
    const std::string chains =
        "...3.2.9......7..6..2....353.59..1.7..4.7........15....2.6.9..3.6....94.9.......2";
    const Result rated = RunTool({"grade", "--rating"}, graded + "\n" + kite + "\n" + chains + "\n" +
                                                            WithBlanks(kSolved, {57, 62, 66, 71}) + "\n");
    EXPECT_EQ(rated.status, 0);
    std::istringstream lines(rated.out);
    std::string line;
    std::vector<std::string> answers;
    while (std::getline(lines, line)) answers.push_back(line);
    ASSERT_EQ(answers.size(), 4u) << rated.out;
    EXPECT_EQ(answers[0], "4 3.6");
    // Having a step to explain does not make a puzzle solvable by these steps; this one gets stuck
    // later and has no number.
    EXPECT_EQ(answers[1], "5 beyond");
    // Checks that a rating is there without fixing its value, unlike the first answer.
    EXPECT_TRUE(answers[2].starts_with("5 ") && answers[2] != "5 beyond") << answers[2];
    EXPECT_EQ(answers[3], "0 0.0");
    EXPECT_EQ(RunTool({"grade", "--fast"}).status, 2);

    const Result first = RunTool({"minimal", "3", "42"});
    EXPECT_EQ(first.status, 0);
    // Compares two separate runs, so the seed alone must decide the deal.
    EXPECT_EQ(first.out, RunTool({"minimal", "3", "42"}).out);
    std::istringstream dealt(first.out);
    int n = 0;
    while (std::getline(dealt, line)) {
        solver::Grid puzzle;
        ASSERT_TRUE(solver::ParseGrid(line, puzzle)) << line;
        EXPECT_EQ(solver::CountSolutions(puzzle), 1);
        for (int c = 0; c < 81; ++c) {  // taking any given away leaves several solutions
            if (puzzle[c] == 0) continue;
            solver::Grid fewer = puzzle;
            fewer[c] = 0;
            // Taking a given away cannot lose the solution, only add others; 2 again means two or
            // more.
            EXPECT_EQ(solver::CountSolutions(fewer), 2) << line << " " << c;
        }
        ++n;
    }
    // The loop would pass on no output at all, so the number of puzzles is checked too.
    EXPECT_EQ(n, 3);
    EXPECT_EQ(RunTool({"minimal", "3"}).status, 2);
}

// Every command reads its lines through one bounded reader: a line longer than 4096 bytes is named and
// skipped, one of exactly 4096 is read (and is no puzzle), and the lines around them are answered as alone.
TEST(PuzzleTool, OverlongLinesAreSkippedByEveryCommand) {
    const std::string good = WithBlanks(kSolved, {0, 10, 20}) + "\n";
    const std::string input = std::string(5000, '1') + "\n" + good + std::string(4096, '.') + "\n" + good;
    for (const char* command : {"count", "solve", "grade", "explain"}) {
        // The command's own answer to the good line is the measure, so the test needs no knowledge
        // of each command's format.
        const Result alone = RunTool({command}, good);
        ASSERT_EQ(alone.status, 0) << command;
        const Result r = RunTool({command}, input);
        EXPECT_EQ(r.status, 2) << command;
        EXPECT_EQ(r.out, alone.out + alone.out) << command;
        EXPECT_TRUE(
            r.err.starts_with("pelumo_puzzle: line 1: longer than 4096 bytes, skipped\n"
                              "pelumo_puzzle: line 3: not a puzzle"))
            << command << ": " << r.err.substr(0, 200);
        // Exactly two messages: the rest of an overlong line must not come back as further bad
        // lines.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << command;
    }
}

// An input of `lines` copies of one line, whose read fails (as a disk's error would) once they are read; it
// counts the lines taken.
class FailingInput : public std::streambuf {
public:
    // Stores the line with its newline, so each refill is one whole line.
    FailingInput(std::string line, int lines, bool bFailAtEnd)
        : m_line(std::move(line) + "\n"), m_nLeft(lines), m_bFailAtEnd(bFailAtEnd) {}
    int Taken() const { return m_nTaken; }

protected:
    // Called when the buffer is used up. It hands out the same stored line again until the count
    // runs out, then throws or reports the end, as bFailAtEnd says.
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (m_nLeft == 0) {
            // The exception carries EIO, whose message the test expects in the error line.
            if (m_bFailAtEnd) throw std::system_error(EIO, std::generic_category());
            return traits_type::eof();
        }
        --m_nLeft;
        // Counts a line as soon as its first character is asked for, even if the reader never
        // finishes it.
        ++m_nTaken;
        // Points the buffer at the member string itself, which must therefore not change while it
        // is read.
        setg(m_line.data(), m_line.data(), m_line.data() + m_line.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string m_line;
    int m_nLeft;
    bool m_bFailAtEnd;
    int m_nTaken = 0;
};

// An output whose every write fails, as /dev/full's does.
class FullOutput : public std::streambuf {
protected:
    // Both ways of writing are shut: single characters come through here and blocks through
    // xsputn.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// A read error after two good lines: both answered, the error named, status 2, whatever the command.
TEST(PuzzleTool, AReadErrorIsNamedWithStatusTwo) {
    const std::string good = WithBlanks(kSolved, {0, 10, 20});
    for (const char* command : {"count", "solve", "grade", "explain"}) {
        FailingInput input(good, 2, true);
        std::istream in(&input);
        std::ostringstream out, err;
        EXPECT_EQ(RunPuzzleCommand({command}, in, out, err, ""), 2) << command;
        const Result alone = RunTool({command}, good + "\n");
        EXPECT_EQ(out.str(), alone.out + alone.out) << command;
        // The wording comes from the system's own category, so the test does not depend on one
        // platform's text.
        EXPECT_EQ(err.str(), "pelumo_puzzle: cannot read the input: " +
                                 std::system_error(EIO, std::generic_category()).code().message() + "\n")
            << command;
    }
}

// An output that fails stops every command at once with status 1, however long the input.
TEST(PuzzleTool, EveryCommandStopsAtTheFirstWriteError) {
    const std::string good = WithBlanks(kSolved, {0, 10, 20});
    for (const char* command : {"count", "solve", "grade", "explain"}) {
        // The thousand lines are there so that a command which read on after the failure would be
        // caught by the count of lines taken.
        FailingInput input(good, 1000, false);
        std::istream in(&input);
        FullOutput full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(RunPuzzleCommand({command}, in, out, err, ""), 1) << command;
        // Two rather than one leaves room for a command that takes the next line before it notices
        // the failure.
        EXPECT_LE(input.Taken(), 2) << command;
        EXPECT_EQ(err.str(), "pelumo_puzzle: cannot write to standard output\n") << command;
    }
}

// Loads the file anew on each call, so a deal made on one board never marks another.
CBoard Stage(int n) {
    CBoard board;
    board.LoadFromFile(PELUMO_DATA_DIR "/stage" + std::to_string(n) + ".ini");
    return board;
}

// Writes a board as the tool prints it, row by row with '.' for a blank. GetDigit takes the column
// first: cell 13 is column 4, row 1.
std::string Line(const CBoard& board) {
    std::string line;
    for (int c = 0; c < 81; ++c) {
        const int d = board.GetDigit(c % 9, c / 9);
        line += d == 0 ? '.' : static_cast<char>('0' + d);
    }
    return line + "\n";
}

TEST(PuzzleTool, DealsAsTheGameDoes) {
    CBoard classic = Stage(4);
    DealClassic(classic, 30, 1'700'000'000u);  // the game's deal at level 3 in that calendar second
    // The command's level 3 has to match the 30 passed to the dealer above.
    EXPECT_EQ(RunTool({"deal", "--classic", "4", "3", "1700000000"}).out, Line(classic));

    for (int level = 1; level <= 5; ++level) {
        const Result r = RunTool({"deal", "--shuffle", "7", std::to_string(level), "99"});
        ASSERT_EQ(r.status, 0) << r.err;
        solver::Grid puzzle;
        // Cuts the line to its 81 cells, leaving the newline out of the parse.
        ASSERT_TRUE(solver::ParseGrid(r.out.substr(0, 81), puzzle));
        EXPECT_EQ(solver::CountSolutions(puzzle), 1);
        // Levels count from 1 on the command line and from 0 in the dealer, hence level - 1.
        EXPECT_LE(solver::Grade(puzzle), solver::GetDealTarget(level - 1).nMaxGrade);
        EXPECT_EQ(RunTool({"deal", "--shuffle", "7", std::to_string(level), "99"}).out, r.out);
    }
    CBoard unique = Stage(2);
    // Index 4 is the command's level 5, and the final 5 is the seed. With neither --classic nor
    // --shuffle the command must give this same deal.
    DealPuzzle(unique, 4, {PuzzleKind::Unique, false}, 5);
    TempDir copy;
    // Saved under the name the tool looks for, so this also checks that a saved stage reads back
    // unchanged.
    Stage(2).SaveToFile(copy.File("stage2.ini"));
    EXPECT_EQ(RunTool({"deal", "--data", copy.Path(), "2", "5", "5"}).out, Line(unique));
}

}  // namespace
