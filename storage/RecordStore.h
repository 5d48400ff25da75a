// The best time of each of the five levels, with the other values of "Setting.ini" beside the executable.
#pragma once

#include <atomic>
#include <string>

class CProfileFile;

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

    // The best times of one kind of puzzle: 0 the usual deal ("Score"), 1 puzzles with one solution
    // ("UniqueScore"). The same rules for both; safe from any thread.
    int GetBestOf(int nKind, int nLevel) const;
    void SetBestOf(int nKind, int nLevel, int nSeconds);

    std::atomic<int> m_nBest[5];  // whole seconds; the game thread writes while the window reads
    double m_dTime[5];
    int m_nPlayNum;

    // Section "Option": the kind of puzzle dealt (0 いつもの問題, 1 解が一つの問題) and whether each deal
    // starts from a random symmetry of the stage (0 or 1). Anything else reads as 0.
    int m_nPuzzleKind = 0;
    int m_nShuffle = 0;
    std::atomic<int> m_nUniqueBest[5];  // section "UniqueScore", like m_nBest

private:
    // The sections "Option" and "UniqueScore". A file without them gets them only once they hold something
    // other than the defaults, so a new file keeps the layout of "Score" and "Data" alone.
    void LoadExtras(CProfileFile& file);
    bool SaveExtras(CProfileFile& file);
    bool m_bExtrasInFile = false;
};

extern CRecordStore g_records;
