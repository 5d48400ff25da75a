// The best time of each of the five levels, with the other values of "Setting.ini" that go with them.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "storage/SettingsFile.h"

class CProfileFile;
struct SAsideFile;

class CRecordStore {
public:
    CRecordStore();
    CRecordStore(const CRecordStore&) = delete;
    CRecordStore& operator=(const CRecordStore&) = delete;
    virtual ~CRecordStore() = default;

    void SetDefaults();
    // Where the records are saved (SettingsFilePath).
    std::string GetFilePath() const;

    // Reads the records file, or, while the player's own file does not exist yet, the one beside the
    // executable. Missing values fall back to no record (0), 0.0 and the current play count. When the other
    // of the two places holds a file too, the better best time of each level wins. false, with every value
    // unchanged, when the file was refused or could not be read.
    bool Load();
    // Reads the file again under a lock shared with other copies of the game, keeps the better best time of
    // each level (on disk or in memory), adds values the file lacks, and replaces the file once. Every value
    // is written as its number ("%d"; a time as its whole seconds), with the comment behind it kept; sections
    // other than the records' stay as they are. false when the file could not be written or the lock not be
    // had in time (see UpdateSettingsFile for `giveUp`); the values stay in memory for the next save.
    bool Save(const std::function<bool()>& giveUp = {});

    // nLevel in 0..4. 0 means no record. Safe from any thread.
    int GetBest(int nLevel) const;
    // With SaveAtOnce on, a stored time is saved to the file at once as well.
    void SetBest(int nLevel, int nSeconds);
    void SetSaveAtOnce(bool bOn) { m_bSaveAtOnce.store(bOn); }

    // The best times of one kind of puzzle: 0 the usual deal ("Score"), 1 puzzles with one solution
    // ("UniqueScore"). The same rules for both; safe from any thread.
    int GetBestOf(int nKind, int nLevel) const;
    // false when the save at once failed (GetLastFailure says why); the time is stored all the same.
    bool SetBestOf(int nKind, int nLevel, int nSeconds, const std::function<bool()>& giveUp = {});

    // "Time1".."Time5" (nLevel 0..4) and "PlayNum": kept and written back, used for nothing else.
    double GetTime(int nLevel) const;
    int GetPlayNum() const;

    // The file and the reason of the last Load or Save that failed.
    SFileFailure GetLastFailure() const;

    // A best time stored since the last save that succeeded, or one found kept aside by Load: the next save
    // has something to bring to the file.
    bool HasUnsaved() const { return m_bUnsaved.load(); }
    // The last save failed because another copy held the lock, and the times it could not save are kept
    // aside in this copy's own file (GetAsidePath) until a save of any copy merges them.
    bool IsKeptAside() const;
    std::string GetAsidePath() const;
    // Whether the player has been told of the times kept aside; a new best time is news again.
    void SetAsideTold() { m_bAsideTold.store(true); }
    bool IsAsideTold() const { return m_bAsideTold.load(); }

private:
    static constexpr int kKinds = 2;

    bool MergeWith(CProfileFile& file);
    // The times of the files kept aside by any copy, the better one of each level kept in memory. Answers
    // whether one was found.
    bool TakeAsideTimes(const std::vector<SAsideFile>& files);

    std::atomic<int> m_nBest[kKinds][5];  // whole seconds by kind and level; the game thread writes them
    double m_dTime[5];
    int m_nPlayNum;

    std::atomic<bool> m_bSaveAtOnce{false};
    std::atomic<bool> m_bUnsaved{false};
    std::atomic<bool> m_bAsideTold{false};
    mutable std::mutex m_fileLock;  // one load or save of this store at a time; guards the rest below
    SFileFailure m_failure;
    std::string m_strAside;  // this copy's file of times kept aside, while it holds what failed to be saved
};

// The rule of best times: 0 is no record, and a time replaces another that is 0 or strictly greater.
int BetterBest(int a, int b);

extern CRecordStore g_records;
