// The best time of each of the five levels, with the other values of "Setting.ini" beside the executable.
#pragma once

#include <atomic>
#include <string>

class CRecordStore {
public:
    CRecordStore();
    CRecordStore(const CRecordStore&) = delete;
    CRecordStore& operator=(const CRecordStore&) = delete;
    virtual ~CRecordStore() = default;

    void SetDefaults();
    std::string GetFilePath() const;

    // Missing values fall back to no record (0), 0.0 and the current play count. Always true.
    bool Load();
    // false when any value could not be written.
    bool Save();

    // nLevel in 0..4. 0 means no record. Safe from any thread.
    int GetBest(int nLevel) const;
    void SetBest(int nLevel, int nSeconds);

    std::atomic<int> m_nBest[5];  // whole seconds; the game thread writes while the window reads
    double m_dTime[5];
    int m_nPlayNum;
};

extern CRecordStore g_records;
