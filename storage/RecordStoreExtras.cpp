// The sections of "Setting.ini" beyond "Score" and "Data": the deal options and the best times of puzzles
// with one solution.
#include <cassert>

#include "storage/ProfileFile.h"
#include "storage/RecordStore.h"
#include "storage/TextNumber.h"

namespace {

// Moves the two deal options and the unique-solution best times between a CProfileFile and the
// store's members. LoadExtras notes in m_bExtrasInFile whether the file held one of them, and
// SaveExtras uses that to leave a file without them alone while the members are all zero. The
// times are atomics, since one may be stored while a save is merging.
int ZeroOrOne(const std::string& text) {
    return TextToInt(text) == 1 ? 1 : 0;
}

}  // namespace

int CRecordStore::GetBestOf(int nKind, int nLevel) const {
    assert(nLevel >= 0 && nLevel < 5);
    return nKind == 1 ? m_nUniqueBest[nLevel].load(std::memory_order_relaxed) : GetBest(nLevel);
}

void CRecordStore::SetBestOf(int nKind, int nLevel, int nSeconds) {
    assert(nLevel >= 0 && nLevel < 5);
    if (nKind != 1) return SetBest(nLevel, nSeconds);
    m_nUniqueBest[nLevel].store(nSeconds, std::memory_order_relaxed);
    if (m_bSaveAtOnce.load()) Save();
}

void CRecordStore::LoadExtras(CProfileFile& file) {
    std::string value;
    bool found = false;
    found |= file.ReadValue("Option", "Puzzle", value) == 0;
    m_nPuzzleKind = ZeroOrOne(value);
    // The |= runs the read even when found is already true; a short-circuiting || would leave
    // value stale.
    found |= file.ReadValue("Option", "Shuffle", value) == 0;
    m_nShuffle = ZeroOrOne(value);
    for (int n = 1; n <= 5; ++n) {
        found |= file.ReadValue("UniqueScore", "Score" + std::to_string(n), value) == 0;
        // ReadValue empties value for a missing key, so the time of the level before is not
        // carried over.
        m_nUniqueBest[n - 1].store(TextToInt(value), std::memory_order_relaxed);
    }
    m_bExtrasInFile = found;
}

bool CRecordStore::SaveExtras(CProfileFile& file) {
    bool needed = m_bExtrasInFile || m_nPuzzleKind != 0 || m_nShuffle != 0;
    for (int n = 0; n < 5; ++n) needed |= GetBestOf(1, n) != 0;
    if (!needed) return true;
    bool ok = file.WriteValue("Option", "Puzzle", std::to_string(m_nPuzzleKind), 1) == 0;
    ok = file.WriteValue("Option", "Shuffle", std::to_string(m_nShuffle), 1) == 0 && ok;
    // Merged with the file as the usual best times are: another copy's better time is kept, and this copy's.
    std::string value;
    for (int n = 1; n <= 5; ++n) {
        const std::string key = "Score" + std::to_string(n);
        const bool present = file.ReadValue("UniqueScore", key, value) == 0;
        const int onDisk = present ? TextToInt(value) : 0;
        int inMemory = GetBestOf(1, n - 1);
        const int best = BetterBest(onDisk, inMemory);
        // With 90 on disk and 120 in memory, best is 90 and nothing is written; a missing key is
        // written even as 0.
        if (!present || best != onDisk)
            ok = file.WriteValue("UniqueScore", key, std::to_string(best), 1) == 0 && ok;
        // Takes effect only while memory still holds the time read above, so one stored meanwhile
        // survives.
        m_nUniqueBest[n - 1].compare_exchange_strong(inMemory, best);
    }
    if (ok) m_bExtrasInFile = true;
    return ok;
}
