// A game in progress as one plain value: what it takes to put the game back exactly as it was.
#pragma once

#include <array>
#include <cstdint>

#include "game/Deal.h"

struct CGameState {
    int nStage = 0;                         // 0..9
    int nLevel = 0;                         // 0..4
    PuzzleKind kind = PuzzleKind::Classic;  // as dealt
    bool bShuffle = false;
    std::array<std::uint8_t, 81> givens{};  // by y * 9 + x: the dealt digit, 0 for a cell to fill
    std::array<std::uint8_t, 81> digits{};  // the player's digits in the other cells
    std::array<std::uint16_t, 81> marks{};  // pencil marks
    std::uint32_t dwElapsedMs = 0;          // playing time so far
    bool bPaused = false;
    bool bPencilMode = false;
    int nCursorX = 0;
    int nCursorY = 0;

    bool operator==(const CGameState&) const = default;
};
