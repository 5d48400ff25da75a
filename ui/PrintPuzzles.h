// What goes on paper: the puzzle on the board as the window shows it, or new puzzles dealt from the stages,
// each with its caption and, where it has one, its solution.
#pragma once

#include <cstdint>
#include <vector>

#include "board/Board.h"
#include "play/BoardView.h"
#include "play/PlayerFiles.h"
#include "ui/PrintSheet.h"

// The board of the view: in create mode every digit is the puzzle's; in play mode the dealt digits, with the
// player's too when bPlayersDigits. The solution is the first one of the puzzle's digits, if any; the caption
// names the stage, level and grade (nStage and nLevel count from 0, as the window's radios).
SPaperPuzzle PaperPuzzleOf(const CBoardView& view, bool bPlayersDigits, int nStage, int nLevel);

// nCount new puzzles at nLevel (0..4) dealt as `options` ask from the complete stages of `bank`, in turn from
// a stage drawn from nSeed; the same bank, count, level, options and seed give the same puzzles. Empty when
// no stage is complete.
std::vector<SPaperPuzzle> DealPaperPuzzles(const CBoard (&bank)[playerfiles::kStageCount], int nCount,
                                           int nLevel, const DealOptions& options, std::uint32_t nSeed);
