// The saved game's and the draft's INI text.
#include "storage/SavedGame.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>

#include "platform/FileReplace.h"
#include "platform/ModulePath.h"
#include "platform/ProfileApi.h"
#include "storage/ProfileFile.h"
#include "storage/SettingsFile.h"

namespace {

// Turns a CGameState into INI text and back, and moves that text to and from disk. Writing runs
// from FormatGameFile into one file replacement; reading fills a separate state that reaches the
// caller only after its values and IsConsistent have passed. Stage, level and cursor count from 1
// in the file and from 0 in memory, so formatter and parser must change together. Short values are
// looked up through CValues, while the history's steps are read as raw lines. Both kinds share the
// board sections and differ in the first one, named here.
const char* SectionOf(GameFileKind kind) {
    return kind == GameFileKind::Game ? "Game" : "Draft";
}

// Needs cells of 0..9: a 10 would come out as ':', which ParseDigitsRow refuses, and the whole
// file with it.
std::string DigitsRow(const std::array<std::uint8_t, 81>& cells, int y) {
    std::string row;
    for (int x = 0; x < 9; ++x) row.push_back(static_cast<char>('0' + cells[y * 9 + x]));
    return row;
}

// Cells are parted by one blank, each listing its digits in rising order: marks 0x005 (bits 0 and
// 2) give "13".
std::string MarksRow(const std::array<std::uint16_t, 81>& marks, int y) {
    std::string row;
    for (int x = 0; x < 9; ++x) {
        if (x > 0) row.push_back(' ');
        const std::uint16_t wMarks = marks[y * 9 + x];
        // An empty cell still needs a character, since ParseMarksRow refuses a cell of no length.
        if (wMarks == 0) row.push_back('-');
        for (int d = 1; d <= 9; ++d)
            if (wMarks & (1u << (d - 1))) row.push_back(static_cast<char>('0' + d));
    }
    return row;
}

// The whole value as a whole number, nothing before or after it.
bool ParseInt(const std::string& text, long long nMin, long long nMax, long long& value) {
    const char* end = text.data() + text.size();
    // from_chars skips no blanks, takes no plus sign and reports overflow in `ec`; comparing `ptr`
    // with the end refuses "5x".
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // On false `value` may already hold the number that was out of range, so use it only after
    // true.
    return ec == std::errc() && ptr == end && value >= nMin && value <= nMax;
}

// A bad character leaves the cells before it already written, so callers pass a row they can throw
// away.
bool ParseDigitsRow(const std::string& text, std::array<std::uint8_t, 81>& cells, int y) {
    if (text.size() != 9) return false;
    for (int x = 0; x < 9; ++x) {
        if (text[x] < '0' || text[x] > '9') return false;
        cells[y * 9 + x] = static_cast<std::uint8_t>(text[x] - '0');
    }
    return true;
}

bool ParseMarksRow(const std::string& text, std::array<std::uint16_t, 81>& marks, int y) {
    std::size_t at = 0;
    for (int x = 0; x < 9; ++x) {
        // The length is tested before the character is taken, so a row that ends early is refused
        // without reading past it.
        if (x > 0 && (at >= text.size() || text[at++] != ' ')) return false;
        std::uint16_t wMarks = 0;
        if (at < text.size() && text[at] == '-') {
            ++at;
        } else {
            int last = 0;  // digits in rising order, each once
            for (; at < text.size() && text[at] >= '1' && text[at] <= '9'; ++at) {
                const int d = text[at] - '0';
                // Refuses "31" and "11", which leaves one spelling for each set of marks, the one
                // MarksRow writes.
                if (d <= last) return false;
                wMarks = static_cast<std::uint16_t>(wMarks | (1u << (d - 1)));
                last = d;
            }
            // Neither a dash nor a digit from 1 to 9 stood here: a doubled blank, a '0' or the end
            // of the text.
            if (last == 0) return false;
        }
        marks[y * 9 + x] = wMarks;
    }
    return at == text.size();
}

// One cell's change as twelve characters: column and row 1..9, the digit before and after, the marks before
// and after as three hexadecimal digits each, the given mark before and after.
std::string FormatChange(const CCellChange& c) {
    static const char kHex[] = "0123456789ABCDEF";
    // Clamping keeps every number to one character, on which the fixed width of twelve rests.
    const auto digit = [](int n) { return static_cast<char>('0' + std::clamp(n, 0, 9)); };
    // Example: column 2, row 0, digit 0 to 5, marks 0x011 to none, not given before or after,
    // becomes "310501100000".
    std::string text;
    text += digit(c.x + 1);
    text += digit(c.y + 1);
    text += digit(c.nDigitBefore);
    text += digit(c.nDigitAfter);
    // Cut to nine bits, so the first hexadecimal digit is 0 or 1 and the value passes
    // ParseChange's limit.
    for (const unsigned marks : {c.wMarksBefore & 0x1FFu, c.wMarksAfter & 0x1FFu}) {
        text += kHex[marks >> 8];
        text += kHex[(marks >> 4) & 0xF];
        text += kHex[marks & 0xF];
    }
    text += c.bGivenBefore ? '1' : '0';
    text += c.bGivenAfter ? '1' : '0';
    return text;
}

// A step of n changes takes 13n - 1 characters, 1052 for a full board of 81. It needs at least one
// change, because ParseStep refuses an empty value.
std::string FormatStep(const CEditStep& step) {
    std::string line;
    for (const CCellChange& change : step.changes) {
        if (!line.empty()) line.push_back(' ');
        line += FormatChange(change);
    }
    return line;
}

// Upper case only, as FormatChange writes it. The -1 for anything else falls below every range
// that ParseChange tests.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseChange(const std::string& text, CCellChange& c) {
    if (text.size() != 12) return false;
    int n[12];
    // All twelve are decoded as hexadecimal first; the ranges below then refuse an 'A' (10) where
    // a decimal digit belongs.
    for (int i = 0; i < 12; ++i) n[i] = HexDigit(text[i]);
    const auto digit = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    if (!digit(n[0], 1, 9) || !digit(n[1], 1, 9) || !digit(n[2], 0, 9) || !digit(n[3], 0, 9) ||
        !digit(n[10], 0, 1) || !digit(n[11], 0, 1))
        return false;
    for (int i = 4; i < 10; ++i)
        if (n[i] < 0) return false;
    // "1FF" gives 1 * 256 + 15 * 16 + 15 = 511, all nine marks and the highest value let through.
    const int before = n[4] * 256 + n[5] * 16 + n[6];
    const int after = n[7] * 256 + n[8] * 16 + n[9];
    if (before > 0x1FF || after > 0x1FF) return false;
    c = CCellChange{n[0] - 1,
                    n[1] - 1,
                    n[2],
                    n[3],
                    static_cast<std::uint16_t>(before),
                    static_cast<std::uint16_t>(after),
                    n[10] == 1,
                    n[11] == 1};
    return true;
}

bool ParseStep(const std::string& text, CEditStep& step) {
    step.changes.clear();
    std::size_t at = 0;
    // With `<=` an empty text or a blank at the end still yields one empty piece, which
    // ParseChange refuses. After the last change `at` is size + 1 and the loop ends.
    while (at <= text.size()) {
        // find answers npos, the largest value, when no blank follows, so min turns it into the
        // end of the text.
        const std::size_t space = std::min(text.find(' ', at), text.size());
        CCellChange change{};
        if (!ParseChange(text.substr(at, space - at), change)) return false;
        step.changes.push_back(change);
        if (step.changes.size() > 81) return false;  // no step touches a cell twice
        at = space + 1;
    }
    return !step.changes.empty();
}

// The lines "n=..." of section `name`, in the order of the file: the history's steps can be longer than a
// profile value may be, so these are read as lines.
std::vector<std::string> SectionLines(const std::string& text, const std::string& name) {
    std::vector<std::string> lines;
    bool bIn = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // Lets a file saved with CR LF line ends read the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        at = end + 1;
        if (!line.empty() && line.front() == '[') {
            // The header must match the whole line, case and blanks included; any other line
            // starting with '[' ends the section.
            bIn = line == "[" + name + "]";
            continue;
        }
        if (bIn && !line.empty() && line.front() != ';') lines.push_back(line);
    }
    return lines;
}

// The steps of a section written by FormatHistory: keys 1, 2, ... in order.
bool ParseSteps(const std::string& text, const std::string& name, std::vector<CEditStep>& steps) {
    steps.clear();
    for (const std::string& line : SectionLines(text, name)) {
        // The key must be the next number, so a line lost, doubled or moved refuses the section. A
        // section that is absent gives no steps and counts as read.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || line.substr(0, equals) != std::to_string(steps.size() + 1))
            return false;
        CEditStep step;
        if (!ParseStep(line.substr(equals + 1), step)) return false;
        steps.push_back(std::move(step));
    }
    return true;
}

// The newest steps first, as many as fit the budget; written oldest first.
std::string FormatSteps(const std::string& name, const std::vector<CEditStep>& steps, std::size_t& budget) {
    std::vector<std::string> lines;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        std::string line = FormatStep(*step);
        // Stops at the first step that does not fit rather than skipping it: a gap would leave
        // older steps that no longer lead up to the newer ones. The 8 allows for the key, '=' and
        // the line end.
        if (line.size() + 8 > budget) break;
        budget -= line.size() + 8;
        lines.push_back(std::move(line));
    }
    if (lines.empty()) return "";
    std::string text = "\n[" + name + "]\n";
    // `lines` runs from newest to oldest, so it is read backwards: of three, key 1 gets lines[2],
    // the oldest kept.
    for (std::size_t n = 0; n < lines.size(); ++n)
        text += std::to_string(n + 1) + "=" + lines[lines.size() - 1 - n] + "\n";
    return text;
}

// Looks up single values in the text of one file, for ParseGameFile.
class CValues {
public:
    explicit CValues(const std::string& text) : m_text(text) {}
    bool Get(const char* section, const std::string& key, std::string& value) const {
        // Ample for the values looked up here: the longest that FormatGameFile writes for them is
        // a marks row of 9 * 9 + 8 = 89 characters.
        char buffer[400];
        const std::size_t n = m_text.GetString(section, key, "", buffer, sizeof buffer);
        value.assign(buffer, n);
        // A missing key and an empty value both answer false.
        return n > 0;
    }
    bool Int(const char* section, const char* key, long long nMin, long long nMax, long long& value) const {
        std::string text;
        return Get(section, key, text) && ParseInt(text, nMin, nMax, value);
    }

private:
    platform::CProfileText m_text;
};

}  // namespace

// Tests ranges and the rule between cells only; it looks neither at repeated digits in a row nor
// at the undo and redo steps.
bool IsConsistent(const CGameState& state) {
    if (state.nStage != CGameState::kMadeInEditor && (state.nStage < 0 || state.nStage > 9)) return false;
    if (state.nLevel < 0 || state.nLevel > 4) return false;
    if (state.kind != PuzzleKind::Classic && state.kind != PuzzleKind::Unique) return false;
    if (state.nCursorX < 0 || state.nCursorX > 8 || state.nCursorY < 0 || state.nCursorY > 8) return false;
    for (int i = 0; i < 81; ++i) {
        if (state.givens[i] > 9 || state.digits[i] > 9 || state.marks[i] > 0x1FF) return false;
        if (state.givens[i] != 0 && (state.digits[i] != 0 || state.marks[i] != 0)) return false;
    }
    return true;
}

std::string GameFilePath(GameFileKind kind) {
    const std::string settings = SettingsFilePath();
    // Without a slash rfind answers npos, and npos + 1 wraps to 0, which makes the folder empty.
    const std::string folder = settings.substr(0, settings.rfind('/') + 1);
    return folder + (kind == GameFileKind::Game ? "SavedGame.ini" : "Draft.ini");
}

std::string PlaceGameFile(GameFileKind kind) {
    const std::string path = GameFilePath(kind);
    // Keeps the slash at the end, as GetModuleDirectory's answer has it; without it the comparison
    // below would not match.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // Beside the executable nothing is made; a failure here is the write's to tell.
    if (!folder.empty() && folder != GetModuleDirectory()) platform::CreateDirectories(folder);
    return path;
}

std::string FormatGameFile(GameFileKind kind, const CGameState& state) {
    std::string text;
    const auto line = [&](const std::string& key, const std::string& value) {
        text += key + "=" + value + "\n";
    };
    if (kind == GameFileKind::Game) {
        text += "; Pelumo: the game left unfinished, offered again at the next start\n[Game]\n";
        // 0 stands for a puzzle made in the editor, which leaves 1 to 10 for the stages: nStage 4
        // is written as 5.
        line("Stage", std::to_string(state.nStage == CGameState::kMadeInEditor ? 0 : state.nStage + 1));
        line("Level", std::to_string(state.nLevel + 1));
        line("Puzzle", std::to_string(static_cast<int>(state.kind)));
        line("Shuffle", state.bShuffle ? "1" : "0");
        line("Time", std::to_string(state.dwElapsedMs));
        line("Paused", state.bPaused ? "1" : "0");
        if (state.bHelped) line("Helped", "1");
    } else {
        text += "; Pelumo: the board of create mode not yet saved, offered again in create mode\n[Draft]\n";
    }
    line("Pencil", state.bPencilMode ? "1" : "0");
    line("Cursor", std::to_string(state.nCursorX + 1) + "," + std::to_string(state.nCursorY + 1));
    text += "\n[Givens]\n";
    for (int y = 0; y < 9; ++y) line(std::to_string(y + 1), DigitsRow(state.givens, y));
    text += "\n[Digits]\n";
    for (int y = 0; y < 9; ++y) line(std::to_string(y + 1), DigitsRow(state.digits, y));
    text += "\n[Marks]\n";
    for (int y = 0; y < 9; ++y) line(std::to_string(y + 1), MarksRow(state.marks, y));
    // The redo steps first in the budget: they are the fewer, and nearest to the board as it stands.
    std::size_t budget = kMaxHistoryText;
    const std::string redo = FormatSteps("Redo", state.redo, budget);
    // Gets what the redo steps left, since FormatSteps lowers `budget` through its reference;
    // formatting undo first would change which steps are kept.
    text += FormatSteps("Undo", state.undo, budget);
    text += redo;
    return text;
}

bool ParseGameFile(GameFileKind kind, const std::string& text, CGameState& state) {
    const CValues values(text);
    const char* section = SectionOf(kind);
    // Filled in place of `state`, so that any return of false below leaves the caller's state as
    // it was.
    CGameState read;
    long long n = 0;
    if (kind == GameFileKind::Game) {
        if (!values.Int(section, "Stage", 0, 10, n)) return false;
        read.nStage = n == 0 ? CGameState::kMadeInEditor : static_cast<int>(n - 1);
        if (!values.Int(section, "Level", 1, 5, n)) return false;
        read.nLevel = static_cast<int>(n - 1);
        if (!values.Int(section, "Puzzle", 0, 1, n)) return false;
        // The range 0 to 1 was tested just above, so the cast gives one of the two known kinds.
        read.kind = static_cast<PuzzleKind>(n);
        if (!values.Int(section, "Shuffle", 0, 1, n)) return false;
        read.bShuffle = n == 1;
        // The limit is the largest 32-bit value, so the cast below loses nothing.
        if (!values.Int(section, "Time", 0, 0xFFFFFFFFLL, n)) return false;
        read.dwElapsedMs = static_cast<std::uint32_t>(n);
        if (!values.Int(section, "Paused", 0, 1, n)) return false;
        read.bPaused = n == 1;
        // Written only for a game that was helped; files from before hints lack it.
        std::string helped;
        if (values.Get(section, "Helped", helped)) {
            if (!ParseInt(helped, 0, 1, n)) return false;
            read.bHelped = n == 1;
        }
    }
    if (!values.Int(section, "Pencil", 0, 1, n)) return false;
    read.bPencilMode = n == 1;
    std::string cursor;
    if (!values.Get(section, "Cursor", cursor)) return false;
    const std::size_t comma = cursor.find(',');
    long long cx = 0, cy = 0;
    // "3,7" becomes column 2, row 6; "3, 7" is refused, as ParseInt takes no blank.
    if (comma == std::string::npos || !ParseInt(cursor.substr(0, comma), 1, 9, cx) ||
        !ParseInt(cursor.substr(comma + 1), 1, 9, cy))
        return false;
    read.nCursorX = static_cast<int>(cx - 1);
    read.nCursorY = static_cast<int>(cy - 1);
    for (int y = 0; y < 9; ++y) {
        const std::string key = std::to_string(y + 1);
        std::string row;
        if (!values.Get("Givens", key, row) || !ParseDigitsRow(row, read.givens, y)) return false;
        if (!values.Get("Digits", key, row) || !ParseDigitsRow(row, read.digits, y)) return false;
        if (!values.Get("Marks", key, row) || !ParseMarksRow(row, read.marks, y)) return false;
    }
    // A history that cannot be read is no reason to lose the game: it plays on with nothing to undo. Whether
    // the steps lead to the board is for whoever puts the game back.
    if (!ParseSteps(text, "Undo", read.undo) || !ParseSteps(text, "Redo", read.redo)) {
        // Both go, even if only one was bad: ParseSteps leaves the steps it read before the bad
        // line.
        read.undo.clear();
        read.redo.clear();
    }
    // Catches what the single reads cannot, such as a cell with both a given and a player's digit.
    if (!IsConsistent(read)) return false;
    state = read;
    return true;
}

bool WriteGameFile(const std::string& path, GameFileKind kind, const CGameState& state,
                   platform::FileError& error) {
    // `error` is set only on failure, so look at it only after false.
    if (platform::ReplaceFile(path, FormatGameFile(kind, state))) return true;
    error = platform::GetLastFileError();
    return false;
}

// `state` changes only on Ok and `error` only on Unreadable; Malformed says that the text was read
// but refused.
GameFileRead ReadGameFile(const std::string& path, GameFileKind kind, CGameState& state,
                          platform::FileError& error) {
    std::string text;
    switch (platform::ReadWholeFile(path, text)) {
        case platform::ReadResult::Missing:
            return GameFileRead::Missing;
        case platform::ReadResult::Failed:
            error = platform::GetLastFileError();
            return GameFileRead::Unreadable;
        case platform::ReadResult::Ok:
            break;
    }
    return ParseGameFile(kind, text, state) ? GameFileRead::Ok : GameFileRead::Malformed;
}

bool RemoveGameFile(const std::string& path) {
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

bool ClaimGameFile(const std::string& path, platform::FileError& error) {
    struct stat st {};
    // lstat looks at a link itself, so a link to nothing is found and set aside rather than taken
    // for a free path.
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        error = platform::FileErrorFromErrno(errno);
        return false;
    }
    // A rename would move a folder or a FIFO just as readily, so the type is settled first.
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        error = platform::FileError::NotRegular;
        return false;
    }
    // Renaming needs write permission on the folder, not on the file, so a read-only file would be
    // moved without this test.
    if (!platform::IsReplaceable(path)) {
        error = platform::GetLastFileError();
        return false;
    }
    if (!SetGameFileAside(path).empty()) return true;
    // Still the errno of the last rename, or EEXIST when all 999 names were taken.
    error = platform::FileErrorFromErrno(errno);
    return false;
}

std::string SetGameFileAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".refused" + (n == 1 ? std::string() : std::to_string(n));
        // Never over another file; a link is renamed as a link, and nothing it points to is touched.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        // Only a taken name is worth another number; any other error ends the search and stays in
        // errno for ClaimGameFile.
        if (errno != EEXIST) return "";
    }
    return "";
}
