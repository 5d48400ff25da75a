// INI-format profile files: a single linear scan finds a section and a key; writes splice one line in place.
#include "platform/ProfileApi.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_set>

#include "platform/FileError.h"
#include "platform/FileReplace.h"

namespace platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool NamesEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// One line of the file: [begin, end) is its text, `next` the start of the line after its line end
// (LF, CR LF or a lone CR).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {
        if (m_text.substr(0, kByteOrderMark.size()) == kByteOrderMark) m_pos = kByteOrderMark.size();
    }

    bool Next(Line& line) {
        if (m_pos >= m_text.size()) return false;
        line.begin = m_pos;
        std::size_t i = m_pos;
        const char* p = m_text.data();
        while (i < m_text.size() && p[i] != '\n' && p[i] != '\r') ++i;
        line.end = i;
        if (i < m_text.size()) i += (p[i] == '\r' && i + 1 < m_text.size() && p[i + 1] == '\n') ? 2 : 1;
        line.next = m_pos = i;
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

enum class LineKind { Other, Section, Key };

struct Entry {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view value;
};

Entry Classify(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == ';') return {};
    if (line.front() == '[') {
        // A header whose closing bracket is missing names the rest of its line.
        const std::size_t close = line.find(']', 1);
        return {
            LineKind::Section, Trim(line.substr(1, close == std::string_view::npos ? close : close - 1)), {}};
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return {};
    std::string_view value = Trim(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return {LineKind::Key, Trim(line.substr(0, eq)), value};
}

// Where a section and one of its keys stand in the file.
struct Location {
    bool sectionFound = false;
    std::optional<Line> keyLine;
    std::string_view keyName;  // as spelt in the file
    std::string_view value;
    std::size_t insertAt = 0;  // just behind the section's last key, or behind its header
};

Location Locate(std::string_view text, std::string_view section, std::string_view key) {
    Location loc;
    LineReader reader(text);
    Line line;
    bool inSection = false;
    while (reader.Next(line)) {
        const Entry entry = Classify(text.substr(line.begin, line.end - line.begin));
        if (entry.kind == LineKind::Section) {
            if (loc.sectionFound) break;  // only the first section of that name counts
            inSection = NamesEqual(entry.name, section);
            if (inSection) {
                loc.sectionFound = true;
                loc.insertAt = line.next;
            }
        } else if (entry.kind == LineKind::Key && inSection) {
            loc.insertAt = line.next;
            if (NamesEqual(entry.name, key)) {
                loc.keyLine = line;
                loc.keyName = entry.name;
                loc.value = entry.value;
                return loc;
            }
        }
    }
    return loc;
}

// The line end that the file already uses, LF for a file that has none yet.
std::string_view LineEndOf(std::string_view text) {
    const std::size_t i = text.find_first_of("\r\n");
    if (i == std::string_view::npos || text[i] == '\n') return "\n";
    return (i + 1 < text.size() && text[i + 1] == '\n') ? "\r\n" : "\r";
}

// Whether a line may begin at `pos`: the start of the file, just behind its byte-order mark, or behind a
// line end.
bool EndsInLineEnd(std::string_view text, std::size_t pos) {
    if (pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r') return true;
    return pos == kByteOrderMark.size() && text.substr(0, pos) == kByteOrderMark;
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

void AppendLower(std::string& out, std::string_view name) {
    for (const char c : name) out.push_back(AsciiLower(c));
}

std::string LowerJoined(std::string_view section, std::string_view key) {
    std::string joined;
    joined.reserve(section.size() + key.size() + 1);
    AppendLower(joined, section);
    joined.push_back('\0');
    AppendLower(joined, key);
    return joined;
}

std::size_t CopyOut(std::string_view found, char* buffer, std::size_t size) {
    const std::size_t count = std::min(found.size(), size - 1);
    if (count > 0) std::memcpy(buffer, found.data(), count);
    buffer[count] = '\0';
    return count;
}

}  // namespace

std::size_t CProfileText::GetString(std::string_view section, std::string_view key, std::string_view def,
                                    char* buffer, std::size_t size) const {
    if (buffer == nullptr || size == 0) return 0;
    if (!m_index && m_bChanged) {
        // A save reads each old value just before it writes the new one: a scan is cheaper than an index that
        // the write makes stale at once.
        const Location loc = Locate(m_text, section, key);
        return CopyOut(loc.keyLine ? loc.value : def, buffer, size);
    }
    if (!m_index) {
        // The same finds as Locate: the first section of each name, and in it the first key of each name.
        m_index.emplace();
        std::unordered_set<std::string> seenSections;
        std::string current;
        bool inFirstOfName = false;
        LineReader reader(m_text);
        Line line;
        while (reader.Next(line)) {
            const Entry entry = Classify(std::string_view(m_text).substr(line.begin, line.end - line.begin));
            if (entry.kind == LineKind::Section) {
                current = LowerJoined(entry.name, {});
                inFirstOfName = seenSections.insert(current).second;
            } else if (entry.kind == LineKind::Key && inFirstOfName) {
                std::string joined = current;
                AppendLower(joined, entry.name);
                m_index->emplace(std::move(joined), entry.value);
            }
        }
    }
    const auto found = m_index->find(LowerJoined(section, key));
    return CopyOut(found != m_index->end() ? found->second : def, buffer, size);
}

bool CProfileText::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
        section.find(']') != section.npos || key.find('=') != key.npos) {
        return false;
    }
    const std::string_view text = m_text;
    const Location loc = Locate(text, section, key);
    const std::string_view eol = LineEndOf(text);
    std::string out;
    out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    if (loc.keyLine) {
        if (loc.value == value &&
            loc.keyLine->end - loc.keyLine->begin == loc.keyName.size() + 1 + value.size()) {
            return true;  // the line already reads exactly so
        }
        out.append(text, 0, loc.keyLine->begin);
        out.append(loc.keyName).append("=").append(value);
        out.append(text, loc.keyLine->end);
    } else if (loc.sectionFound) {
        out.append(text, 0, loc.insertAt);
        if (!EndsInLineEnd(text, loc.insertAt)) out.append(eol);
        out.append(key).append("=").append(value).append(eol);
        out.append(text, loc.insertAt);
    } else {
        out = text;
        if (!EndsInLineEnd(text, text.size())) out.append(eol);
        out.append("[").append(section).append("]").append(eol);
        out.append(key).append("=").append(value).append(eol);
    }
    m_index.reset();  // its values point into the old text
    m_text = std::move(out);
    m_bChanged = true;
    return true;
}

std::size_t GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    char* buffer, std::size_t size, const std::string& path) {
    if (buffer == nullptr || size == 0) return 0;
    std::string text;
    if (ReadWholeFile(path, text) != ReadResult::Ok) return CopyOut(def, buffer, size);
    const Location loc = Locate(text, section, key);
    return CopyOut(loc.keyLine ? loc.value : def, buffer, size);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path) {
    std::string text;
    if (ReadWholeFile(path, text) == ReadResult::Failed) return false;
    CProfileText profile(std::move(text));
    if (!profile.WriteString(section, key, value)) {
        SetLastFileError(FileError::Other);
        return false;
    }
    if (!profile.IsChanged()) return IsReplaceable(path);
    return ReplaceFile(path, profile.GetText());
}

}  // namespace platform
