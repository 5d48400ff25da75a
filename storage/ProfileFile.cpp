// Single values of one INI-format file.
#include "storage/ProfileFile.h"

#include "platform/ModulePath.h"
#include "platform/ProfileApi.h"

CProfileFile::CProfileFile(const std::string& lpszPath) : m_strPath(lpszPath) {}

int CProfileFile::ReadValue(const std::string& lpszSection, const std::string& lpszKey,
                            std::string& strValue) {
    std::lock_guard<std::recursive_mutex> lock(m_cs);
    char buffer[400];
    const std::size_t count =
        platform::GetPrivateProfileString(lpszSection, lpszKey, "", buffer, sizeof buffer, m_strPath);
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
            if (i != std::string::npos) text.append("  ").append(old, i, std::string::npos);
        }
    }
    return platform::WritePrivateProfileString(lpszSection, lpszKey, text, m_strPath) ? 0 : -1;
}

std::string GetModuleDirectory() {
    return platform::ExecutableDirectory();
}
