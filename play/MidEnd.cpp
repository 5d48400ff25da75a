// The player's actions on the board and the view of it.
#include "play/MidEnd.h"

#include <chrono>

#include "board/RuleChecker.h"
#include "game/BoardGrid.h"
#include "play/GameKeeper.h"
#include "res/Strings.h"
#include "solver/Grid.h"
#include "solver/Solver.h"
#include "storage/PuzzleFile.h"

CMidEnd::CMidEnd(CBoard& board, CBoard (&stageBank)[10], CGameThread& game, int& nMode)
    : m_board(board), m_stageBank(stageBank), m_game(game), m_nMode(nMode) {}

bool CMidEnd::TakesKeys() const {
    return m_nMode == kCreateMode || (m_nMode == kPlayMode && IsRunning());
}

bool CMidEnd::TakesInput() const {
    return m_nMode == kCreateMode || (m_nMode == kPlayMode && IsRunning() && !m_editor.IsPaused());
}

CActionResult CMidEnd::Perform(Action action, int nDigit) {
    if (!TakesKeys()) return {true, Repaint::None};
    // Any other input dismisses a hint, and the sentence beside the board goes with it.
    const bool bDismissed = action != Action::Hint && m_hint.has_value();
    if (bDismissed) m_hint.reset();
    CActionResult result = Act(action, nDigit);
    if (bDismissed) result.repaint = Repaint::Window;
    if (result.repaint != Repaint::None) KeepChange(action == Action::Pause);
    return result;
}

CActionResult CMidEnd::Act(Action action, int nDigit) {
    if (action == Action::Pause) {
        // Only a game pauses; in create mode the key does nothing.
        if (m_nMode == kPlayMode && SetPaused(!m_editor.IsPaused())) return {true, Repaint::Window};
        return {true, Repaint::None};
    }
    if (m_editor.IsPaused()) return {true, Repaint::None};  // until the game resumes the board takes nothing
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
        case Action::Redo:
            return UndoRedo(action == Action::Redo);
        case Action::TogglePencil:
            m_editor.SetPencilMode(!m_editor.IsPencilMode());
            return {true, Repaint::Window};  // the sign lies beside the board
        case Action::Hint:
            return m_hint.has_value() ? ApplyHint() : ShowHint();
        case Action::FillCandidates:
            return FillCandidates();
        case Action::Pause:
            break;
    }
    return {false, Repaint::None};
}

CActionResult CMidEnd::MoveCursor(Action action) {
    auto lock = m_game.LockBoard();
    if (action == Action::MoveLeft) m_board.MoveLeft();
    if (action == Action::MoveRight) m_board.MoveRight();
    if (action == Action::MoveUp) m_board.MoveUp();
    if (action == Action::MoveDown) m_board.MoveDown();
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
    CancelExamine();  // the verdict would be of another board
    const bool bPencil = m_editor.IsPencilMode() && action == Action::Digit;
    bool bDigitChanged = false;
    {
        auto lock = m_game.LockBoard();
        const int x = m_board.m_nCursorX, y = m_board.m_nCursorY;
        const int nBefore = m_board.GetDigit(x, y);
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
        bDigitChanged = m_board.GetDigit(x, y) != nBefore;
        // A refused edit (a given cell) still refreshes the marks and the board.
        CheckRules();
    }
    if (bDigitChanged && m_nMode == kCreateMode) m_bUnsavedEdits = true;
    // Delete repaints the whole window and is not told to the game thread: emptying a cell completes nothing.
    if (action == Action::Clear) return {true, Repaint::Window};
    if (!bPencil) m_game.MarkChanged();
    return {true, Repaint::Board};
}

CActionResult CMidEnd::UndoRedo(bool bRedo) {
    CancelExamine();
    bool bDigit = false;
    {
        auto lock = m_game.LockBoard();
        const CEditStep* step = bRedo ? m_editor.Redo(m_board) : m_editor.Undo(m_board);
        if (step == nullptr) return {true, Repaint::None};
        bDigit = step->ChangesDigit();
        CheckRules();
    }
    if (bDigit) {
        // Undoing a Delete puts a digit back, and that may complete the board: the game thread checks.
        m_game.MarkChanged();
        if (m_nMode == kCreateMode) m_bUnsavedEdits = true;
    }
    return {true, Repaint::Board};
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
    if (m_nMode == kPlayMode) m_game.SetHelped(true);
    return {true, Repaint::Window};
}

CActionResult CMidEnd::ApplyHint() {
    const CHint hint = *m_hint;
    m_hint.reset();
    switch (hint.kind) {
        case HintKind::Step:
            if (hint.step.nPlaceCell >= 0) return PlaceDigit(hint.step.nPlaceCell, hint.step.nPlaceDigit);
            break;
        case HintKind::Reveal:
        case HintKind::Several:
            return PlaceDigit(hint.nCell, hint.nDigit);
        case HintKind::WrongDigit:
        case HintKind::WrongMarks: {
            // Emptying the cell takes its digit, or the marks of an empty cell, as Delete does.
            CancelExamine();
            bool bDigit = false;
            {
                auto lock = m_game.LockBoard();
                bDigit = m_board.GetDigit(hint.nCell % 9, hint.nCell / 9) != 0;
                m_editor.ClearCell(m_board, hint.nCell % 9, hint.nCell / 9);
                CheckRules();
            }
            if (bDigit && m_nMode == kCreateMode) m_bUnsavedEdits = true;
            return {true, Repaint::Window};
        }
        default:
            return {true, Repaint::Window};
    }
    // The step takes candidates away: from the marks, or from what a cell without marks could take.
    CancelExamine();
    {
        auto lock = m_game.LockBoard();
        const solver::Grid board = GridOf(m_board);
        m_editor.ReplaceMarks(m_board, MarksAfterStep(board, EmptyCellMarks(board), hint.step));
    }
    return {true, Repaint::Window};
}

CActionResult CMidEnd::PlaceDigit(int nCell, int nDigit) {
    CancelExamine();
    bool bChanged = false;
    {
        auto lock = m_game.LockBoard();
        m_board.m_nCursorX = nCell % 9;
        m_board.m_nCursorY = nCell / 9;
        bChanged = m_editor.EnterDigit(m_board, nCell % 9, nCell / 9, nDigit);
        CheckRules();
    }
    if (bChanged && m_nMode == kCreateMode) m_bUnsavedEdits = true;
    m_game.MarkChanged();
    return {true, Repaint::Window};
}

CActionResult CMidEnd::FillCandidates() {
    bool bChanged = false;
    {
        auto lock = m_game.LockBoard();
        const solver::Grid board = GridOf(m_board);
        const solver::Candidates candidates(board);
        std::array<std::uint16_t, 81> marks{};
        for (int i = 0; i < 81; ++i) marks[i] = board[i] == 0 ? candidates.Of(i) : 0;
        bChanged = m_editor.ReplaceMarks(m_board, marks);
    }
    return {true, bChanged ? Repaint::Board : Repaint::None};
}

std::array<std::uint16_t, 81> CMidEnd::EmptyCellMarks(const solver::Grid& board) const {
    std::array<std::uint16_t, 81> marks{};
    for (int i = 0; i < 81; ++i)
        if (board[i] == 0) marks[i] = m_editor.Marks().Get(i % 9, i / 9);
    return marks;
}

void CMidEnd::ShadeHint(CBoardView& view) const {
    if (!m_hint.has_value()) return;
    const CHint& hint = *m_hint;
    view.strHint = HintSentence(hint);
    if (m_nMode == kPlayMode && m_game.IsRunning() && m_nGameStage != CGameState::kMadeInEditor)
        view.strHint += "\n" + HintCostsRecordText();
    const auto shade = [&](int nCell, std::uint8_t nShade) {
        if (nCell >= 0 && nCell < 81) view.cells[nCell].nShade = nShade;
    };
    if (hint.kind == HintKind::Step) {
        const solver::Topology& topology = solver::GetTopology();
        for (std::uint8_t unit : hint.step.units)
            for (std::uint8_t cell : topology.units[unit]) shade(cell, kShadeUnit);
        for (std::uint8_t cell : hint.step.cells) shade(cell, kShadeBasis);
        shade(hint.step.nPlaceCell, kShadeTarget);
        for (const solver::Elimination& e : hint.step.eliminations)
            view.cells[e.cell].wStruck |= static_cast<std::uint16_t>(1u << (e.digit - 1));
    } else if (hint.kind == HintKind::WrongDigit || hint.kind == HintKind::WrongMarks) {
        shade(hint.nCell, kShadeWrong);
    } else {
        shade(hint.nCell, kShadeTarget);
    }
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
    m_bGameShown = false;
    m_nMode = kCreateMode;
}

void CMidEnd::EnterPlay() {
    CancelExamine();
    m_hint.reset();
    m_nMode = kPlayMode;
}

StartResult CMidEnd::StartGame(int nStage, int nLevel, const DealOptions& options) {
    if (m_game.IsRunning()) return StartResult::AlreadyRunning;
    if (m_game.IsBusy()) return StartResult::Busy;  // the last start's thread has not set its flag yet
    if (nStage < 0 || nStage > 9 || nLevel < 0 || nLevel > 4) return StartResult::NoChoice;
    CBoard stage = m_stageBank[nStage];
    if (!CRuleChecker().CheckBoard(&stage)) return StartResult::NoStage;
    {
        auto lock = m_game.LockBoard();
        m_board = m_stageBank[nStage];
    }
    m_editor.StartSession();  // the history belongs to one game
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
    m_game.Start();
    // A new game takes the place of the one kept from before.
    if (m_pGameKeeper != nullptr) m_pGameKeeper->Forget();
    m_bKeepingGame = true;
    m_dwKeptMs = 0;
    return StartResult::Started;
}

void CMidEnd::StopGame(const std::function<void()>& pump) {
    if (m_game.m_bRunning.load() != 1) return;
    m_game.RequestStop();
    m_editor.SetPaused(false);
    m_bGameShown = false;  // a stopped game hides its digits
    m_hint.reset();
    if (m_bKeepingGame && m_pGameKeeper != nullptr) m_pGameKeeper->Forget();
    m_bKeepingGame = false;
    // The game thread may be waiting for one of its boxes: the pump shows them, so it can always end.
    while (m_game.m_bRunning.load() != 0) {
        if (pump) pump();
        m_game.WaitForEnd(std::chrono::milliseconds(10));
    }
}

bool CMidEnd::SetPaused(bool bPaused) {
    if (bPaused == m_editor.IsPaused()) return false;
    if (bPaused) {
        if (m_nMode != kPlayMode || !IsRunning()) return false;
        m_game.PauseClock();
    } else if (IsRunning()) {
        m_game.ResumeClock();
    }
    m_editor.SetPaused(bPaused);
    m_hint.reset();
    ReadClock();
    return true;
}

int CMidEnd::ReadClock() {
    m_nSeconds = static_cast<int>(m_game.GetSeconds());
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

platform::FileError CMidEnd::SavePuzzle(const std::string& strPath) {
    if (CopyBoard().SaveToFile(strPath) != 0) return platform::GetLastFileError();
    DiscardEdits();  // the file has them now
    return platform::FileError::None;
}

platform::FileError CMidEnd::LoadPuzzle(const std::string& strPath) {
    // Read into a copy: a file that cannot be read, even one gone since it was chosen, leaves the board
    // alone.
    CancelExamine();
    m_hint.reset();
    CBoard loaded = CopyBoard();
    if (const platform::FileError error = LoadPuzzleFile(strPath, loaded); error != platform::FileError::None)
        return error;
    {
        auto lock = m_game.LockBoard();
        m_editor.ReplaceAll(m_board, loaded);  // one step: Ctrl+Z brings the board before the load back
    }
    DiscardEdits();  // the file has them
    return platform::FileError::None;
}

CMidEnd::~CMidEnd() {
    CancelExamine();
}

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

void CMidEnd::ClearGivenMarks() {
    auto lock = m_game.LockBoard();
    for (int i = 0; i < 81; ++i) m_board.SetGiven(i % 9, i / 9, 0);
}

void CMidEnd::NewBoard() {
    CancelExamine();
    m_hint.reset();
    {
        auto lock = m_game.LockBoard();
        for (int i = 0; i < 81; ++i) {
            m_board.SetDigit(i % 9, i / 9, 0);
            m_board.SetGiven(i % 9, i / 9, 0);
        }
        CheckRules();
    }
    m_editor.StartSession();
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
    return RestoreGame(state);
}

bool CMidEnd::RestartGame(const std::function<void()>& pump) {
    if (!IsRunning()) return false;
    CGameState state = TakeGame();
    state.digits.fill(0);
    state.marks.fill(0);
    state.dwElapsedMs = 0;
    state.bPaused = false;
    m_game.RequestStop();
    while (m_game.IsBusy()) {
        if (pump) pump();
        m_game.WaitForEnd(std::chrono::milliseconds(10));
    }
    return RestoreGame(state);
}

ExitQuestion CMidEnd::GetExitQuestion() const {
    if (m_game.IsRunning()) return ExitQuestion::GameRunning;
    if (m_bUnsavedEdits) return ExitQuestion::UnsavedEdits;
    return ExitQuestion::None;
}

std::uint16_t CMidEnd::GetCursorMarks() const {
    return m_editor.Marks().Get(m_board.m_nCursorX, m_board.m_nCursorY);
}

CBoardView CMidEnd::GetView() {
    const CBoard board = CopyBoard();  // the game thread may be dealing or checking
    CBoardView view;
    view.nMode = m_nMode;
    view.bBoard = m_nMode == kCreateMode || m_nMode == kPlayMode;
    view.bRunning = IsRunning();
    view.bPencilMode = m_editor.IsPencilMode();
    view.nCursorX = board.m_nCursorX;
    view.nCursorY = board.m_nCursorY;
    view.nSeconds = m_nSeconds;
    if (!view.bBoard) return view;

    bool bDigits = false;
    bool bMarks = false;
    if (m_nMode == kCreateMode) {
        bDigits = bMarks = true;  // the editor shows what is typed
    } else if (view.bRunning) {
        view.bPaused = m_editor.IsPaused();
        bDigits = bMarks = !view.bPaused;
    } else if (m_bGameShown) {
        // A completed game stays on show, without its marks; a game that did not end complete shows nothing.
        CBoard check = board;
        CRuleChecker checker;
        view.bCompleted = checker.CheckBoard(&check);
        bDigits = view.bCompleted;
    }
    if (view.bPaused) return view;
    if (bDigits) ShadeHint(view);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            CCellView& cell = view.cells[y * 9 + x];
            cell.bConflict = board.IsConflict(x, y);
            cell.nDigit = bDigits ? board.GetDigit(x, y) : 0;
            cell.bGiven = cell.nDigit != 0 && board.IsGiven(x, y);
            if (cell.nDigit == 0 && bMarks) cell.wMarks = m_editor.Marks().Get(x, y);
        }
    }
    return view;
}

void CMidEnd::FillState(CGameState& state) {
    auto lock = m_game.LockBoard();
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const int i = y * 9 + x;
            const auto nDigit = static_cast<std::uint8_t>(m_board.GetDigit(x, y));
            (m_board.IsGiven(x, y) ? state.givens[i] : state.digits[i]) = nDigit;
            state.marks[i] = m_board.IsGiven(x, y) ? 0 : m_editor.Marks().Get(x, y);
        }
    }
    state.nCursorX = m_board.m_nCursorX;
    state.nCursorY = m_board.m_nCursorY;
    state.bPencilMode = m_editor.IsPencilMode();
}

CGameState CMidEnd::TakeGame() {
    CGameState state;
    state.nStage = m_nGameStage;
    state.nLevel = m_nGameLevel;
    state.kind = m_game.GetDealtKind();
    state.bShuffle = m_bGameShuffle;
    FillState(state);
    state.dwElapsedMs = m_game.GetElapsed();
    state.bPaused = m_editor.IsPaused();
    state.bHelped = m_game.IsHelped();
    return state;
}

CGameState CMidEnd::TakeBoard() {
    CGameState state;
    FillState(state);
    return state;
}

bool CMidEnd::RestoreDraft(const CGameState& state) {
    if (!IsConsistent(state) || m_nMode != kCreateMode) return false;
    CancelExamine();
    PutBoard(state);
    m_bUnsavedEdits = true;  // still not in any puzzle file
    return true;
}

void CMidEnd::PutBoard(const CGameState& state) {
    m_hint.reset();
    {
        auto lock = m_game.LockBoard();
        for (int i = 0; i < 81; ++i) {
            m_board.SetDigit(i % 9, i / 9, state.givens[i] != 0 ? state.givens[i] : state.digits[i]);
            m_board.SetGiven(i % 9, i / 9, state.givens[i] != 0 ? 1 : 0);
        }
        m_board.m_nCursorX = state.nCursorX;
        m_board.m_nCursorY = state.nCursorY;
        CheckRules();
    }
    CPencilMarks marks;
    for (int i = 0; i < 81; ++i) marks.Set(i % 9, i / 9, state.marks[i]);
    m_editor.StartSession();  // nothing to undo
    m_editor.SetMarks(marks);
    m_editor.SetPencilMode(state.bPencilMode);
}

void CMidEnd::SetKeepers(CGameKeeper* pGame, CGameKeeper* pDraft) {
    m_pGameKeeper = pGame;
    m_pDraftKeeper = pDraft;
}

void CMidEnd::KeepChange(bool bNow) {
    if (m_nMode == kCreateMode) {
        if (m_pDraftKeeper != nullptr && m_bUnsavedEdits) m_pDraftKeeper->Keep(TakeBoard(), bNow);
        return;
    }
    if (m_pGameKeeper == nullptr || !m_bKeepingGame || !IsRunning()) return;
    const CGameState state = TakeGame();
    // A complete board is the game's end: the file keeps the move before it, and goes when the game ends.
    solver::Grid board{};
    for (int i = 0; i < 81; ++i) board[i] = state.givens[i] != 0 ? state.givens[i] : state.digits[i];
    if (solver::IsCompleteSolution(board)) return;
    m_dwKeptMs = state.dwElapsedMs;
    m_pGameKeeper->Keep(state, bNow);
}

void CMidEnd::OnTick() {
    if (!m_bKeepingGame || m_pGameKeeper == nullptr) return;
    if (!m_game.IsBusy()) {
        // The game thread ended by itself: the board was completed.
        m_bKeepingGame = false;
        m_pGameKeeper->Forget();
        return;
    }
    if (IsRunning() && !m_editor.IsPaused() && m_game.GetElapsed() - m_dwKeptMs >= 10'000) KeepChange(false);
}

void CMidEnd::KeepNow() {
    if (m_nMode == kCreateMode || (m_bKeepingGame && IsRunning())) KeepChange(true);
}

void CMidEnd::KeepForExit() {
    if (m_bKeepingGame && IsRunning()) {
        KeepChange(false);
        // The file is the game's now: the thread's end that follows is no completion, and a tick seeing it
        // ended must not forget the file.
        m_bKeepingGame = false;
    }
    if (m_bUnsavedEdits && m_pDraftKeeper != nullptr) m_pDraftKeeper->Keep(TakeBoard());
    if (m_pGameKeeper != nullptr) m_pGameKeeper->Flush();
    if (m_pDraftKeeper != nullptr) m_pDraftKeeper->Flush();
}

void CMidEnd::DiscardEdits() {
    m_bUnsavedEdits = false;
    if (m_pDraftKeeper != nullptr) m_pDraftKeeper->Forget();
}

bool CMidEnd::FitsStage(const CGameState& state) const {
    if (state.nStage == CGameState::kMadeInEditor) return true;
    if (state.nStage < 0 || state.nStage > 9) return false;
    const CBoard& stage = m_stageBank[state.nStage];
    solver::Grid givens{};
    for (int i = 0; i < 81; ++i) givens[i] = state.givens[i];
    if (!state.bShuffle) {
        for (int i = 0; i < 81; ++i)
            if (givens[i] != 0 && givens[i] != stage.GetDigit(i % 9, i / 9)) return false;
        return solver::CountBlanks(givens) < 81;
    }
    return solver::CountBlanks(givens) < 81 && solver::CountSolutions(givens, 1) == 1;
}

bool CMidEnd::RestoreGame(const CGameState& state) {
    if (!IsConsistent(state)) return false;
    // A game that has just ended may still be leaving its thread: that takes no time worth a message.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (m_game.IsBusy() && !IsRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    if (m_game.IsBusy()) return false;
    PutBoard(state);
    m_editor.SetPaused(state.bPaused);
    m_bUnsavedEdits = false;
    m_bGameShown = true;
    m_nGameStage = state.nStage;
    m_nGameLevel = state.nLevel;
    m_bGameShuffle = state.bShuffle;
    m_nMode = kPlayMode;
    m_game.SetBoard(&m_board);
    m_game.SetLevel(state.nLevel);
    m_game.SetDealOptions({state.kind, state.bShuffle});
    m_game.SetResume(state.dwElapsedMs, state.kind, !state.bPaused);
    m_game.SetKeepsRecord(state.nStage != CGameState::kMadeInEditor);
    m_game.SetHelped(state.bHelped);
    m_nSeconds = static_cast<int>(state.dwElapsedMs / 1000);
    if (m_game.Start() != 0) return false;
    m_bKeepingGame = true;
    m_dwKeptMs = state.dwElapsedMs;
    return true;
}
