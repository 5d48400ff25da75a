// A puzzle as text, the way players pass puzzles around: one line of 81 characters, or nine lines of nine,
// '1'..'9' for a given and '0' or '.' for an empty cell.
#pragma once

#include <string>
#include <string_view>

#include "solver/Grid.h"

enum class PuzzleTextRead { Ok, NoPuzzle, Repeats };

// No text of a puzzle is longer: a longer one (a whole document on the clipboard) is no puzzle, unread.
constexpr std::size_t kMaxPuzzleText = 4096;

// The grid of `text`: white space around the whole is ignored, and so are spaces and tabs at the ends of each
// of nine lines; a UTF-8 byte order mark and any line end (LF, CR LF, CR) are taken. NoPuzzle for anything
// else, with `grid` unchanged.
PuzzleTextRead ParsePuzzleText(std::string_view text, solver::Grid& grid);
// As ParsePuzzleText, and Repeats when a row, column or block holds a digit twice.
PuzzleTextRead ReadPuzzleText(std::string_view text, solver::Grid& grid);

// The grid as one line of 81 characters, '.' for an empty cell.
std::string PuzzleLine(const solver::Grid& grid);
