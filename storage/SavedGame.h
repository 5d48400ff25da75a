// A game in progress as one plain value, and the files that keep it, and the editor's unsaved board, between
// runs of the program: INI text a player can read, written whole in one replacement, read back trusting
// nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/EditHistory.h"
#include "platform/FileError.h"
#include "storage/DealOptions.h"

struct CGameState {
    static constexpr int kMadeInEditor = -1;  // nStage of a puzzle made in create mode

    int nStage = 0;                         // 0..9, or kMadeInEditor
    int nLevel = 0;                         // 0..4
    PuzzleKind kind = PuzzleKind::Classic;  // as dealt
    bool bShuffle = false;
    std::array<std::uint8_t, 81> givens{};  // by y * 9 + x: the dealt digit, 0 for a cell to fill
    std::array<std::uint8_t, 81> digits{};  // the player's digits in the other cells
    std::array<std::uint16_t, 81> marks{};  // pencil marks, bit d - 1 for digit d
    std::uint32_t dwElapsedMs = 0;          // playing time so far
    bool bPaused = false;
    bool bHelped = false;  // a hint was taken or a cell revealed: the game sets no best time
    bool bPencilMode = false;
    int nCursorX = 0;
    int nCursorY = 0;
    // What Undo takes back, oldest first, and what Redo puts forward, the next one last. The file keeps the
    // newest steps that fit kMaxHistoryText.
    std::vector<CEditStep> undo;
    std::vector<CEditStep> redo;

    bool operator==(const CGameState&) const = default;
};

// How much of a file its history may take: the file is written again every few seconds of play.
constexpr std::size_t kMaxHistoryText = 128 * 1024;

// Whether every value is in range and the cells agree: digits and marks only where nothing is given.
bool IsConsistent(const CGameState& state);

// What a file keeps: an unfinished game, or the editor's board (its given cells are those of the last game,
// which the editor keeps; stage, level, kind and time mean nothing there).
enum class GameFileKind { Game, Draft };

// "SavedGame.ini" and "Draft.ini", in the folder of the records file: beside the executable where the player
// may write there, else in the player's data folder.
std::string GameFilePath(GameFileKind kind);
// GameFilePath now, with the player's data folder made (private to the player) when the file goes there and
// the folder is not there yet: where a keeper writes next. Asked before each write, so that a game whose
// folder became read-only during play follows "Setting.ini" to the data folder, where the next start looks.
std::string PlaceGameFile(GameFileKind kind);

std::string FormatGameFile(GameFileKind kind, const CGameState& state);
// false when the text is no such file, or holds a value out of range or cells that disagree.
bool ParseGameFile(GameFileKind kind, const std::string& text, CGameState& state);

// Replaces the file with the state in one rename. false, the old file kept, when it could not be written; the
// reason is in `error`.
bool WriteGameFile(const std::string& path, GameFileKind kind, const CGameState& state,
                   platform::FileError& error);

enum class GameFileRead { Ok, Missing, Unreadable, Malformed };
GameFileRead ReadGameFile(const std::string& path, GameFileKind kind, CGameState& state,
                          platform::FileError& error);

// Removes the file; a missing file is no failure.
bool RemoveGameFile(const std::string& path);
// Makes the path free for a keeper that did not write the file there nor read it as good: nothing there, or
// a file (or link) set aside as SetGameFileAside does, is true. A folder, a device, a FIFO or a file without
// write permission is left in place and false, with the reason in `error`: nothing is written over it.
bool ClaimGameFile(const std::string& path, platform::FileError& error);
// Renames a file that cannot be used to a name beside it that no other file has ("SavedGame.ini.refused",
// then ".refused2" ...), so that nothing is lost. Answers the new path, or "" when it could not be renamed.
std::string SetGameFileAside(const std::string& path);
