// The player's actions on the board, the one commit step every change goes through, and the screen modes.
#include "play/MidEnd.h"

#include "board/RuleChecker.h"
#include "game/BoardGrid.h"
#include "play/GameKeeper.h"
#include "play/HistoryWriter.h"
#include "solver/Grid.h"

namespace {

// The digits and the given marks of every cell, before and after a change.
using CellDigits = std::array<std::uint8_t, 162>;

CellDigits DigitsAndGivens(const CBoard& board) {
    CellDigits cells{};
    for (int i = 0; i < 81; ++i) {
        cells[i] = static_cast<std::uint8_t>(board.GetDigit(i % 9, i / 9));
        cells[81 + i] = board.IsGiven(i % 9, i / 9) ? 1 : 0;
    }
    return cells;
}

// Whether the game thread is told: a cell took a digit it did not hold, or a given mark changed. Emptying
// cells completes nothing, and Delete is not told.
bool MayComplete(const CellDigits& before, const CellDigits& after) {
    for (std::size_t i = 0; i < 81; ++i)
        if (after[i] != 0 && after[i] != before[i]) return true;
    for (std::size_t i = 81; i < 162; ++i)
        if (after[i] != before[i]) return true;
    return false;
}

}  // namespace

CMidEnd::CMidEnd(CBoard& board, CBoard (&stageBank)[10], CGameThread& game, int& nMode)
    : m_board(board), m_stageBank(stageBank), m_game(game), m_nMode(nMode) {
    m_game.SetCompletionHandler([this](std::uint32_t dwJudgedMs) { OnCompleted(dwJudgedMs); });
}

CMidEnd::~CMidEnd() {
    CancelExamine();
    m_game.SetCompletionHandler({});
}

bool CMidEnd::TakesKeys() const {
    return m_nMode == kCreateMode || (m_nMode == kPlayMode && IsRunning());
}

bool CMidEnd::TakesInput() const {
    return TakesKeys() && !m_bPaused;
}

CActionResult CMidEnd::Perform(Action action, int nDigit) {
    if (!TakesKeys()) return {true, Repaint::None};
    // Any other input dismisses a hint, and the sentence beside the board goes with it.
    const bool bDismissed = action != Action::Hint && m_hint.has_value();
    if (bDismissed) m_hint.reset();
    CActionResult result = Act(action, nDigit);
    if (bDismissed) result.repaint = Repaint::Window;
    return result;
}

CActionResult CMidEnd::Act(Action action, int nDigit) {
    if (action == Action::Pause) {
        // Only a game pauses; in create mode the key does nothing.
        if (m_nMode == kPlayMode && SetPaused(!m_bPaused)) return {true, Repaint::Window};
        return {true, Repaint::None};
    }
    // The pause gate: until the game resumes the board takes nothing.
    if (m_bPaused) return {true, Repaint::None};
    switch (action) {
        case Action::MoveLeft:
        case Action::MoveRight:
        case Action::MoveUp:
        case Action::MoveDown:
            return MoveCursor(action);
        case Action::Digit:
        case Action::Cycle:
        case Action::Clear:
            return EditCursorCell(action, nDigit);
        case Action::Undo:
        case Action::Redo: {
            bool bDone = false;
            const bool bRedo = action == Action::Redo;
            const CActionResult result =
                Commit([&] { bDone = (bRedo ? m_editor.Redo(m_board) : m_editor.Undo(m_board)) != nullptr; },
                       Repaint::Board);
            return bDone ? result : CActionResult{true, Repaint::None};
        }
        case Action::TogglePencil:
            m_editor.SetPencilMode(!m_editor.IsPencilMode());
            KeepChange(false);
            return {true, Repaint::Window};  // the sign lies beside the board
        case Action::Hint:
            return m_hint.has_value() ? ApplyHint() : ShowHint();
        case Action::FillCandidates: {
            bool bChanged = false;
            const CActionResult result = Commit(
                [&] {
                    const solver::Grid board = GridOf(m_board);
                    const solver::Candidates candidates(board);
                    std::array<std::uint16_t, 81> marks{};
                    for (int i = 0; i < 81; ++i) marks[i] = board[i] == 0 ? candidates.Of(i) : 0;
                    bChanged = m_editor.ReplaceMarks(m_board, marks);
                },
                Repaint::Board);
            return bChanged ? result : CActionResult{true, Repaint::None};
        }
        case Action::Pause:
            break;
    }
    return {false, Repaint::None};
}

CActionResult CMidEnd::Commit(const std::function<void()>& edit, Repaint repaint, CommitRule rule) {
    if (m_bPaused) return {true, Repaint::None};
    CancelExamine();  // a verdict would be of another board
    bool bDigits = false;
    bool bTell = false;
    {
        auto lock = m_game.LockBoard();
        const CellDigits before = DigitsAndGivens(m_board);
        edit();
        // Also after a refused edit (a given cell): the conflict marks are those of the digits shown.
        if (rule != CommitRule::NoCheck) CheckRules();
        const CellDigits after = DigitsAndGivens(m_board);
        bDigits = after != before;
        bTell = MayComplete(before, after);
    }
    // A digit put back by Undo may complete the board as much as a typed one: the game thread checks.
    if (bTell) m_game.MarkChanged();
    if (bDigits && m_nMode == kCreateMode) m_bUnsavedEdits = true;
    KeepChange(rule == CommitRule::KeepNow);
    return {true, repaint};
}

CActionResult CMidEnd::MoveCursor(Action action) {
    {
        auto lock = m_game.LockBoard();
        if (action == Action::MoveLeft) m_board.MoveLeft();
        if (action == Action::MoveRight) m_board.MoveRight();
        if (action == Action::MoveUp) m_board.MoveUp();
        if (action == Action::MoveDown) m_board.MoveDown();
    }
    KeepChange(false);  // the cursor comes back where it was
    return {true, Repaint::Board};
}

bool CMidEnd::MoveCursorTo(int x, int y) {
    m_hint.reset();
    auto lock = m_game.LockBoard();
    const bool bThere = m_board.m_nCursorX == x && m_board.m_nCursorY == y;
    m_board.m_nCursorX = x;
    m_board.m_nCursorY = y;
    return bThere;
}

void CMidEnd::GetCursor(int& x, int& y) {
    auto lock = m_game.LockBoard();
    x = m_board.m_nCursorX;
    y = m_board.m_nCursorY;
}

CActionResult CMidEnd::EditCursorCell(Action action, int nDigit) {
    const bool bPencil = m_editor.IsPencilMode() && action == Action::Digit;
    // Delete repaints the whole window.
    return Commit(
        [&] {
            const int x = m_board.m_nCursorX, y = m_board.m_nCursorY;
            if (action == Action::Cycle) {
                m_editor.CycleDigit(m_board, x, y);
            } else if (action == Action::Clear) {
                // In both modes: the digit when there is one, otherwise the marks.
                m_editor.ClearCell(m_board, x, y);
            } else if (bPencil) {
                m_editor.ToggleMark(m_board, x, y, nDigit);
            } else {
                m_editor.EnterDigit(m_board, x, y, nDigit);
            }
        },
        action == Action::Clear ? Repaint::Window : Repaint::Board);
}

CActionResult CMidEnd::ApplyHint() {
    const CHint hint = *m_hint;
    m_hint.reset();
    switch (hint.kind) {
        case HintKind::Step:
            if (hint.step.nPlaceCell >= 0) return PlaceDigit(hint.step.nPlaceCell, hint.step.nPlaceDigit);
            // The step takes candidates away: from the marks, or from what a cell without marks could take.
            return Commit(
                [&] {
                    const solver::Grid board = GridOf(m_board);
                    m_editor.ReplaceMarks(m_board, MarksAfterStep(board, EmptyCellMarks(board), hint.step));
                },
                Repaint::Window);
        case HintKind::Reveal:
        case HintKind::Several:
            return PlaceDigit(hint.nCell, hint.nDigit);
        case HintKind::WrongDigit:
        case HintKind::WrongMarks:
            // Emptying the cell takes its digit, or the marks of an empty cell, as Delete does.
            return Commit([&] { m_editor.ClearCell(m_board, hint.nCell % 9, hint.nCell / 9); },
                          Repaint::Window);
        default:
            return {true, Repaint::Window};
    }
}

CActionResult CMidEnd::PlaceDigit(int nCell, int nDigit) {
    return Commit(
        [&] {
            m_board.m_nCursorX = nCell % 9;
            m_board.m_nCursorY = nCell / 9;
            m_editor.EnterDigit(m_board, nCell % 9, nCell / 9, nDigit);
        },
        Repaint::Window);
}

std::array<std::uint16_t, 81> CMidEnd::EmptyCellMarks(const solver::Grid& board) const {
    std::array<std::uint16_t, 81> marks{};
    for (int i = 0; i < 81; ++i)
        if (board[i] == 0) marks[i] = m_editor.Marks().Get(i % 9, i / 9);
    return marks;
}

bool CMidEnd::CheckRules() {
    m_board.ClearConflicts();
    CRuleChecker checker;
    return checker.CheckBoard(&m_board);
}

void CMidEnd::EnterTitle() {
    CancelExamine();
    m_hint.reset();
    m_bGameShown = false;
    m_nMode = kTitleMode;
}

void CMidEnd::EnterCreate() {
    CancelExamine();
    m_hint.reset();
    m_editor.StartSession();  // a new editing session: no marks, nothing to undo
    m_bPaused = false;
    m_bGameShown = false;
    m_nMode = kCreateMode;
}

void CMidEnd::EnterPlay() {
    CancelExamine();
    m_hint.reset();
    m_nMode = kPlayMode;
}

StartResult CMidEnd::StartGame(int nStage, int nLevel, const DealOptions& options) {
    if (IsRunning()) return StartResult::AlreadyRunning;
    if (IsBusy()) return StartResult::Busy;  // the last start's thread has not set its flag yet
    if (nStage < 0 || nStage > 9 || nLevel < 0 || nLevel > 4) return StartResult::NoChoice;
    CBoard stage = m_stageBank[nStage];
    if (!CRuleChecker().CheckBoard(&stage)) return StartResult::NoStage;
    {
        auto lock = m_game.LockBoard();
        m_board = m_stageBank[nStage];
    }
    m_editor.StartSession();  // the history belongs to one game
    m_bPaused = false;
    m_bUnsavedEdits = false;  // the edited board is gone
    m_bGameShown = true;
    m_nGameStage = nStage;
    m_nGameLevel = nLevel;
    m_bGameShuffle = options.bShuffle;
    m_game.SetBoard(&m_board);
    m_game.SetLevel(nLevel);
    m_game.SetDealOptions(options);
    m_game.SetKeepsRecord(true);
    m_game.SetHelped(false);
    m_hint.reset();
    BeginGame(false);
    m_game.Start();
    // A new game takes the place of the one kept from before; it is kept from its first change on.
    if (m_pGameKeeper != nullptr) m_pGameKeeper->Forget();
    return StartResult::Started;
}

void CMidEnd::StopGame(const std::function<void()>& pump) {
    if (m_game.m_bRunning.load() != 1) return;
    m_game.RequestStop();
    m_bPaused = false;
    // A stopped game hides its digits; a completed one stays on show while its thread ends.
    if (!IsCompleted()) m_bGameShown = false;
    m_hint.reset();
    {
        std::lock_guard<std::mutex> lock(m_keepLock);
        if (m_bKeepingGame && m_pGameKeeper != nullptr) m_pGameKeeper->Forget();
        m_bKeepingGame = false;
        // A game completed meanwhile is in the history as finished already; one not dealt yet was no game.
        if (m_bHistoryDue && m_game.GetReadyCount() != m_nReadyAtStart)
            RecordGame(GameEnd::Stopped, m_game.PeekElapsed());
        m_bHistoryDue = false;
    }
    // The game thread may be waiting for one of its boxes: the pump shows them, so it can always end.
    while (m_game.m_bRunning.load() != 0) {
        if (pump) pump();
        m_game.WaitForEnd(std::chrono::milliseconds(10));
    }
}

bool CMidEnd::SetPaused(bool bPaused) {
    if (bPaused == m_bPaused) return false;
    if (bPaused) {
        if (m_nMode != kPlayMode || !IsRunning()) return false;
        m_game.PauseClock();
    } else if (IsRunning()) {
        m_game.ResumeClock();
    }
    m_bPaused = bPaused;
    m_hint.reset();
    ReadClock();
    KeepNow();
    return true;
}

int CMidEnd::ReadClock() {
    // After a completion the judged time stands; a read would give the same, but the judge's word is this.
    m_nSeconds = m_bCompleted.load() ? static_cast<int>(static_cast<double>(m_dwJudgedMs.load()) * 0.001)
                                     : static_cast<int>(m_game.GetSeconds());
    return m_nSeconds;
}

CBoard CMidEnd::CopyBoard() {
    auto lock = m_game.LockBoard();
    return CBoard(m_board);  // the copy constructor takes the cursor too
}

void CMidEnd::Check() {
    m_hint.reset();
    auto lock = m_game.LockBoard();
    CheckRules();
}

void CMidEnd::NewBoard() {
    m_hint.reset();
    Commit(
        [&] {
            for (int i = 0; i < 81; ++i) {
                m_board.SetDigit(i % 9, i / 9, 0);
                m_board.SetGiven(i % 9, i / 9, 0);
            }
            m_editor.StartSession();  // nothing to undo
        },
        Repaint::Window);
    DiscardEdits();
}

bool CMidEnd::PlayBoard() {
    CGameState state = TakeBoard();
    for (int i = 0; i < 81; ++i) {
        state.givens[i] = state.givens[i] != 0 ? state.givens[i] : state.digits[i];
        state.digits[i] = 0;
        state.marks[i] = 0;
    }
    state.nStage = CGameState::kMadeInEditor;
    state.bPencilMode = false;
    state.undo.clear();
    state.redo.clear();
    return RestoreGame(state);
}

bool CMidEnd::RestartGame(const std::function<void()>& pump) {
    if (!IsRunning()) return false;
    CGameState state = TakeGame();
    state.digits.fill(0);
    state.marks.fill(0);
    state.undo.clear();
    state.redo.clear();
    state.dwElapsedMs = 0;
    state.bPaused = false;
    m_game.RequestStop();
    while (IsBusy()) {
        if (pump) pump();
        m_game.WaitForEnd(std::chrono::milliseconds(10));
    }
    return RestoreGame(state);
}

ExitQuestion CMidEnd::GetExitQuestion() const {
    if (IsRunning()) return ExitQuestion::GameRunning;
    if (m_bUnsavedEdits) return ExitQuestion::UnsavedEdits;
    return ExitQuestion::None;
}

std::uint16_t CMidEnd::GetCursorMarks() const {
    return m_editor.Marks().Get(m_board.m_nCursorX, m_board.m_nCursorY);
}
