// Reads and writes single values of one INI-format file, carrying a comment behind an old value over to the
// new; a load or save of many values reads the file once and replaces it once.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "platform/FileError.h"
#include "platform/ProfileApi.h"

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

    // Reads the whole file once; until Commit, ReadValue and WriteValue work on that copy in memory, with
    // the same results. 0 when the file was read, 1 when it does not exist (the copy starts empty), -1 when
    // it was refused or could not be read (no copy is held).
    int Snapshot();
    // The same, with the copy taken from the file at strSource; Commit still writes this object's file.
    int SnapshotOf(const std::string& strSource);
    // Puts the copy in the file's place with one replacement when a value changed, and drops it. 0, or -1
    // when the file may not or could not be written (the file is then as it was).
    int Commit();

    // Why the last call that answered -1 failed.
    platform::FileError GetLastError() const { return m_nLastError; }
    const std::string& GetPath() const { return m_strPath; }

private:
    int Fail();

    std::recursive_mutex m_cs;  // WriteValue enters it again through ReadValue
    std::string m_strPath;
    std::optional<platform::CProfileText> m_snapshot;
    platform::FileError m_nLastError = platform::FileError::None;
};

// The folder of the running executable, ending in '/'.
std::string GetModuleDirectory();
