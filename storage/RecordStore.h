// The best time of each of the five levels, with the other values of "Setting.ini".
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "platform/FileError.h"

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

    std::atomic<int> m_nBest[5];  // whole seconds; the game thread writes while the window reads
    double m_dTime[5];
    int m_nPlayNum;

private:
    bool Failed(const std::string& strPath, platform::FileError nError);

    std::atomic<bool> m_bSaveAtOnce{false};
    mutable std::mutex m_fileLock;  // one load or save of this store at a time
    std::string m_strFailedPath;
    platform::FileError m_nFailure = platform::FileError::None;
};

extern CRecordStore g_records;
