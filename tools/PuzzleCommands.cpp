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

namespace {

constexpr std::size_t kMaxLineLength = 4096;

constexpr const char* kUsage =
    "usage: pelumo_puzzle count | solve | grade   (one puzzle per line on standard input: 81 characters,\n"
    "                                             1 to 9 for a given, 0 or . for an empty cell)\n"
    "       pelumo_puzzle explain                 (each puzzle's logical steps, one a line, then its grade)\n"
    "       pelumo_puzzle deal [--classic] [--shuffle] [--data DIR] STAGE LEVEL SEED\n"
    "                                             (STAGE 1 to 10, LEVEL 1 to 5)\n";

int WriteFailed(std::ostream& err) {
    err << "pelumo_puzzle: cannot write to standard output\n";
    return 1;
}

// Reads one line into `line` (without its end), taking at most `limit` bytes of it: the rest of a longer
// line is skipped unread and `bTooLong` says so. false at the end of the input.
bool ReadBoundedLine(std::istream& in, std::string& line, bool& bTooLong) {
    line.clear();
    bTooLong = false;
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) return false;
    bool bAny = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return bAny;
        }
        bAny = true;
        if (c == '\n') return true;
        if (line.size() < kMaxLineLength) {
            line.push_back(static_cast<char>(c));
        } else {
            bTooLong = true;
        }
    }
}

template <typename Answer>
int ForEachPuzzle(std::istream& in, std::ostream& out, std::ostream& err, Answer answer) {
    int status = 0;
    std::string line;
    bool bTooLong = false;
    for (int number = 1; ReadBoundedLine(in, line, bTooLong); ++number) {
        if (bTooLong) {
            err << "pelumo_puzzle: line " << number << ": longer than " << kMaxLineLength
                << " bytes, skipped\n";
            status = 2;
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        solver::Grid puzzle;
        if (!solver::ParseGrid(line, puzzle)) {
            err << "pelumo_puzzle: line " << number
                << ": not a puzzle (81 characters, 1 to 9 for a given, 0 or . for an empty cell): \"" << line
                << "\"\n";
            status = 2;
            continue;
        }
        if (!(out << answer(puzzle) << '\n')) return WriteFailed(err);
    }
    return status;
}

bool ParseNumber(const std::string& text, unsigned long long nMax, unsigned long long& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end && value <= nMax;
}

int Deal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::string dataDir) {
    DealOptions options;
    options.kind = PuzzleKind::Unique;
    std::vector<std::string> numbers;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--classic") {
            options.kind = PuzzleKind::Classic;
        } else if (args[i] == "--shuffle") {
            options.bShuffle = true;
        } else if (args[i] == "--data" && i + 1 < args.size()) {
            dataDir = args[++i];
            if (!dataDir.empty() && dataDir.back() != '/') dataDir += '/';
        } else if (args[i].starts_with("--")) {
            err << "pelumo_puzzle: unknown option " << args[i] << "\n" << kUsage;
            return 2;
        } else {
            numbers.push_back(args[i]);
        }
    }
    unsigned long long stage = 0, level = 0, seed = 0;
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
    DealPuzzle(board, static_cast<int>(level) - 1, options, static_cast<std::uint32_t>(seed));
    std::string line;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const int digit = board.GetDigit(x, y);
            line += digit == 0 ? '.' : static_cast<char>('0' + digit);
        }
    if (!(out << line << '\n')) return WriteFailed(err);
    return 0;
}

}  // namespace

int RunPuzzleCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err, const std::string& dataDir) {
    const std::string command = args.empty() ? "" : args[0];
    if ((command == "count" || command == "solve" || command == "grade" || command == "explain") &&
        args.size() > 1) {
        err << "pelumo_puzzle: " << command << " takes no arguments: \"" << args[1] << "\"\n" << kUsage;
        return 2;
    }
    int status = 2;
    if (command == "count") {
        status =
            ForEachPuzzle(in, out, err, [](const solver::Grid& p) { return solver::CountSolutions(p, 2); });
    } else if (command == "solve") {
        status = ForEachPuzzle(in, out, err, [](const solver::Grid& p) {
            solver::Grid solution;
            return solver::Solve(p, solution) ? solver::FormatGrid(solution) : std::string("none");
        });
    } else if (command == "grade") {
        status = ForEachPuzzle(in, out, err, [](const solver::Grid& p) { return solver::Grade(p); });
    } else if (command == "explain") {
        status = ExplainPuzzles(in, out, err);
    } else if (command == "deal") {
        status = Deal(args, out, err, dataDir);
    } else {
        if (command.empty())
            err << kUsage;
        else
            err << "pelumo_puzzle: unknown command \"" << command << "\"\n" << kUsage;
        return 2;
    }
    // Answers that never reached their file (a full disk, a closed pipe) are a failure, however late.
    if (status != 1 && !out.flush()) return WriteFailed(err);
    return status;
}
