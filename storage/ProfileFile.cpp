// Single values of one INI-format file, straight from the file or from a copy read once.
#include "storage/ProfileFile.h"

#include "platform/FileReplace.h"
#include "platform/ModulePath.h"

// Answers reads and writes of single values from the file on disk or, between a snapshot and
// Commit, from the text held in m_snapshot. One recursive mutex guards that choice and the copy,
// so a call sees a whole copy or none. Failed writes, snapshots and commits end in Fail, which
// stores the reason; a -1 from ReadValue leaves the stored reason alone.
CProfileFile::CProfileFile(const std::string& lpszPath) : m_strPath(lpszPath) {}

int CProfileFile::ReadValue(const std::string& lpszSection, const std::string& lpszKey,
                            std::string& strValue) {
    std::lock_guard<std::recursive_mutex> lock(m_cs);
    char buffer[400];
    const std::size_t count =
        m_snapshot
            ? m_snapshot->GetString(lpszSection, lpszKey, "", buffer, sizeof buffer)
            : platform::GetPrivateProfileString(lpszSection, lpszKey, "", buffer, sizeof buffer, m_strPath);
    strValue.assign(buffer, count);
    return count != 0 ? 0 : -1;
}

int CProfileFile::WriteValue(const std::string& lpszSection, const std::string& lpszKey,
                             const std::string& strValue, int nKeepComment) {
    std::lock_guard<std::recursive_mutex> lock(m_cs);
    std::string text = strValue;
    if (nKeepComment == 1) {
        std::string old;
        if (ReadValue(lpszSection, lpszKey, old) == 0) {
            const std::size_t i = old.find(';');
            // With "12 ;best" in the file and "9" as the new value, i is 3 and the text becomes "9
            // ;best".
            if (i != std::string::npos) text.append("  ").append(old, i, std::string::npos);
        }
    }
    if (m_snapshot) {
        if (m_snapshot->WriteString(lpszSection, lpszKey, text)) return 0;
        // Fail copies the platform's last error, so a reason is set here first; otherwise an older
        // one would be reported.
        platform::SetLastFileError(platform::FileError::Other);
        return Fail();
    }
    return platform::WritePrivateProfileString(lpszSection, lpszKey, text, m_strPath) ? 0 : Fail();
}

int CProfileFile::Snapshot() {
    return SnapshotOf(m_strPath);
}

int CProfileFile::SnapshotOf(const std::string& strSource) {
    std::lock_guard<std::recursive_mutex> lock(m_cs);
    // Dropped before reading, so a failed read leaves no earlier copy behind.
    m_snapshot.reset();
    std::string text;
    switch (platform::ReadWholeFile(strSource, text)) {
        case platform::ReadResult::Ok:
            m_snapshot.emplace(std::move(text));
            return 0;
        case platform::ReadResult::Missing:
            m_snapshot.emplace();
            return 1;
        case platform::ReadResult::Failed:
            break;
    }
    return Fail();
}

int CProfileFile::Commit() {
    std::lock_guard<std::recursive_mutex> lock(m_cs);
    if (!m_snapshot) {
        platform::SetLastFileError(platform::FileError::Other);
        return Fail();
    }
    // The copy is given up before the write, so after a failed Commit the changes are gone and a
    // new snapshot is needed.
    const platform::CProfileText text = std::move(*m_snapshot);
    m_snapshot.reset();
    // Unchanged values need no replacement, but a save onto a write-protected file still fails.
    const bool ok = text.IsChanged() ? platform::ReplaceFile(m_strPath, text.GetText())
                                     : platform::IsReplaceable(m_strPath);
    return ok ? 0 : Fail();
}

int CProfileFile::Fail() {
    m_nLastError = platform::GetLastFileError();
    return -1;
}

std::string GetModuleDirectory() {
    return platform::ExecutableDirectory();
}
