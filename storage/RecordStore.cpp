// The best times in "Setting.ini": section "Score" with Score1..5 and Time1..5, section "Data" with PlayNum,
// and section "UniqueScore" with Score1..5 for puzzles with one solution.
#include "storage/RecordStore.h"

#include <cassert>

#include "storage/ProfileFile.h"
#include "storage/RecordsAside.h"
#include "storage/TextNumber.h"

CRecordStore g_records;

int BetterBest(int a, int b) {
    if (a == 0) return b;
    if (b == 0) return a;
    return b < a ? b : a;
}

namespace {

// The sections of the best times by kind. A file without "UniqueScore" gets it only once it holds a time, so
// a new file keeps the layout of "Score" and "Data" alone.
constexpr const char* kBestSections[] = {"Score", "UniqueScore"};

std::string Numbered(const char* name, int n) {
    return name + std::to_string(n);
}

// Merges the five best times of one section with the file's: the better of each level, on disk or in memory,
// is written as "%d" (a value that is no number reads as no record) and becomes this copy's too. A time
// stored in memory meanwhile is left for the next save. With bAlways off, a section the file lacks is added
// only when it holds a time.
bool MergeBestTimes(CProfileFile& file, const char* section, std::atomic<int> (&bests)[5], bool bAlways) {
    int onDisk[5];
    bool needed = bAlways;
    std::string value;
    for (int n = 1; n <= 5; ++n) {
        needed |= file.ReadValue(section, Numbered("Score", n), value) == 0;
        onDisk[n - 1] = TextToInt(value);
        needed |= bests[n - 1].load(std::memory_order_relaxed) != 0;
    }
    if (!needed) return true;
    bool ok = true;
    for (int n = 1; n <= 5; ++n) {
        int inMemory = bests[n - 1].load(std::memory_order_relaxed);
        const int best = BetterBest(onDisk[n - 1], inMemory);
        ok = file.WriteValue(section, Numbered("Score", n), std::to_string(best), 1) == 0 && ok;
        bests[n - 1].compare_exchange_strong(inMemory, best);
    }
    return ok;
}

}  // namespace

CRecordStore::CRecordStore() : m_dTime{}, m_nPlayNum(1) {
    SetDefaults();
}

void CRecordStore::SetDefaults() {
    for (auto& bests : m_nBest)
        for (std::atomic<int>& best : bests) best.store(0, std::memory_order_relaxed);
    m_nPlayNum = 1;
    m_bUnsaved.store(false);
    m_bAsideTold.store(false);
}

std::string CRecordStore::GetFilePath() const {
    return SettingsFilePath();
}

bool CRecordStore::Load() {
    std::lock_guard<std::mutex> lock(m_fileLock);
    const bool read = ReadSettingsFile(
        [this](CProfileFile& file) {
            std::string value;
            for (int nKind = 0; nKind < kKinds; ++nKind)
                for (int n = 1; n <= 5; ++n) {
                    file.ReadValue(kBestSections[nKind], Numbered("Score", n), value);
                    m_nBest[nKind][n - 1].store(TextToInt(value), std::memory_order_relaxed);
                }
            for (int n = 1; n <= 5; ++n) {
                file.ReadValue("Score", Numbered("Time", n), value);
                m_dTime[n - 1] = TextToDouble(value);
            }
            if (file.ReadValue("Data", "PlayNum", value) == 0) m_nPlayNum = TextToInt(value);
        },
        m_failure);
    if (!read) return false;
    // The game saved in the other place while its usual one could not be written: those times are the
    // player's too, and the next save brings them to where the game saves now.
    const std::string other = OtherSettingsFilePath();
    if (!other.empty()) {
        CProfileFile file(other);
        if (file.Snapshot() == 0) {
            std::string value;
            for (int nKind = 0; nKind < kKinds; ++nKind)
                for (int n = 1; n <= 5; ++n) {
                    if (file.ReadValue(kBestSections[nKind], Numbered("Score", n), value) != 0) continue;
                    std::atomic<int>& best = m_nBest[nKind][n - 1];
                    best.store(BetterBest(best.load(std::memory_order_relaxed), TextToInt(value)),
                               std::memory_order_relaxed);
                }
        }
    }
    // Times another copy (or this one, before a kill) could not save are the player's too; the next save
    // brings them to the file and removes what it merged.
    if (TakeAsideTimes(ReadAsideRecords(SettingsFilePath()))) m_bUnsaved.store(true);
    return true;
}

bool CRecordStore::TakeAsideTimes(const std::vector<SAsideFile>& files) {
    for (const SAsideFile& aside : files)
        for (int nKind = 0; nKind < kKinds; ++nKind)
            for (int n = 0; n < 5; ++n) {
                std::atomic<int>& best = m_nBest[nKind][n];
                int now = best.load(std::memory_order_relaxed);
                while (!best.compare_exchange_weak(now, BetterBest(now, aside.times.best[nKind][n]))) {
                }
            }
    return !files.empty();
}

bool CRecordStore::Save(const std::function<bool()>& giveUp) {
    std::lock_guard<std::mutex> lock(m_fileLock);
    const bool bUnsaved = m_bUnsaved.exchange(false);  // a time stored from now on is for the next save
    std::vector<SAsideFile> aside;
    const bool bSaved = UpdateSettingsFile(
        [this, &aside](CProfileFile& file) {
            // Read under the lock: what a copy keeps aside from now on is for the next save.
            aside = ReadAsideRecords(file.GetPath());
            TakeAsideTimes(aside);
            return MergeWith(file);
        },
        m_failure, giveUp);
    if (bSaved) {
        RemoveMergedAsideRecords(aside);
        m_strAside.clear();
        return true;
    }
    if (bUnsaved) m_bUnsaved.store(true);
    // Another copy holds the file, perhaps stopped for good: what this copy could not save goes into a file
    // of its own, so that neither a kill of this copy nor one of the other loses it.
    m_strAside.clear();
    if (m_bUnsaved.load() && m_failure.nError == platform::FileError::Busy) {
        SAsideTimes times;
        for (int nKind = 0; nKind < kKinds; ++nKind)
            for (int n = 0; n < 5; ++n)
                times.best[nKind][n] = m_nBest[nKind][n].load(std::memory_order_relaxed);
        if (KeepRecordsAside(m_failure.strPath, times)) m_strAside = AsideRecordsPath(m_failure.strPath);
    }
    return false;
}

bool CRecordStore::IsKeptAside() const {
    std::lock_guard<std::mutex> lock(m_fileLock);
    return !m_strAside.empty();
}

std::string CRecordStore::GetAsidePath() const {
    std::lock_guard<std::mutex> lock(m_fileLock);
    return m_strAside;
}

// The file's order for a new file: "Score" with Score1..5 then Time1..5, "Data", then "UniqueScore".
bool CRecordStore::MergeWith(CProfileFile& file) {
    bool ok = MergeBestTimes(file, kBestSections[0], m_nBest[0], true);
    // Nothing in the game changes these two; what another copy wrote since this one loaded is the newer.
    std::string value;
    for (int n = 1; n <= 5; ++n) {
        const std::string key = Numbered("Time", n);
        if (file.ReadValue("Score", key, value) == 0) m_dTime[n - 1] = TextToDouble(value);
        ok = file.WriteValue("Score", key, std::to_string(WholePart(m_dTime[n - 1])), 1) == 0 && ok;
    }
    if (file.ReadValue("Data", "PlayNum", value) == 0) m_nPlayNum = TextToInt(value);
    ok = file.WriteValue("Data", "PlayNum", std::to_string(m_nPlayNum), 1) == 0 && ok;
    return MergeBestTimes(file, kBestSections[1], m_nBest[1], false) && ok;
}

int CRecordStore::GetBest(int nLevel) const {
    return GetBestOf(0, nLevel);
}

void CRecordStore::SetBest(int nLevel, int nSeconds) {
    SetBestOf(0, nLevel, nSeconds);
}

int CRecordStore::GetBestOf(int nKind, int nLevel) const {
    assert(nLevel >= 0 && nLevel < 5);
    return m_nBest[nKind == 1 ? 1 : 0][nLevel].load(std::memory_order_relaxed);
}

bool CRecordStore::SetBestOf(int nKind, int nLevel, int nSeconds, const std::function<bool()>& giveUp) {
    assert(nLevel >= 0 && nLevel < 5);
    m_nBest[nKind == 1 ? 1 : 0][nLevel].store(nSeconds, std::memory_order_relaxed);
    m_bUnsaved.store(true);
    m_bAsideTold.store(false);  // news the player has not heard
    // A crash, a lost display or a signal later in the session can no longer lose this time. A save that
    // fails keeps the time in memory for the next one.
    return !m_bSaveAtOnce.load() || Save(giveUp);
}

double CRecordStore::GetTime(int nLevel) const {
    assert(nLevel >= 0 && nLevel < 5);
    std::lock_guard<std::mutex> lock(m_fileLock);
    return m_dTime[nLevel];
}

int CRecordStore::GetPlayNum() const {
    std::lock_guard<std::mutex> lock(m_fileLock);
    return m_nPlayNum;
}

SFileFailure CRecordStore::GetLastFailure() const {
    std::lock_guard<std::mutex> lock(m_fileLock);
    return m_failure;
}
