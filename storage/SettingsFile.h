// "Setting.ini": where it lies, and the one way its readers and writers go at it. A load reads the file once;
// a save reads it again under a lock that other copies of the game take too, changes its values in memory and
// replaces the file once, so what others wrote meanwhile (and every section the save does not touch) stays.
#pragma once

#include <functional>
#include <string>

#include "platform/FileError.h"

class CProfileFile;

// A load or save that failed: the file or folder, and why.
struct SFileFailure {
    std::string strPath;
    platform::FileError nError = platform::FileError::None;
};

// "Setting.ini" beside the executable when the player may write in its folder, otherwise
// "pelumo/Setting.ini" in the player's data folder ($XDG_DATA_HOME, ~/.local/share), and there too when the
// executable's folder cannot be found.
std::string SettingsFilePath();

// The settings file in the other of those two places, when it holds something: records made while the game
// saved there are still the player's. "" when there is none.
std::string OtherSettingsFilePath();

// Hands `read` the values of the settings file, or, while the player's own file does not exist yet, those of
// the one beside the executable. A missing file reads as empty. false, with `read` not called, when the file
// was refused or could not be read.
bool ReadSettingsFile(const std::function<void(CProfileFile&)>& read, SFileFailure& failure);

// Takes the lock, reads the file (or the shipped one, as above), lets `update` change its values, and
// replaces the file once. false, with the file as it was, when `update` answers false, the file could not
// be read or written, or the lock could not be had within platform::kLockWait (FileError::Busy; the wait
// also ends as soon as `giveUp` answers true).
bool UpdateSettingsFile(const std::function<bool(CProfileFile&)>& update, SFileFailure& failure,
                        const std::function<bool()>& giveUp = {});

// While one lives, saves of the settings file on its thread try the lock once and fail at once
// (FileError::Busy) when another copy holds it: the window's thread keeps what it could not save and tries
// again later, rather than wait on another process.
class CSettingsLockAttempt {
public:
    CSettingsLockAttempt();
    ~CSettingsLockAttempt();
    CSettingsLockAttempt(const CSettingsLockAttempt&) = delete;
    CSettingsLockAttempt& operator=(const CSettingsLockAttempt&) = delete;

private:
    bool m_bOuter;
};
