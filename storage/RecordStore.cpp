// The best times in "Setting.ini": section "Score" with Score1..5 and Time1..5, section "Data" with PlayNum.
#include "storage/RecordStore.h"

#include <sys/stat.h>

#include <cassert>

#include "platform/FileLock.h"
#include "platform/ModulePath.h"
#include "storage/ProfileFile.h"
#include "storage/TextNumber.h"

CRecordStore g_records;

int BetterBest(int a, int b) {
    if (a == 0) return b;
    if (b == 0) return a;
    return b < a ? b : a;
}

namespace {

std::string Numbered(const char* name, int n) {
    return name + std::to_string(n);
}

std::string BesideExecutable() {
    return GetModuleDirectory() + "Setting.ini";
}

// A file that is missing or empty holds no records yet (an empty one is what a first save that crashed
// leaves behind).
bool HoldsNothing(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_size == 0);
}

}  // namespace

CRecordStore::CRecordStore() : m_dTime{}, m_nPlayNum(1) {
    SetDefaults();
}

void CRecordStore::SetDefaults() {
    for (std::atomic<int>& best : m_nBest) best.store(0, std::memory_order_relaxed);
    for (std::atomic<int>& best : m_nUniqueBest) best.store(0, std::memory_order_relaxed);
    m_nPlayNum = 1;
    m_nPuzzleKind = 0;
    m_nShuffle = 0;
}

std::string CRecordStore::GetFilePath() const {
    const std::string beside = BesideExecutable();
    if (platform::IsWritableDirectory(GetModuleDirectory())) return beside;
    const std::string data = platform::UserDataDirectory();
    return data.empty() ? beside : data + "pelumo/Setting.ini";
}

bool CRecordStore::Load() {
    std::lock_guard<std::mutex> lock(m_fileLock);
    std::string path = GetFilePath();
    if (path != BesideExecutable() && HoldsNothing(path)) path = BesideExecutable();
    CProfileFile file(path);
    if (file.Snapshot() < 0) return Failed(path, file.GetLastError());
    std::string value;
    for (int n = 1; n <= 5; ++n) {
        file.ReadValue("Score", Numbered("Score", n), value);
        m_nBest[n - 1].store(TextToInt(value), std::memory_order_relaxed);
    }
    for (int n = 1; n <= 5; ++n) {
        file.ReadValue("Score", Numbered("Time", n), value);
        m_dTime[n - 1] = TextToDouble(value);
    }
    if (file.ReadValue("Data", "PlayNum", value) == 0) m_nPlayNum = TextToInt(value);
    LoadExtras(file);
    return true;
}

bool CRecordStore::Save() {
    std::lock_guard<std::mutex> lock(m_fileLock);
    const std::string path = GetFilePath();
    const std::string beside = BesideExecutable();
    if (path != beside) {
        const std::string folder = path.substr(0, path.rfind('/'));
        if (!platform::CreateDirectories(folder)) return Failed(folder, platform::GetLastFileError());
    }
    // Another copy of the game may save meanwhile: what it wrote is read again under the lock and merged.
    platform::CFileLock fileLock(path);
    if (!fileLock.IsLocked()) return Failed(path, platform::GetLastFileError());
    CProfileFile file(path);
    int read = -1;
    if (path != beside && HoldsNothing(path)) read = file.SnapshotOf(beside);  // the shipped values, if any
    if (read < 0) read = file.Snapshot();
    if (read < 0) {
        fileLock.Abandon();
        return Failed(path, file.GetLastError());
    }

    bool ok = true;
    std::string value;
    for (int n = 1; n <= 5; ++n) {
        const std::string key = Numbered("Score", n);
        const bool present = file.ReadValue("Score", key, value) == 0;
        const int onDisk = present ? TextToInt(value) : 0;
        int inMemory = GetBest(n - 1);
        const int best = BetterBest(onDisk, inMemory);
        if (!present || best != onDisk)
            ok = file.WriteValue("Score", key, std::to_string(best), 1) == 0 && ok;
        // Another copy's better time is this copy's too; a time stored meanwhile is left for the next save.
        m_nBest[n - 1].compare_exchange_strong(inMemory, best);
    }
    for (int n = 1; n <= 5; ++n) {
        const std::string key = Numbered("Time", n);
        if (file.ReadValue("Score", key, value) != 0) {
            ok = file.WriteValue("Score", key, std::to_string(WholePart(m_dTime[n - 1])), 1) == 0 && ok;
        }
    }
    if (file.ReadValue("Data", "PlayNum", value) != 0) {
        ok = file.WriteValue("Data", "PlayNum", std::to_string(m_nPlayNum), 1) == 0 && ok;
    }
    ok = SaveExtras(file) && ok;
    if (!ok || file.Commit() != 0) {
        fileLock.Abandon();
        return Failed(path, file.GetLastError());
    }
    return true;
}

int CRecordStore::GetBest(int nLevel) const {
    assert(nLevel >= 0 && nLevel < 5);
    return m_nBest[nLevel].load(std::memory_order_relaxed);
}

void CRecordStore::SetBest(int nLevel, int nSeconds) {
    assert(nLevel >= 0 && nLevel < 5);
    m_nBest[nLevel].store(nSeconds, std::memory_order_relaxed);
    // A crash, a lost display or a signal later in the session can no longer lose this time.
    if (m_bSaveAtOnce.load()) Save();
}

std::string CRecordStore::GetLastFailure() const {
    std::lock_guard<std::mutex> lock(m_fileLock);
    return m_strFailedPath + "\n" + platform::FileErrorText(m_nFailure);
}

bool CRecordStore::Failed(const std::string& strPath, platform::FileError nError) {
    m_strFailedPath = strPath;
    m_nFailure = nError;
    return false;
}
