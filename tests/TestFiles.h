// Test helpers: a temporary folder removed afterwards, whole-file text, boards written as nine lines of
// digits.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

// Runs `body` in a forked child and answers its result (0..255), or -1 when the child ended by a signal.
int InChild(const std::function<int()>& body);

// In a child: gives up root for the user and group nobody (65534), as a player without privileges is.
// false when that failed.
bool BecomeNobody();
constexpr unsigned kNobody = 65534;

// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);

// Nine lines of nine characters, '0' or '.' for an empty cell; row y = 0 first. Blank lines are skipped.
CBoard BoardFromText(const std::string& rows);
std::string BoardToText(const CBoard& board);

// A complete valid solution.
extern const char* const kSolvedRows;
