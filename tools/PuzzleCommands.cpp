// pelumo_puzzle's commands over the solver and the game's deal.
#include "tools/PuzzleCommands.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "game/Deal.h"
#include "platform/FileError.h"
#include "solver/Grader.h"
#include "solver/Solver.h"
#include "storage/StageBank.h"
#include "tools/ExplainCommand.h"
#include "tools/MinimalPuzzles.h"
#include "tools/PuzzleLines.h"

namespace {

// Goes to standard output for --help and to the error stream after a bad command line. The ranges
// named here are enforced separately in Deal, so a change to one needs the other.
constexpr const char* kUsage =
    "usage: pelumo_puzzle --help                  (this text, on standard output)\n"
    "       pelumo_puzzle count | solve | grade   (one puzzle per line on standard input: 81 characters,\n"
    "                                             1 to 9 for a given, 0 or . for an empty cell)\n"
    "       pelumo_puzzle grade --rating          (the grade, then the rating of the hardest step: 4.2,\n"
    "                                             or beyond when no technique finishes it)\n"
    "       pelumo_puzzle explain                 (each puzzle's logical steps, one a line, then its grade)\n"
    "       pelumo_puzzle deal [--classic] [--shuffle] [--data DIR] STAGE LEVEL SEED\n"
    "                                             (STAGE 1 to 10, LEVEL 1 to 5)\n"
    "       pelumo_puzzle minimal COUNT SEED      (COUNT random minimal puzzles with one solution)\n";

// The result 1 is kept for failed output: RunPuzzleCommand takes it as already reported and skips
// its final flush check, so the message appears once.
int WriteFailed(std::ostream& err) {
    err << "pelumo_puzzle: cannot write to standard output\n";
    return 1;
}

// Runs `answer` on each puzzle and prints what it returns, which may be of any type a stream can
// write: the callers return numbers and strings. Refused lines print nothing on out and only turn
// the result into 2.
template <typename Answer>
int ForEachPuzzle(std::istream& in, std::ostream& out, std::ostream& err, Answer answer) {
    CPuzzleLines lines(in, err);
    solver::Grid puzzle;
    // Testing the stream after each answer stops the command at the first failed write, without
    // reading the remaining input.
    while (lines.Next(puzzle))
        if (!(out << answer(puzzle) << '\n')) return WriteFailed(err);
    return lines.Status();
}

// Accepts only a whole text of decimal digits up to nMax. from_chars takes no leading space or
// sign and reports overflow, and comparing the end pointer refuses "12x". `value` may have been
// changed even when the answer is false, so callers must not use it then. There is no lower bound
// here: 0 passes.
bool ParseNumber(const std::string& text, unsigned long long nMax, unsigned long long& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end && value <= nMax;
}

// dataDir is taken by value because --data replaces it. Options and numbers may be mixed in any
// order; only the order of the three numbers counts.
int Deal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::string dataDir) {
    DealOptions options;
    options.kind = PuzzleKind::Unique;
    std::vector<std::string> numbers;
    // Starts at 1, as args[0] is the command itself.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--classic") {
            options.kind = PuzzleKind::Classic;
        } else if (args[i] == "--shuffle") {
            options.bShuffle = true;
        } else if (args[i] == "--data" && i + 1 < args.size()) {
            // Takes the next argument whatever it looks like, even one starting with "--". A
            // --data at the very end has no value and falls through to the unknown option message.
            dataDir = args[++i];
            // The file name is simply appended below, so the folder needs its slash. An empty name
            // stays empty, as a lone slash would turn it into the root folder.
            if (!dataDir.empty() && dataDir.back() != '/') dataDir += '/';
        } else if (args[i].starts_with("--")) {
            err << "pelumo_puzzle: unknown option " << args[i] << "\n" << kUsage;
            return 2;
        } else {
            // A single dash is no option here: "-5" is collected as a number and then refused by
            // ParseNumber.
            numbers.push_back(args[i]);
        }
    }
    unsigned long long stage = 0, level = 0, seed = 0;
    // The count is tested first, so the indexing that follows stays within the vector.
    if (numbers.size() != 3 || !ParseNumber(numbers[0], 10, stage) || stage < 1 ||
        !ParseNumber(numbers[1], 5, level) || level < 1 || !ParseNumber(numbers[2], 0xFFFFFFFFull, seed)) {
        err << "pelumo_puzzle: deal needs STAGE (1 to 10), LEVEL (1 to 5) and SEED (0 to 4294967295)\n"
            << kUsage;
        return 2;
    }
    if (dataDir
            .empty()) {  // the program's own folder is unknown: nothing is looked for in the working folder
        err << "pelumo_puzzle: cannot find the program's folder; name the stage folder with --data\n";
        return 2;
    }
    const std::string path = dataDir + "stage" + std::to_string(stage) + ".ini";
    CBoard board;
    const platform::FileError error = LoadStage(path, board);
    if (error == platform::FileError::Missing) {
        err << "pelumo_puzzle: no stage file " << path << "\n";
        return 2;
    }
    if (error != platform::FileError::None) {
        err << "pelumo_puzzle: stage file " << path << ": "
            << (error == platform::FileError::BadStage ? "not a complete and valid grid" : "cannot be read")
            << "\n";
        return 2;
    }
    // LEVEL 1 to 5 becomes 0 to 4 for the deal. The seed was limited to 32 bits above, so the cast
    // loses nothing.
    DealPuzzle(board, static_cast<int>(level) - 1, options, static_cast<std::uint32_t>(seed));
    std::string line;
    // Row by row with a dot for an empty cell, the form the other commands read, so a dealt line
    // can be piped into them.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const int digit = board.GetDigit(x, y);
            line += digit == 0 ? '.' : static_cast<char>('0' + digit);
        }
    if (!(out << line << '\n')) return WriteFailed(err);
    return 0;
}

int Minimal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    unsigned long long count = 0, seed = 0;
    // A COUNT of 0 is valid: it prints nothing and succeeds.
    if (args.size() != 3 || !ParseNumber(args[1], 100000, count) ||
        !ParseNumber(args[2], 0xFFFFFFFFull, seed)) {
        err << "pelumo_puzzle: minimal needs COUNT (0 to 100000) and SEED (0 to 4294967295)\n" << kUsage;
        return 2;
    }
    // The whole vector is built before the first line is printed, so a large COUNT shows nothing
    // for a while and a failed write is noticed only afterwards.
    for (const solver::Grid& puzzle :
         RandomMinimalPuzzles(static_cast<int>(count), static_cast<std::uint32_t>(seed)))
        if (!(out << solver::FormatGrid(puzzle) << '\n')) return WriteFailed(err);
    return 0;
}

}  // namespace

int RunPuzzleCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err, const std::string& dataDir) {
    const std::string command = args.empty() ? "" : args[0];
    // The one form in which a command that reads puzzles takes an argument. With anything after
    // --rating this is false and the check below refuses the line.
    const bool bRating = command == "grade" && args.size() == 2 && args[1] == "--rating";
    if ((command == "--help" || command == "count" || command == "solve" || command == "grade" ||
         command == "explain") &&
        args.size() > 1 && !bRating) {
        // Refused before any input is read, so a mistyped call does not sit waiting on standard
        // input. deal and minimal check their own arguments.
        err << "pelumo_puzzle: " << command << " takes no arguments: \"" << args[1] << "\"\n" << kUsage;
        return 2;
    }
    int status = 2;
    if (command == "--help") {
        // The shift binds tighter than the conditional, so what is tested is the state of the
        // stream after the write.
        status = out << kUsage ? 0 : WriteFailed(err);
    } else if (command == "count") {
        status =
            ForEachPuzzle(in, out, err, [](const solver::Grid& p) { return solver::CountSolutions(p, 2); });
    } else if (command == "solve") {
        status = ForEachPuzzle(in, out, err, [](const solver::Grid& p) {
            // A puzzle without a solution still gets its line, "none", which keeps the answers in
            // step with the accepted puzzles.
            solver::Grid solution;
            return solver::Solve(p, solution) ? solver::FormatGrid(solution) : std::string("none");
        });
    } else if (command == "grade" && bRating) {
        status = ForEachPuzzle(in, out, err, [](const solver::Grid& p) {
            const int nRating = solver::Rate(p);
            return std::to_string(solver::Grade(p)) + " " + FormatRating(nRating);
        });
    } else if (command == "grade") {
        status = ForEachPuzzle(in, out, err, [](const solver::Grid& p) { return solver::Grade(p); });
    } else if (command == "explain") {
        status = ExplainPuzzles(in, out, err);
    } else if (command == "minimal") {
        status = Minimal(args, out, err);
    } else if (command == "deal") {
        status = Deal(args, out, err, dataDir);
    } else {
        if (command.empty())
            err << kUsage;
        else
            err << "pelumo_puzzle: unknown command \"" << command << "\"\n" << kUsage;
        // Nothing was written to out on this path, so it leaves without the flush.
        return 2;
    }
    // Answers that never reached their file (a full disk, a closed pipe) are a failure, however late.
    if (status != 1 && !out.flush()) return WriteFailed(err);
    // Still 2 when lines were refused but the output arrived; a failed flush has already replaced
    // that with 1.
    return status;
}
