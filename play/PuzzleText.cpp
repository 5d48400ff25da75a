// Reading a puzzle from the clipboard's or a text file's text, and writing one as a line.
#include "play/PuzzleText.h"

#include <vector>

namespace {

constexpr std::string_view kSpaces = " \t\r\n\f\v";

std::string_view Trim(std::string_view text, std::string_view spaces) {
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

}  // namespace

PuzzleTextRead ParsePuzzleText(std::string_view text, solver::Grid& grid) {
    if (text.size() > kMaxPuzzleText) return PuzzleTextRead::NoPuzzle;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    text = Trim(text, kSpaces);
    std::string cells;
    if (text.find_first_of("\r\n") == std::string_view::npos) {
        cells = text;
    } else {
        int nLines = 0;
        while (!text.empty()) {
            const std::size_t end = text.find_first_of("\r\n");
            const std::string_view line = Trim(text.substr(0, end), " \t");
            if (line.size() != 9 || ++nLines > 9) return PuzzleTextRead::NoPuzzle;
            cells += line;
            if (end == std::string_view::npos) break;
            // CR LF is one line end, a lone CR or LF one too; a blank line among the rows is no puzzle.
            text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
        }
        if (nLines != 9) return PuzzleTextRead::NoPuzzle;
    }
    solver::Grid parsed{};
    if (!solver::ParseGrid(cells, parsed)) return PuzzleTextRead::NoPuzzle;
    grid = parsed;
    return PuzzleTextRead::Ok;
}

PuzzleTextRead ReadPuzzleText(std::string_view text, solver::Grid& grid) {
    solver::Grid parsed{};
    const PuzzleTextRead read = ParsePuzzleText(text, parsed);
    if (read != PuzzleTextRead::Ok) return read;
    if (!solver::HasNoRepeats(parsed)) return PuzzleTextRead::Repeats;
    grid = parsed;
    return PuzzleTextRead::Ok;
}

std::string PuzzleLine(const solver::Grid& grid) {
    return solver::FormatGrid(grid, '.');
}
