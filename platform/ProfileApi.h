// Reading and writing INI-format profile files: sections in brackets, "key=value" lines, ';' comment lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
// or a value holding a line break are refused that way too.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path);

}  // namespace platform
