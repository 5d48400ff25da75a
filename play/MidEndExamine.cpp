// Looking at the board as a puzzle: 解を調べる off the window's thread, and the hint.
#include "game/BoardGrid.h"
#include "play/MidEnd.h"
#include "solver/Solver.h"

std::optional<CExamineResult> CMidEnd::Examine(std::function<void()> done) {
    CancelExamine();
    m_hint.reset();
    CExamineResult result;
    solver::Grid puzzle{};
    {
        auto lock = m_game.LockBoard();
        CheckRules();
        puzzle = GridOf(m_board);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) result.bRepeats |= m_board.IsConflict(x, y);
    }
    if (result.bRepeats) return result;
    unsigned nExamination;
    {
        std::lock_guard<std::mutex> lock(m_examineLock);
        nExamination = m_nExamination;
    }
    m_bStopExamine = false;
    m_examiner = std::thread([this, puzzle, nExamination, done = std::move(done)] {
        const solver::Verdict verdict = solver::JudgeSolutions(puzzle, &m_bStopExamine);
        if (verdict.nSolutions == solver::kCancelled) return;
        {
            std::lock_guard<std::mutex> lock(m_examineLock);
            if (nExamination != m_nExamination) return;
            m_examined = CExamineResult{false, verdict};
        }
        if (done) done();
    });
    return std::nullopt;
}

std::optional<CExamineResult> CMidEnd::TakeExamineResult() {
    std::lock_guard<std::mutex> lock(m_examineLock);
    std::optional<CExamineResult> result;
    result.swap(m_examined);
    return result;
}

void CMidEnd::CancelExamine() {
    {
        std::lock_guard<std::mutex> lock(m_examineLock);
        ++m_nExamination;
        m_examined.reset();
    }
    m_bStopExamine = true;
    if (m_examiner.joinable()) m_examiner.join();  // the count looks at the flag well within a millisecond
}

CActionResult CMidEnd::ShowHint() {
    solver::Grid givens{};
    solver::Grid board{};
    std::array<std::uint16_t, 81> marks{};
    int nCursor = 0;
    {
        auto lock = m_game.LockBoard();
        board = GridOf(m_board);
        // In create mode every digit is part of the puzzle being made.
        for (int i = 0; i < 81; ++i)
            givens[i] = m_nMode == kPlayMode && !m_board.IsGiven(i % 9, i / 9) ? 0 : board[i];
        marks = EmptyCellMarks(board);
        nCursor = m_board.m_nCursorY * 9 + m_board.m_nCursorX;
    }
    m_hint = FindHint(givens, board, marks, nCursor);
    if (m_nMode == kPlayMode) {
        // The game no longer counts for a record: the file must say so before a kill could forget it.
        m_game.SetHelped(true);
        KeepGame(true);
    }
    return {true, Repaint::Window};
}
