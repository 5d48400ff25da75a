// Reading and writing INI-format profile files: sections in brackets, "key=value" lines, ';' comment lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// Copies the value of `key` in `section` of the file at `path` into `buffer`, or `def` when the file, the
// section or the key is missing. At most size - 1 bytes are copied and the buffer is always terminated.
// Returns the number of bytes copied: 0 for a missing key or an empty value.
//
// Names match without regard to ASCII case; blanks around names and values are dropped, and so is one pair of
// matching quotes around the whole value. A comment behind a value stays part of the value. Where a section
// or a key stands twice, the first one counts.
std::size_t GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    char* buffer, std::size_t size, const std::string& path);

// Sets `key` of `section` to `value`, creating the file, the section or the key when missing: a new section
// goes to the end of the file, a new key after the last key of its section, and an existing key's line is
// replaced where it stands. Every other byte of the file is kept. The file is replaced atomically, so it
// holds either the old or the new content at any moment. Returns false when the file was not written; names
// or a value holding a line break are refused that way too, and so is a write-protected file.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path);

// The text of a profile file in memory, read and changed by the same rules as the two functions above: a
// load parses a file once for all its values, and a save of many values replaces the file once.
class CProfileText {
public:
    CProfileText() = default;
    explicit CProfileText(std::string text) : m_text(std::move(text)) {}
    // A copy makes its own index: the index's values point into the text they were made from.
    CProfileText(const CProfileText& other) : m_text(other.m_text), m_bChanged(other.m_bChanged) {}
    CProfileText& operator=(const CProfileText& other) {
        m_text = other.m_text;
        m_bChanged = other.m_bChanged;
        m_index.reset();
        return *this;
    }

    // What GetPrivateProfileString answers for a file holding this text.
    std::size_t GetString(std::string_view section, std::string_view key, std::string_view def, char* buffer,
                          std::size_t size) const;
    // What WritePrivateProfileString makes of a file holding this text; false for refused names or values.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);

    const std::string& GetText() const { return m_text; }
    // Whether a write changed a byte since the text was made.
    bool IsChanged() const { return m_bChanged; }

private:
    std::string m_text;
    bool m_bChanged = false;
    // Section and key, both in lower case and joined by a NUL, to the value; made by the first read of a text
    // that no write has changed.
    mutable std::optional<std::unordered_map<std::string, std::string_view>> m_index;
};

}  // namespace platform
