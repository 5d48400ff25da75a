// How the player wants games dealt and the board shown, and section "Option" of "Setting.ini" that keeps it:
// "Puzzle" (0 the usual deal, 1 puzzles with one solution), "Shuffle" (1: each deal starts from a random
// symmetry of the stage), "ShadeUnits" (1: the cursor's row, column and block are shaded) and "SameDigit" (1:
// every cell holding the cursor's digit is marked). Anything but 1 reads as 0. "Language" names the language
// of the window by its code ("en"); absent or empty, the window speaks Japanese. "Theme" is the board's
// colours: 0 (or anything else) light, 1 dark, 2 those the desktop's palette asks for.
#pragma once

#include <string>

#include "storage/SettingsFile.h"

enum class PuzzleKind { Classic = 0, Unique = 1 };
enum class Theme { Light = 0, Dark = 1, System = 2 };

struct DealOptions {
    PuzzleKind kind = PuzzleKind::Classic;
    bool bShuffle = false;
    bool bShadeUnits = false;
    bool bSameDigit = false;
    std::string strLanguage = {};  // "" for Japanese
    Theme theme = Theme::Light;

    bool operator==(const DealOptions&) const = default;
};

// The options in the settings file; the defaults for what it lacks. false, with `options` unchanged, when the
// file was refused or could not be read.
bool LoadDealOptions(DealOptions& options, SFileFailure& failure);

// Writes "Puzzle" and "Shuffle", and each of the two highlights, the language and the theme when it is set or
// already in the file, keeping comments behind their old values and every other section of the file. A file
// without the section gets it only once the options differ from the defaults. false when the file could not
// be written.
bool SaveDealOptions(const DealOptions& options, SFileFailure& failure);
