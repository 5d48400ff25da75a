// The best time of each of the five levels, with the other values of "Setting.ini".
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "platform/FileError.h"
class CProfileFile;

class CRecordStore {
public:
    CRecordStore();
    CRecordStore(const CRecordStore&) = delete;
    CRecordStore& operator=(const CRecordStore&) = delete;
    virtual ~CRecordStore() = default;

    void SetDefaults();
    // Where the records are saved: "Setting.ini" beside the executable when the player may write in its
    // folder, otherwise "pelumo/Setting.ini" in the player's data folder ($XDG_DATA_HOME, ~/.local/share).
    std::string GetFilePath() const;

    // Reads the records file, or, while the player's own file does not exist yet, the one beside the
    // executable. Missing values fall back to no record (0), 0.0 and the current play count. false, with
    // every value unchanged, when the file was refused or could not be read.
    bool Load();
    // Reads the file again under a lock shared with other copies of the game, keeps the better best time of
    // each level (on disk or in memory), adds values the file lacks, and replaces the file once. Values this
    // copy did not improve keep their text and comments. false when the file could not be written.
    bool Save();

    // nLevel in 0..4. 0 means no record. Safe from any thread.
    int GetBest(int nLevel) const;
    // With SaveAtOnce on, a stored time is saved to the file at once as well.
    void SetBest(int nLevel, int nSeconds);
    void SetSaveAtOnce(bool bOn) { m_bSaveAtOnce.store(bOn); }

    // The file and the reason of the last Load or Save that failed, two lines for a message.
    std::string GetLastFailure() const;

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
    bool Failed(const std::string& strPath, platform::FileError nError);

    std::atomic<bool> m_bSaveAtOnce{false};
    mutable std::mutex m_fileLock;  // one load or save of this store at a time
    std::string m_strFailedPath;
    platform::FileError m_nFailure = platform::FileError::None;
    // The sections "Option" and "UniqueScore". A file without them gets them only once they hold something
    // other than the defaults, so a new file keeps the layout of "Score" and "Data" alone.
    void LoadExtras(CProfileFile& file);
    bool SaveExtras(CProfileFile& file);
    bool m_bExtrasInFile = false;
};

// The rule of best times: 0 is no record, and a time replaces another that is 0 or strictly greater.
int BetterBest(int a, int b);

extern CRecordStore g_records;
