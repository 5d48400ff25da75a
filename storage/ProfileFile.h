// Reads and writes single values of one INI-format file, carrying a comment behind an old value over to the
// new.
#pragma once

#include <mutex>
#include <string>

class CProfileFile {
public:
    explicit CProfileFile(const std::string& lpszPath);
    CProfileFile(const CProfileFile&) = delete;
    CProfileFile& operator=(const CProfileFile&) = delete;
    ~CProfileFile() = default;

    // 0 when a non-empty value was read, -1 otherwise. strValue receives the text read (at most 399 bytes,
    // a comment behind the value included), empty when nothing was read.
    int ReadValue(const std::string& lpszSection, const std::string& lpszKey, std::string& strValue);

    // 0 when written, -1 when the file could not be written. With nKeepComment 1, a comment (from the first
    // ';') behind the key's old value follows the new value after two spaces.
    int WriteValue(const std::string& lpszSection, const std::string& lpszKey, const std::string& strValue,
                   int nKeepComment);

private:
    std::recursive_mutex m_cs;  // WriteValue enters it again through ReadValue
    std::string m_strPath;
};

// The folder of the running executable, ending in '/'.
std::string GetModuleDirectory();
