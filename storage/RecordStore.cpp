// The best times in "Setting.ini": section "Score" with Score1..5 and Time1..5, section "Data" with PlayNum.
#include "storage/RecordStore.h"

#include <cassert>

#include "platform/FileDraft.h"
#include "storage/ProfileFile.h"
#include "storage/TextNumber.h"

CRecordStore g_records;

namespace {

std::string Numbered(const char* name, int n) {
    return name + std::to_string(n);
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
    return GetModuleDirectory() + "Setting.ini";
}

bool CRecordStore::Load() {
    CProfileFile file(GetFilePath());
    std::string value;
    for (int n = 1; n <= 5; ++n) {
        file.ReadValue("Score", Numbered("Score", n), value);
        SetBest(n - 1, TextToInt(value));
    }
    for (int n = 1; n <= 5; ++n) {
        file.ReadValue("Score", Numbered("Time", n), value);
        m_dTime[n - 1] = TextToDouble(value);
    }
    if (file.ReadValue("Data", "PlayNum", value) == 0) m_nPlayNum = TextToInt(value);
    LoadExtras(file);
    return true;
}

// All values go into a draft of the file that replaces it at the end, so the file never holds half a save.
bool CRecordStore::Save() {
    platform::CFileDraft draft(GetFilePath());
    if (!draft.IsOpen()) return false;
    CProfileFile file(draft.GetPath());
    bool ok = true;
    for (int n = 1; n <= 5; ++n) {
        ok = file.WriteValue("Score", Numbered("Score", n), std::to_string(GetBest(n - 1)), 1) == 0 && ok;
    }
    for (int n = 1; n <= 5; ++n) {
        ok = file.WriteValue("Score", Numbered("Time", n), std::to_string(WholePart(m_dTime[n - 1])), 1) ==
                 0 &&
             ok;
    }
    ok = file.WriteValue("Data", "PlayNum", std::to_string(m_nPlayNum), 1) == 0 && ok;
    ok = SaveExtras(file) && ok;
    return ok && draft.Commit();
}

int CRecordStore::GetBest(int nLevel) const {
    assert(nLevel >= 0 && nLevel < 5);
    return m_nBest[nLevel].load(std::memory_order_relaxed);
}

void CRecordStore::SetBest(int nLevel, int nSeconds) {
    assert(nLevel >= 0 && nLevel < 5);
    m_nBest[nLevel].store(nSeconds, std::memory_order_relaxed);
}
