// The running game and the editor's board as values, kept in their files while the program runs, read back
// and put back; and the completion the game thread reports.
#include <fcntl.h>
#include <unistd.h>

#include "board/RuleChecker.h"
#include "platform/Clock.h"
#include "play/GameKeeper.h"
#include "play/HistoryWriter.h"
#include "play/MidEnd.h"
#include "solver/Solver.h"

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
    state.undo = m_editor.History().UndoSteps();
    state.redo = m_editor.History().RedoSteps();
}

CGameState CMidEnd::TakeGame() {
    CGameState state;
    state.nStage = m_nGameStage;
    state.nLevel = m_nGameLevel;
    state.kind = m_game.GetDealtKind();
    state.bShuffle = m_bGameShuffle;
    FillState(state);
    // Not a read of the clock: the time judged at the end is the total of the window's last reading.
    state.dwElapsedMs = m_game.PeekElapsed();
    state.bPaused = m_bPaused;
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
    CPencilMarks marks;
    for (int i = 0; i < 81; ++i) marks.Set(i % 9, i / 9, state.marks[i]);
    auto lock = m_game.LockBoard();
    for (int i = 0; i < 81; ++i) {
        m_board.SetDigit(i % 9, i / 9, state.givens[i] != 0 ? state.givens[i] : state.digits[i]);
        m_board.SetGiven(i % 9, i / 9, state.givens[i] != 0 ? 1 : 0);
    }
    m_board.m_nCursorX = state.nCursorX;
    m_board.m_nCursorY = state.nCursorY;
    CheckRules();
    m_editor.StartSession();
    m_editor.SetMarks(marks);
    m_editor.SetPencilMode(state.bPencilMode);
    // A history that does not lead to this board is dropped, and the game plays on without it.
    m_editor.SetHistory(m_board, state.undo, state.redo);
}

void CMidEnd::BeginGame(bool bBoardReady) {
    m_bCompleted = false;
    m_dwJudgedMs = 0;
    std::lock_guard<std::mutex> lock(m_keepLock);
    m_bKeepingGame = true;
    m_bHistoryDue = true;
    m_dwKeptMs = 0;
    // A game put back has its board now; a dealt one once the thread has dealt it.
    m_nReadyAtStart = m_game.GetReadyCount() - (bBoardReady ? 1u : 0u);
}

void CMidEnd::OnCompleted(std::uint32_t dwJudgedMs) {
    m_dwJudgedMs = dwJudgedMs;
    m_bCompleted = true;
    // A won game is no game to offer again, whatever happens to the program while its boxes are open.
    std::lock_guard<std::mutex> lock(m_keepLock);
    if (m_bKeepingGame && m_pGameKeeper != nullptr) m_pGameKeeper->Forget();
    m_bKeepingGame = false;
    if (m_bHistoryDue) RecordGame(GameEnd::Finished, dwJudgedMs);
    m_bHistoryDue = false;
}

void CMidEnd::RecordGame(GameEnd end, std::uint32_t dwElapsedMs) {
    if (m_pHistory == nullptr) return;
    SHistoryEntry entry;
    entry.strWhen = HistoryTime(platform::CalendarTime());
    entry.nStage = m_nGameStage == CGameState::kMadeInEditor ? 0 : m_nGameStage + 1;
    entry.nLevel = m_nGameLevel;
    entry.kind = m_game.GetDealtKind();
    // Whole seconds, as the clock beside the board shows them.
    entry.nSeconds = static_cast<int>(static_cast<double>(dwElapsedMs) * 0.001);
    entry.bHelped = m_game.IsHelped();
    entry.end = end;
    m_pHistory->Append(entry);  // written on the history's own thread
}

bool CMidEnd::RestoreGame(const CGameState& state) {
    if (!IsConsistent(state)) return false;
    // A game that has just ended may still be leaving its thread: that takes no time worth a message.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (IsBusy() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    if (IsBusy()) return false;
    PutBoard(state);
    m_bPaused = state.bPaused;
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
    BeginGame(true);
    if (m_game.Start() != 0) {
        std::lock_guard<std::mutex> lock(m_keepLock);
        m_bKeepingGame = false;
        m_bHistoryDue = false;
        return false;
    }
    m_dwKeptMs = state.dwElapsedMs;
    // A game with nothing to undo (a restart, a board made a game) replaces the kept one at once: a kill now
    // must bring back this game, not the one before it.
    if (state.undo.empty() && state.redo.empty()) KeepChange(true);
    return true;
}

void CMidEnd::OpenKeepers(std::chrono::milliseconds delay) {
    // Each write asks again where the file goes: where "Setting.ini" goes now.
    m_pOwnGameKeeper = std::make_unique<CGameKeeper>(
        CGameKeeper::Locator([] { return PlaceGameFile(GameFileKind::Game); }), GameFileKind::Game, delay);
    m_pOwnDraftKeeper = std::make_unique<CGameKeeper>(
        CGameKeeper::Locator([] { return PlaceGameFile(GameFileKind::Draft); }), GameFileKind::Draft, delay);
    SetKeepers(m_pOwnGameKeeper.get(), m_pOwnDraftKeeper.get());
    m_pOwnHistory = std::make_unique<CHistoryWriter>(HistoryFilePath());
    SetHistoryWriter(m_pOwnHistory.get());
}

void CMidEnd::SetKeepers(CGameKeeper* pGame, CGameKeeper* pDraft) {
    m_pGameKeeper = pGame;
    m_pDraftKeeper = pDraft;
}

void CMidEnd::SetHistoryWriter(CHistoryWriter* pHistory) {
    std::lock_guard<std::mutex> lock(m_keepLock);  // the game thread's completion appends through it
    m_pHistory = pHistory;
}

CHistoryShown CMidEnd::ReadHistory() {
    CHistoryShown shown;
    if (m_pHistory == nullptr) return shown;
    m_pHistory->Flush();  // the game just ended is shown too, when it could be written
    shown.strPath = m_pHistory->GetPath();
    SHistoryOutcome outcome;
    shown.bRead = LoadHistory(shown.strPath, shown.entries, outcome);
    shown.strSetAside = outcome.strSetAside;
    shown.error = outcome.error;
    return shown;
}

std::optional<CKeepFailure> CMidEnd::TakeHistoryFailure() {
    CKeepFailure failure;
    if (m_pHistory == nullptr || !m_pHistory->TakeUntoldFailure(failure.error)) return std::nullopt;
    failure.strPath = m_pHistory->GetPath();
    return failure;
}

std::string CMidEnd::TakeHistorySetAside() {
    return m_pHistory == nullptr ? std::string() : m_pHistory->TakeSetAside();
}

namespace {

// The stopwatch counts milliseconds modulo 2^32 (49.7 days). A kept game must leave a real game's worth of
// play before it wraps: its time is under 2^31 ms (24.8 days), which no game of this program reaches.
constexpr std::uint32_t kMaxKeptMs = 0x7FFFFFFFu;

// Whether the kept game is one that could have been dealt and can be finished: its givens repeat no digit,
// leave a cell to fill and have a solution, and its time is one the stopwatch can go on from. Whether they
// are the stage's givens is FitsStage's question, once the stages are loaded.
bool IsPlayableGame(const CGameState& state) {
    if (state.dwElapsedMs > kMaxKeptMs) return false;
    solver::Grid givens{};
    for (int i = 0; i < 81; ++i) givens[i] = state.givens[i];
    if (solver::CountBlanks(givens) == 0) return false;
    for (int i = 0; i < 81; ++i) {
        if (givens[i] == 0) continue;
        for (int j = i + 1; j < 81; ++j) {
            const bool bRow = i / 9 == j / 9, bColumn = i % 9 == j % 9;
            const bool bBox = i / 27 == j / 27 && i % 9 / 3 == j % 9 / 3;
            if (givens[j] == givens[i] && (bRow || bColumn || bBox)) return false;
        }
    }
    return solver::CountSolutions(givens, 1) >= 1;
}

CKeptFile ReadKept(CGameKeeper* keeper, GameFileKind kind) {
    CKeptFile kept;
    if (keeper == nullptr) return kept;
    kept.strPath = keeper->GetPath();
    switch (ReadGameFile(kept.strPath, kind, kept.state, kept.error)) {
        case GameFileRead::Missing:
            kept.read = KeptRead::None;
            break;
        case GameFileRead::Unreadable:
            // No folder, device, FIFO or oversized file ever becomes one the game can read: it goes aside. A
            // permission or a disk's error may pass, and the file stays.
            kept.read =
                kept.error == platform::FileError::NotRegular || kept.error == platform::FileError::TooLarge
                    ? KeptRead::Refused
                    : KeptRead::Unreadable;
            break;
        case GameFileRead::Malformed:
            kept.read = KeptRead::Refused;
            break;
        case GameFileRead::Ok:
            kept.read = kind == GameFileKind::Game && !IsPlayableGame(kept.state) ? KeptRead::Unplayable
                                                                                  : KeptRead::Ok;
            break;
    }
    // Only a file read as good is the keeper's to replace, and to remove when the game is over.
    if (kept.read == KeptRead::Ok) keeper->Adopt();
    return kept;
}

}  // namespace

CKeptFile CMidEnd::ReadKeptGame() const {
    return ReadKept(m_pGameKeeper, GameFileKind::Game);
}

CKeptFile CMidEnd::ReadDraft() const {
    return ReadKept(m_pDraftKeeper, GameFileKind::Draft);
}

std::optional<CKeepFailure> CMidEnd::TakeKeepFailure() {
    for (CGameKeeper* keeper : {m_pGameKeeper, m_pDraftKeeper}) {
        CKeepFailure failure;
        if (keeper != nullptr && keeper->TakeUntoldFailure(failure.error)) {
            failure.strPath = keeper->GetPath();
            return failure;
        }
    }
    return std::nullopt;
}

bool CMidEnd::HasKeptGame() const {
    return m_pGameKeeper != nullptr && ::access(m_pGameKeeper->GetPath().c_str(), F_OK) == 0;
}

std::string CMidEnd::SetKeptFileAside(const std::string& strPath) const {
    for (CGameKeeper* keeper : {m_pGameKeeper, m_pDraftKeeper})
        if (keeper != nullptr && keeper->GetPath() == strPath) keeper->Disown();
    return SetGameFileAside(strPath);
}

void CMidEnd::KeepChange(bool bNow) {
    if (m_nMode == kCreateMode) {
        KeepDraft(bNow);
    } else {
        KeepGame(bNow);
    }
}

void CMidEnd::KeepDraft(bool bNow) {
    if (m_pDraftKeeper != nullptr && m_bUnsavedEdits) m_pDraftKeeper->Keep(TakeBoard(), bNow);
}

void CMidEnd::KeepGame(bool bNow) {
    // Under the lock the game thread's completion takes: once it has forgotten the game, nothing keeps it.
    std::lock_guard<std::mutex> lock(m_keepLock);
    if (m_pGameKeeper == nullptr || !m_bKeepingGame || m_bCompleted.load()) return;
    if (m_game.GetReadyCount() == m_nReadyAtStart) return;  // not dealt yet
    const CGameState state = TakeGame();
    m_dwKeptMs = state.dwElapsedMs;
    m_pGameKeeper->Keep(state, bNow);
}

void CMidEnd::OnTick() {
    bool bDue = false;
    {
        std::lock_guard<std::mutex> lock(m_keepLock);
        bDue = m_bKeepingGame && m_pGameKeeper != nullptr && !m_bCompleted.load() && !m_bPaused &&
               m_game.PeekElapsed() - m_dwKeptMs >= 10'000;
    }
    if (bDue) KeepGame(false);
}

void CMidEnd::KeepNow() {
    KeepChange(true);
}

void CMidEnd::KeepForExit() {
    KeepGame(false);
    {
        // The file is the game's now: the thread's end that follows is no completion, and the game goes into
        // the history when it ends in a later run.
        std::lock_guard<std::mutex> lock(m_keepLock);
        m_bKeepingGame = false;
        m_bHistoryDue = false;
    }
    KeepDraft(false);
    if (m_pGameKeeper != nullptr) m_pGameKeeper->Flush();
    if (m_pDraftKeeper != nullptr) m_pDraftKeeper->Flush();
    if (m_pHistory != nullptr) m_pHistory->Flush();
}

std::optional<CKeepFailure> CMidEnd::KeepBeforeExit() {
    KeepGame(true);
    KeepDraft(true);
    bool bGame = false;
    {
        std::lock_guard<std::mutex> lock(m_keepLock);
        bGame = m_bKeepingGame && !m_bCompleted.load();
    }
    const std::pair<CGameKeeper*, bool> kept[] = {{m_pGameKeeper, bGame}, {m_pDraftKeeper, m_bUnsavedEdits}};
    for (const auto& [keeper, bKept] : kept) {
        if (keeper == nullptr || !bKept) continue;
        keeper->Flush();
        if (const std::optional<platform::FileError> error = keeper->GetFailure())
            return CKeepFailure{keeper->GetPath(), *error};
    }
    return std::nullopt;
}

bool CMidEnd::IsKeptFileBehind() {
    // A write normally takes milliseconds; a second past its time is a disk that does not answer.
    constexpr std::chrono::milliseconds kLateness{1000};
    bool bGame = false;
    {
        std::lock_guard<std::mutex> lock(m_keepLock);
        bGame = m_bKeepingGame && !m_bCompleted.load();
    }
    return (bGame && m_pGameKeeper != nullptr && m_pGameKeeper->IsBehind(kLateness)) ||
           (m_bUnsavedEdits && m_pDraftKeeper != nullptr && m_pDraftKeeper->IsBehind(kLateness));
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
