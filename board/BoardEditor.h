// The player's side of a board: pencil marks, the undo history of cell changes and the pencil-mark mode.
// Every change of a cell passes here so that it can be undone; the caller holds the board's lock.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/Board.h"
#include "board/EditHistory.h"
#include "board/PencilMarks.h"

class CBoardEditor {
public:
    // Each edit refuses a given cell and answers whether the board or its marks changed.

    // A digit 1..9 into the cell; the same step takes that digit's marks out of the cell's row, column and
    // block.
    bool EnterDigit(CBoard& board, int x, int y, int nDigit);
    // The digit plus one, 9 round to empty.
    bool CycleDigit(CBoard& board, int x, int y);
    // Empties the cell; a cell already empty loses its marks instead.
    bool ClearCell(CBoard& board, int x, int y);
    // Marks go in empty cells only.
    bool ToggleMark(CBoard& board, int x, int y, int nDigit);

    // Gives every cell the digit and the given mark of `loaded` and no marks, as one step that Undo takes
    // back whole; given cells are replaced too. Answers whether anything changed.
    bool ReplaceAll(CBoard& board, const CBoard& loaded);
    // Gives the empty cells that can be edited the marks of `marks` (by y * 9 + x, bit d - 1 for digit d), as
    // one step; other cells keep theirs. Answers whether any mark changed.
    bool ReplaceMarks(CBoard& board, const std::array<std::uint16_t, 81>& marks);

    // Puts the cells of the last step back (or forward again); nullptr when there is nothing to undo or redo.
    const CEditStep* Undo(CBoard& board);
    const CEditStep* Redo(CBoard& board);
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }

    // A new game or editing session: no marks, no history.
    void StartSession();

    const CPencilMarks& Marks() const { return m_marks; }
    // Marks of a game put back; nothing to undo.
    void SetMarks(const CPencilMarks& marks) { m_marks = marks; }
    const CEditHistory& History() const { return m_history; }
    // The history of a game put back, when it leads to the board and marks as they stand: each undo step,
    // newest first, must find its cells as it left them, and each redo step as it found them. A history that
    // does not is dropped whole (false), and nothing can be undone.
    bool SetHistory(const CBoard& board, std::vector<CEditStep> undo, std::vector<CEditStep> redo);

    bool IsPencilMode() const { return m_bPencilMode; }
    void SetPencilMode(bool bOn) { m_bPencilMode = bOn; }

private:
    bool Editable(const CBoard& board, int x, int y) const;
    CCellChange Unchanged(const CBoard& board, int x, int y) const;
    // Applies the changes that differ from their cells' present state and records them as one step.
    bool Commit(CBoard& board, CEditStep step);
    void Apply(CBoard& board, const CEditStep& step, bool bForward);

    CPencilMarks m_marks;
    CEditHistory m_history;
    bool m_bPencilMode = false;
};
