// The program's string table: every word the player reads from the layers below the window, looked up by id
// or made from the codes and numbers those layers return.
#pragma once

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
// The editor's verdicts on a puzzle.
constexpr unsigned IDS_REPEATED_DIGITS = 211;
constexpr unsigned IDS_NO_SOLUTION = 212;
constexpr unsigned IDS_MANY_SOLUTIONS = 213;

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
