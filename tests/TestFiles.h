// Test helpers: a temporary folder removed afterwards, whole-file text, boards written as nine lines of
// digits.
#pragma once

#include <string>

#include "board/Board.h"

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);
bool FileExists(const std::string& path);

// Nine lines of nine characters, '0' or '.' for an empty cell; row y = 0 first. Blank lines are skipped.
CBoard BoardFromText(const std::string& rows);
std::string BoardToText(const CBoard& board);

// A complete valid solution.
extern const char* const kSolvedRows;
