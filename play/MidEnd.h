// The game below the window: every action of the player in create and play mode goes through here, each edit
// through one pipeline (board lock, edit, rule check, board-changed flag, unsaved flag), and the window reads
// what to show from one view. Works on the window's board, stage bank, game thread and mode by reference.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "board/Board.h"
#include "board/BoardEditor.h"
#include "game/Deal.h"
#include "game/GameThread.h"
#include "platform/FileError.h"
#include "play/BoardView.h"
#include "play/Hint.h"
#include "solver/Verdict.h"
#include "storage/SavedGame.h"

// What the player asks of the board, whatever the key, click or button that asked it.
enum class Action {
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    Digit,  // with the digit 1..9
    Cycle,  // Space: the digit plus one, 9 round to empty
    Clear,  // Delete: the digit, or the marks of an empty cell
    Undo,
    Redo,
    TogglePencil,
    Pause,           // pauses and resumes
    Hint,            // the first press shows the next step, the second carries it out
    FillCandidates,  // every empty cell's marks become its candidates, as one step
};

// What the window repaints after an action.
enum class Repaint { None, Board, Window };

struct CActionResult {
    bool bHandled = false;  // false: the key goes on to the window's own handling
    Repaint repaint = Repaint::None;
};

// Why leaving now would throw something away.
enum class ExitQuestion { None, GameRunning, UnsavedEdits };

// NoStage: the chosen stage holds no complete and valid grid (its file was missing or refused), so a game on
// it could never be won.
enum class StartResult { Started, AlreadyRunning, Busy, NoChoice, NoStage };

// 解を調べる: the check's repeats first, then how many solutions the board has as a puzzle, and the grade of
// the one.
struct CExamineResult {
    bool bRepeats = false;
    solver::Verdict verdict;  // when there are no repeats
};

class CGameKeeper;

class CMidEnd {
public:
    CMidEnd(CBoard& board, CBoard (&stageBank)[10], CGameThread& game, int& nMode);
    ~CMidEnd();
    CMidEnd(const CMidEnd&) = delete;
    CMidEnd& operator=(const CMidEnd&) = delete;

    // Keys act in create mode, and in play mode while a game runs; nothing else of the board takes them.
    bool TakesKeys() const;
    // Keys, clicks and the number pad edit the board: as TakesKeys, and not paused.
    bool TakesInput() const;
    // Whether an action acts at all while the game is paused.
    static bool ActsWhilePaused(Action action) { return action == Action::Pause; }

    CActionResult Perform(Action action, int nDigit = 0);
    // A click on a cell: the cursor goes there. Answers whether it stood there already.
    bool MoveCursorTo(int x, int y);
    void GetCursor(int& x, int& y);

    // Screen modes.
    void EnterTitle();
    void EnterCreate();
    void EnterPlay();

    // Play mode. The deal options come from the settings at each start.
    StartResult StartGame(int nStage, int nLevel, const DealOptions& options);
    // Ends the running game; `pump` runs while the game thread ends (it shows the thread's message boxes).
    void StopGame(const std::function<void()>& pump);
    // Answers whether the pause changed.
    bool SetPaused(bool bPaused);
    bool IsPaused() const { return m_editor.IsPaused(); }
    bool IsRunning() const { return m_game.m_bRunning.load() == 1; }
    // Reads the clock (every half second, and when the pause changes): the view shows these seconds.
    int ReadClock();

    // Create mode.
    void Check();
    platform::FileError SavePuzzle(const std::string& strPath);
    platform::FileError LoadPuzzle(const std::string& strPath);
    // 解を調べる: the rule check at once, and with repeats the verdict at once. Otherwise the board is
    // counted and graded on a thread of its own, so that no board keeps the window waiting, and nothing is
    // answered yet: `done` is called on that thread when the verdict is ready, and TakeExamineResult hands it
    // out then. An edit, a load or leaving create mode before that drops the verdict; so does a new Examine.
    std::optional<CExamineResult> Examine(std::function<void()> done);
    std::optional<CExamineResult> TakeExamineResult();
    void CancelExamine();
    bool HasUnsavedEdits() const { return m_bUnsavedEdits; }
    // After the window's load: every cell can be edited again (a puzzle file keeps digits only, and the
    // given marks of the last game would otherwise refuse digits in cells that look empty).
    void ClearGivenMarks();
    // 新規: an empty board with nothing to undo; the unsaved edits are gone.
    void NewBoard();
    // The editor's board becomes a timed game: its digits are the givens. It plays like any other and can be
    // kept and resumed, but sets no best time. false when a game thread is still busy.
    bool PlayBoard();
    // The running game from its start: the player's digits and marks cleared, the clock from zero. `pump`
    // runs while the old run's thread ends, as with StopGame.
    bool RestartGame(const std::function<void()>& pump);

    ExitQuestion GetExitQuestion() const;

    // A hint shows until the next input: any action but the hint's own key, a click or a command.
    bool HasHint() const { return m_hint.has_value(); }
    const std::optional<CHint>& GetHint() const { return m_hint; }
    // Whether the running game took a hint: it sets no best time.
    bool IsHelped() const { return m_game.IsHelped(); }

    CBoardView GetView();
    bool IsPencilMode() const { return m_editor.IsPencilMode(); }
    std::uint16_t GetCursorMarks() const;
    const CBoardEditor& GetEditor() const { return m_editor; }

    // The running game as one value, and a game put back: it runs again from its playing time, on its board
    // with the player's digits and marks. RestoreGame refuses (false) while a game thread is busy or when the
    // value is out of range.
    CGameState TakeGame();
    bool RestoreGame(const CGameState& state);

    // Where the running game and the editor's unsaved board are kept while the program runs; none by default.
    void SetKeepers(CGameKeeper* pGame, CGameKeeper* pDraft);
    // Every half second: a game that ended complete is no longer kept, and a long think still reaches the
    // file now and then.
    void OnTick();
    // The window loses the focus or is minimised: what is kept is written now.
    void KeepNow();
    // The program ends: the running game and the unsaved board are in their files when this returns.
    void KeepForExit();
    // The player threw the unsaved board away (はい to the question about unsaved changes).
    void DiscardEdits();
    // Whether a kept game can go back on the stage the bank now holds: its givens are the stage's digits
    // (or, dealt from a symmetry of the stage, repeat nothing and leave a solution).
    bool FitsStage(const CGameState& state) const;
    // The editor's board as one value (given cells as givens) and a draft put back in create mode.
    CGameState TakeBoard();
    bool RestoreDraft(const CGameState& state);

    // The rule check of the window: clears the conflict marks, then marks every repeat. The caller holds the
    // board lock.
    bool CheckRules();

private:
    CActionResult Act(Action action, int nDigit);
    CActionResult MoveCursor(Action action);
    CActionResult EditCursorCell(Action action, int nDigit);
    CActionResult UndoRedo(bool bRedo);
    CActionResult ShowHint();
    CActionResult ApplyHint();
    CActionResult FillCandidates();
    // A digit into a cell through the editor, the cursor moved there: what the hint does.
    CActionResult PlaceDigit(int nCell, int nDigit);
    // The player's marks of the cells empty on `board` (the board's grid), 0 elsewhere.
    std::array<std::uint16_t, 81> EmptyCellMarks(const solver::Grid& board) const;
    // The hint as cells of the view.
    void ShadeHint(CBoardView& view) const;
    CBoard CopyBoard();
    // After an action: the game or the editor's board goes to its keeper.
    void KeepChange(bool bNow);
    void FillState(CGameState& state);
    // The reverse of FillState: the cells, the cursor and the marks of `state` on the board, with a fresh
    // history.
    void PutBoard(const CGameState& state);

    CBoard& m_board;
    CBoard (&m_stageBank)[10];
    CGameThread& m_game;
    int& m_nMode;

    // The player's side of the board: marks, undo history, pencil-mark mode and pause.
    CBoardEditor m_editor;
    // Create mode changed digits that no save or load has caught up with.
    bool m_bUnsavedEdits = false;
    // The board of the last game stays on show after its completion, until the next start or leaving play
    // mode.
    bool m_bGameShown = false;
    int m_nSeconds = 0;
    std::optional<CHint> m_hint;  // shown beside the board until the next input
    int m_nGameStage = 0;
    int m_nGameLevel = 0;
    bool m_bGameShuffle = false;

    CGameKeeper* m_pGameKeeper = nullptr;
    CGameKeeper* m_pDraftKeeper = nullptr;
    bool m_bKeepingGame = false;   // the game of this run is in the keeper's file
    std::uint32_t m_dwKeptMs = 0;  // its playing time when it was last kept

    // The verdict being worked out off this thread, and the one that is ready.
    std::thread m_examiner;
    std::atomic<bool> m_bStopExamine{false};
    std::mutex m_examineLock;
    unsigned m_nExamination = 0;  // counts the examinations asked for and dropped; guarded by m_examineLock
    std::optional<CExamineResult> m_examined;
};
