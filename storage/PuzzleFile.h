// Puzzle files chosen by the player (CBoard::SaveToFile and LoadFromFile hold the format).
#pragma once

#include <string>

#include "board/Board.h"
#include "platform/FileError.h"

// Reads the puzzle file at `path` into `board`, reading the file once. A readable file that holds no value of
// any cell (an empty file, a settings file, bytes of anything else) is no puzzle: NoPuzzle, with the board
// as it was. Otherwise as LoadFromFile: None, or the reason, with a missing file emptying the board and a
// refused one leaving it as it was.
platform::FileError LoadPuzzleFile(const std::string& path, CBoard& board);
