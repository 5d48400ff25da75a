// The program's string table: every word the player reads from the layers below the window, looked up by id
// or made from the codes and numbers those layers return.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileError.h"

constexpr unsigned IDS_ABOUTBOX = 101;
// The game thread's two boxes, in the order they appear.
constexpr unsigned IDS_GAME_COMPLETED = 201;
constexpr unsigned IDS_NEW_RECORD = 202;  // numbers: the level as shown (1..5), the new time, the old best
// After them, when the new best time could not be saved: number: the platform::FileError of the save; path:
// the records file.
constexpr unsigned IDS_RECORD_NOT_SAVED = 203;
// In its place when another copy held the records file and the time went to this copy's own file meanwhile:
// number: the platform::FileError; path: that file.
constexpr unsigned IDS_RECORD_KEPT_ASIDE = 205;
// The editor's verdicts on a puzzle.
constexpr unsigned IDS_REPEATED_DIGITS = 211;
constexpr unsigned IDS_NO_SOLUTION = 212;
constexpr unsigned IDS_MANY_SOLUTIONS = 213;

// The completion of a game in which a hint was used or a cell revealed: no best time comes of it.
constexpr unsigned IDS_GAME_COMPLETED_HELPED = 204;

// The text of string `id`, or "" when there is none.
std::string LoadResourceString(unsigned id);

// The text of string `id` with its numbers filled in, in order; a missing number shows as 0. A text about a
// file names `strPath` where it is given.
std::string FormatResourceString(unsigned id, const std::vector<int>& numbers,
                                 const std::string& strPath = {});

// One sentence that names the reason of a failed file operation, for a message box under the file's path;
// "" for FileError::None.
std::string FileErrorText(platform::FileError nError);

// The path and the reason, two lines for a message box.
std::string FileFailureText(const std::string& strPath, platform::FileError nError);

// The names of grades 1..5 (solver/Grader.h); "" otherwise.
std::string GradeName(int nGrade);

// What the editor says of a puzzle with nSolutions (0, 1, or 2 for several) solutions; nGrade names the
// difficulty of a puzzle with one.
std::string SolutionsText(int nSolutions, int nGrade);

// A candidate of a chain, or a group of cells standing together for one digit.
struct SHintNode {
    int nDigit = 0;
    std::vector<int> cells;
};

// Strong: when `from` is false, `to` is true. Weak: when `from` is true, `to` is false.
struct SHintLink {
    SHintNode from;
    SHintNode to;
    bool bStrong = false;
};

// The techniques the string table has words for; the hint maps the solver's techniques to these one by one.
enum class HintTechnique : int {
    None,
    HiddenSingle,
    NakedSingle,
    Pointing,
    BoxLine,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    XYWing,
    Skyscraper,
    TwoStringKite,
    TurbotFish,
    XChain,
    SimpleColouring,
    XYZWing,
    WWing,
    RemotePair,
    XYChain,
    UniqueRectangle1,
    UniqueRectangle2,
    UniqueRectangle3,
    UniqueRectangle4,
    BugPlusOne,
    AlsXz,
    Aic,
    GroupedAic,
    Jellyfish,
    ForcingChain,
};

// A hint as plain numbers, so that this table needs nothing of the solver: the kind (play/Hint.h's
// HintKind), the technique of a step (HintTechnique), and what the step is about.
struct SHintWords {
    int nKind = 0;
    int nTechnique = 0;
    int nCell = -1;  // the cell a digit goes into, or the cell pointed out; -1 for none
    int nDigit = 0;
    std::uint16_t wDigits = 0;      // the digits the step is about, bit d - 1 for digit d
    std::uint16_t wEliminated = 0;  // the digits it takes from other cells
    int nCells = 0;                 // how many cells the reasoning rests on
    std::vector<int> units;         // the units it rests on: rows 0..8, columns 9..17, blocks 18..26
    // For the techniques beyond XY-Wing: the cells the reasoning rests on in the step's order (where they
    // fall in two parts, the first nFirstPart are the first), the chain's links in order, and the cells that
    // lose candidates.
    std::vector<int> cells;
    int nFirstPart = 0;
    std::vector<SHintLink> links;
    std::vector<int> eliminatedCells;
};

// The sentence shown beside the board: the technique's name, what the highlighted cells show and what the
// next press of the key does.
std::string HintText(const SHintWords& words);

// The sentence of a step of the techniques beyond XY-Wing (chains, uniqueness, almost locked sets, Jellyfish,
// forcing chains); "" for the others. Cells are named by row and column ("3行5列").
std::string ChainStepText(const SHintWords& words);

// The cells a hint shades, by colour, each by row and column ("緑のマス：3行5列。"), for those who cannot
// see them; shades by cell as play/BoardView.h's HintShade numbers them (2 yellow, 3 green, 4 red, 5 orange),
// struck the candidates shown in red.
std::string ShadedCellsText(const std::array<std::uint8_t, 81>& shades,
                            const std::array<std::uint16_t, 81>& struck);

// The line under a hint in a game that would still set a best time: from now on it will not.
std::string HintCostsRecordText();
