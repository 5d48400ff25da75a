// Cell edits with pencil marks, undo and redo.
#include "board/BoardEditor.h"

#include <algorithm>

#include "board/Cells.h"

namespace {

// Turns each edit into a step of before-and-after cell records, which Commit filters, applies to
// the board and marks, and stores in the history. Undo and Redo take a step from that history and
// replay it through the same Apply, backward or forward. The marks live in the editor but digits
// and given marks in the caller's board, so successive calls must pass the same board for the
// steps to fit it. IsGiven dereferences the block without a check, so a position must be known to
// lie on the board first.
bool IsGiven(const CBoard& board, int x, int y) {
    return board.GetBlock(x / 3, y / 3)->m_nGiven[(x % 3) * 3 + y % 3] != 0;
}

}  // namespace

bool CBoardEditor::Editable(const CBoard& board, int x, int y) const {
    return OnBoard(x, y) && !IsGiven(board, x, y);
}

// Before equals after in each field, so a caller sets only what it alters and Commit can recognise
// a record that changes nothing. The position must be on the board.
CCellChange CBoardEditor::Unchanged(const CBoard& board, int x, int y) const {
    const int nDigit = board.GetDigit(x, y);
    const std::uint16_t wMarks = m_marks.Get(x, y);
    const bool bGiven = IsGiven(board, x, y);
    return CCellChange{x, y, nDigit, nDigit, wMarks, wMarks, bGiven, bGiven};
}

bool CBoardEditor::EnterDigit(CBoard& board, int x, int y, int nDigit) {
    if (!Editable(board, x, y) || nDigit < 1 || nDigit > 9) return false;
    CEditStep step;
    CCellChange cell = Unchanged(board, x, y);
    cell.nDigitAfter = nDigit;
    // The cell's own marks stay stored under the digit, so ClearCell, which takes only the digit
    // away first, lets them show up again.
    step.changes.push_back(cell);
    const std::uint16_t wBit = static_cast<std::uint16_t>(1u << (nDigit - 1));
    for (int py = 0; py < 9; ++py) {
        for (int px = 0; px < 9; ++px) {
            const bool bPeer =
                (px == x || py == y || (px / 3 == x / 3 && py / 3 == y / 3)) && !(px == x && py == y);
            // Only peers that carry the mark are recorded, so undoing the step restores just the
            // marks this digit removed. For digit 5 the bit is 0x10, and a peer holding 5 and 6
            // (0x30) keeps 0x20.
            if (!bPeer || !m_marks.Has(px, py, nDigit)) continue;
            CCellChange peer = Unchanged(board, px, py);
            peer.wMarksAfter = static_cast<std::uint16_t>(peer.wMarksBefore & ~wBit);
            step.changes.push_back(peer);
        }
    }
    return Commit(board, std::move(step));
}

bool CBoardEditor::CycleDigit(CBoard& board, int x, int y) {
    if (!Editable(board, x, y)) return false;
    CCellChange cell = Unchanged(board, x, y);
    cell.nDigitAfter = (cell.nDigitBefore + 1) % 10;
    return Commit(board, CEditStep{{cell}});
}

bool CBoardEditor::ClearCell(CBoard& board, int x, int y) {
    if (!Editable(board, x, y)) return false;
    CCellChange cell = Unchanged(board, x, y);
    if (cell.nDigitBefore != 0) {
        cell.nDigitAfter = 0;
    } else {
        cell.wMarksAfter = 0;
    }
    return Commit(board, CEditStep{{cell}});
}

bool CBoardEditor::ToggleMark(CBoard& board, int x, int y, int nDigit) {
    if (!Editable(board, x, y) || nDigit < 1 || nDigit > 9 || board.GetDigit(x, y) != 0) return false;
    CCellChange cell = Unchanged(board, x, y);
    // XOR flips the one bit: marks 1 and 3 (0x005) toggled with 3 become 0x001, and toggled again
    // 0x005.
    cell.wMarksAfter = static_cast<std::uint16_t>(cell.wMarksBefore ^ (1u << (nDigit - 1)));
    return Commit(board, CEditStep{{cell}});
}

bool CBoardEditor::ReplaceAll(CBoard& board, const CBoard& loaded) {
    CEditStep step;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            CCellChange cell = Unchanged(board, x, y);
            cell.nDigitAfter = loaded.GetDigit(x, y);
            cell.wMarksAfter = 0;
            cell.bGivenAfter = IsGiven(loaded, x, y);
            step.changes.push_back(cell);
        }
    return Commit(board, std::move(step));
}

bool CBoardEditor::ReplaceMarks(CBoard& board, const std::array<std::uint16_t, 81>& marks) {
    CEditStep step;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            if (!Editable(board, x, y) || board.GetDigit(x, y) != 0) continue;
            CCellChange cell = Unchanged(board, x, y);
            // Cut to nine bits as CPencilMarks::Set does, so that the recorded value equals the
            // stored one; otherwise Commit could see a change where none takes place.
            cell.wMarksAfter = static_cast<std::uint16_t>(marks[y * 9 + x] & 0x1FF);
            step.changes.push_back(cell);
        }
    return Commit(board, std::move(step));
}

bool CBoardEditor::Commit(CBoard& board, CEditStep step) {
    // Filtering comes before recording because a recorded step wipes the redo list. Typing 5 over
    // a 5 with no peer marks to remove leaves no changes, so the answer is false and redo
    // survives.
    std::erase_if(step.changes, [](const CCellChange& c) {
        return c.nDigitBefore == c.nDigitAfter && c.wMarksBefore == c.wMarksAfter &&
               c.bGivenBefore == c.bGivenAfter;
    });
    if (step.changes.empty()) return false;
    // Applied first, since the step is moved into the history on the next line.
    Apply(board, step, true);
    m_history.Record(std::move(step));
    return true;
}

void CBoardEditor::Apply(CBoard& board, const CEditStep& step, bool bForward) {
    for (const CCellChange& c : step.changes) {
        board.SetDigit(c.x, c.y, bForward ? c.nDigitAfter : c.nDigitBefore);
        board.SetGiven(c.x, c.y, (bForward ? c.bGivenAfter : c.bGivenBefore) ? 1 : 0);
        m_marks.Set(c.x, c.y, bForward ? c.wMarksAfter : c.wMarksBefore);
    }
}

// The history has already moved the step to its redo list; the returned pointer refers to it there
// and holds only until the history changes again.
const CEditStep* CBoardEditor::Undo(CBoard& board) {
    const CEditStep* step = m_history.Undo();
    if (step != nullptr) Apply(board, *step, false);
    return step;
}

const CEditStep* CBoardEditor::Redo(CBoard& board) {
    const CEditStep* step = m_history.Redo();
    if (step != nullptr) Apply(board, *step, true);
    return step;
}

void CBoardEditor::StartSession() {
    m_marks.Clear();
    m_history.Clear();
}

bool CBoardEditor::SetHistory(const CBoard& board, std::vector<CEditStep> undo, std::vector<CEditStep> redo) {
    m_history.Clear();
    // Walked on copies: back through the undo steps from the board as it stands, and forward through the
    // redo steps.
    const auto fits = [](const CBoard& b, const CPencilMarks& marks, const CEditStep& step, bool bAfter) {
        if (step.changes.empty()) return false;
        for (const CCellChange& c : step.changes) {
            // Must precede the IsGiven call below, which would follow a null block for a position
            // off the board.
            if (!OnBoard(c.x, c.y)) return false;
            if (b.GetDigit(c.x, c.y) != (bAfter ? c.nDigitAfter : c.nDigitBefore)) return false;
            if (marks.Get(c.x, c.y) != (bAfter ? c.wMarksAfter : c.wMarksBefore)) return false;
            if (IsGiven(b, c.x, c.y) != (bAfter ? c.bGivenAfter : c.bGivenBefore)) return false;
            // The side the walk is about to write is checked as well: SetDigit ignores a digit
            // outside 0..9 and Set cuts extra mark bits, so the copy would silently differ from
            // what the step says.
            const int nOther = bAfter ? c.nDigitBefore : c.nDigitAfter;
            if (nOther < 0 || nOther > 9 || (bAfter ? c.wMarksBefore : c.wMarksAfter) > 0x1FF) return false;
        }
        return true;
    };
    CBoardEditor walker;
    walker.m_marks = m_marks;
    CBoard copy = board;
    // The newest undo step is last. With steps 0 to 3 and 3 to 5 on a cell now holding 5, the
    // second fits and puts back 3, which the first then needs.
    for (auto step = undo.rbegin(); step != undo.rend(); ++step) {
        if (!fits(copy, walker.m_marks, *step, true)) return false;
        walker.Apply(copy, *step, false);
    }
    // The undo walk has taken the copy and its marks back to the oldest state, so both return to
    // the present before the redo steps are tried.
    walker.m_marks = m_marks;
    copy = board;
    for (auto step = redo.rbegin(); step != redo.rend(); ++step) {
        if (!fits(copy, walker.m_marks, *step, false)) return false;
        walker.Apply(copy, *step, true);
    }
    m_history.Assign(std::move(undo), std::move(redo));
    return true;
}
