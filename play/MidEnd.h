// The game below the window: every action of the player in create and play mode goes through here, and every
// change of the board, whatever asked for it, through one commit step (board lock, edit, rule check,
// board-changed flag, unsaved flag, keep). The game thread judges completion and tells this once; everything
// else reads that. The window reads what to show from one view. Works on the window's board, stage bank, game
// thread and mode by reference.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "board/Board.h"
#include "board/BoardEditor.h"
#include "game/Deal.h"
#include "game/GameThread.h"
#include "platform/FileError.h"
#include "play/BoardView.h"
#include "play/Hint.h"
#include "solver/Verdict.h"
#include "storage/GameHistory.h"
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

// A kept file as the window finds it at start or in create mode.
enum class KeptRead {
    None,        // no file
    Ok,          // a game (or board) to offer
    Unreadable,  // perhaps only for now: it stays where it is
    Refused,     // no such game, or no file that can be one (too large, no regular file): set aside
    Unplayable,  // a game no one can win or that the stopwatch cannot time: set aside
};

struct CKeptFile {
    KeptRead read = KeptRead::None;
    CGameState state;  // with Ok
    std::string strPath;
    platform::FileError error = platform::FileError::None;  // with Unreadable, and Refused for a file unread
};

// A kept game or board that could not be written: where, and why.
struct CKeepFailure {
    std::string strPath;
    platform::FileError error = platform::FileError::None;
};

// The clipboard's text in create mode: a puzzle taken as one change, or why it was refused.
enum class PasteResult { Pasted, NoPuzzle, Repeats, NotHere };

// The games played as the 成績 dialog shows them.
struct CHistoryShown {
    bool bRead = true;  // false: the file could not be read (error says why)
    std::vector<SHistoryEntry> entries;
    std::string strPath;
    std::string strSetAside;  // a broken file went aside under this name
    platform::FileError error = platform::FileError::None;
};

class CGameKeeper;
class CHistoryWriter;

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
    // Ends the running game, or the thread of one just completed; `pump` runs while the game thread ends (it
    // shows the thread's message boxes).
    void StopGame(const std::function<void()>& pump);
    // Answers whether the pause changed. A pause or a resume reaches the kept file at once.
    bool SetPaused(bool bPaused);
    bool IsPaused() const { return m_bPaused; }
    // A game runs: its thread runs and has not found the board complete.
    bool IsRunning() const { return m_game.m_bRunning.load() == 1 && !m_bCompleted.load(); }
    // The game thread is still busy with the last game (dealing, its boxes, ending): nothing new starts.
    bool IsBusy() const { return m_game.IsBusy(); }
    // The last game was found complete; its board stays on show until the next start.
    bool IsCompleted() const { return m_bCompleted.load(); }
    // Reads the clock (every half second, and when the pause changes): the view shows these seconds. After a
    // completion they are the judged seconds.
    int ReadClock();

    // Create mode.
    void Check();
    platform::FileError SavePuzzle(const std::string& strPath);
    // One change that Ctrl+Z takes back: the file's digits, every cell editable again (a puzzle file keeps
    // digits only, and the given marks of the last game would otherwise refuse digits in cells that look
    // empty). A file that holds no INI puzzle is read as the text of one (see ParsePuzzleText).
    platform::FileError LoadPuzzle(const std::string& strPath);
    // 解を調べる: the rule check at once, and with repeats the verdict at once. Otherwise the board is
    // counted and graded on a thread of its own, so that no board keeps the window waiting, and nothing is
    // answered yet: `done` is called on that thread when the verdict is ready, and TakeExamineResult hands it
    // out then. An edit, a load or leaving create mode before that drops the verdict; so does a new Examine.
    std::optional<CExamineResult> Examine(std::function<void()> done);
    std::optional<CExamineResult> TakeExamineResult();
    void CancelExamine();
    bool HasUnsavedEdits() const { return m_bUnsavedEdits; }
    // Ctrl+V: the puzzle of `text` (see ReadPuzzleText) in create mode as one change that Ctrl+Z takes back,
    // every cell editable; anything else leaves the board as it is.
    PasteResult PastePuzzle(const std::string& text);
    // Ctrl+C: the board's digits as one line of 81 characters, in create mode and while a game runs; nothing
    // while the board is hidden by a pause or shows no game.
    std::optional<std::string> BoardLine();
    // 新規: an empty board with nothing to undo; the unsaved edits are gone.
    void NewBoard();
    // The editor's board becomes a timed game: its digits are the givens. It plays like any other and can be
    // kept and resumed, but sets no best time. false when a game thread is still busy.
    bool PlayBoard();
    // The running game from its start: the player's digits and marks cleared, the clock from zero. `pump`
    // runs while the old run's thread ends, as with StopGame. Kept at once.
    bool RestartGame(const std::function<void()>& pump);

    ExitQuestion GetExitQuestion() const;

    // A hint shows until the next input: any action but the hint's own key, a click or a command.
    bool HasHint() const { return m_hint.has_value(); }
    // Escape: the hint goes, and nothing else changes.
    void DismissHint() { m_hint.reset(); }
    const std::optional<CHint>& GetHint() const { return m_hint; }
    // Whether the running game took a hint: it sets no best time.
    bool IsHelped() const { return m_game.IsHelped(); }

    // The settings' highlights, shown in the view while no hint shows: the cursor's row, column and block,
    // and the cells holding the cursor's digit.
    void SetHighlights(bool bUnits, bool bSameDigit);
    bool HasHighlights() const { return m_bShadeUnits || m_bSameDigit; }
    CBoardView GetView();
    bool IsPencilMode() const { return m_editor.IsPencilMode(); }
    std::uint16_t GetCursorMarks() const;
    const CBoardEditor& GetEditor() const { return m_editor; }

    // The running game as one value, its history included, and a game put back: it runs again from its
    // playing time, on its board with the player's digits, marks and history. RestoreGame refuses (false)
    // while a game thread is busy or when the value is out of range.
    CGameState TakeGame();
    bool RestoreGame(const CGameState& state);

    // Where the running game and the editor's unsaved board are kept while the program runs: the files
    // beside the records (OpenKeepers), or keepers of a test's; none by default.
    void OpenKeepers(std::chrono::milliseconds delay);
    void SetKeepers(CGameKeeper* pGame, CGameKeeper* pDraft);
    // Where finished and stopped games are appended (OpenKeepers opens the file beside the records).
    void SetHistoryWriter(CHistoryWriter* pHistory);
    // The games played, with every game appended so far; a broken file is set aside.
    CHistoryShown ReadHistory();
    // The history's write that failed, and a broken history file set aside, each told once.
    std::optional<CKeepFailure> TakeHistoryFailure();
    std::string TakeHistorySetAside();
    // The game left unfinished last time, and the editor's board: read, and offered by the window.
    CKeptFile ReadKeptGame() const;
    CKeptFile ReadDraft() const;
    bool HasKeptGame() const;
    // The running game's or the unsaved board's file that could not be written, once for each run of failed
    // writes; nothing when there is nothing new to tell.
    std::optional<CKeepFailure> TakeKeepFailure();
    // A kept file that cannot be used goes aside under a name beside it; answers that name, "" when it could
    // not be moved. Either way its keeper never removes nor replaces it.
    std::string SetKeptFileAside(const std::string& strPath) const;
    // Every half second: a long think still reaches the file now and then.
    void OnTick();
    // The window loses the focus or is minimised: what is kept is written now.
    void KeepNow();
    // The program ends: the running game and the unsaved board are in their files when this returns.
    void KeepForExit();
    // The player asked to leave: the running game and the unsaved board are written now, on this thread, and
    // what could not be written is answered (the game first), so that the player hears of it and may stay.
    // Both go on being kept either way.
    std::optional<CKeepFailure> KeepBeforeExit();
    // The running game's or the unsaved board's file is behind: its last write failed, or a write waits for
    // the disk for over a second past its time. The window shows a sign meanwhile.
    bool IsKeptFileBehind();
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
    // The one road of every change of the board: drops a pending examination, edits under the board lock,
    // runs the rule check, tells the game thread when a digit changed, sets the unsaved flag in create mode,
    // and keeps the game or the board. Refused while the game is paused. `edit` runs under the lock.
    enum class CommitRule { Usual, KeepNow, NoCheck };
    CActionResult Commit(const std::function<void()>& edit, Repaint repaint,
                         CommitRule rule = CommitRule::Usual);
    CActionResult EditCursorCell(Action action, int nDigit);
    CActionResult ShowHint();
    CActionResult ApplyHint();
    // A digit into a cell through the editor, the cursor moved there: what the hint does.
    CActionResult PlaceDigit(int nCell, int nDigit);
    // The player's marks of the cells empty on `board` (the board's grid), 0 elsewhere.
    std::array<std::uint16_t, 81> EmptyCellMarks(const solver::Grid& board) const;
    // The hint as cells of the view, or else the highlights.
    void ShadeHint(CBoardView& view) const;
    void ShadeHighlights(CBoardView& view) const;
    CBoard CopyBoard();
    // After a change: the game (in play and title mode) or the editor's board goes to its keeper.
    void KeepChange(bool bNow);
    void KeepGame(bool bNow);
    void KeepDraft(bool bNow);
    void FillState(CGameState& state);
    // The reverse of FillState: the cells, the cursor, the marks and the history of `state` on the board.
    void PutBoard(const CGameState& state);
    // The game thread found the board complete: on that thread, before any box.
    void OnCompleted(std::uint32_t dwJudgedMs);
    // A new game or one put back begins: not completed, and kept from now on (a dealt one once dealt).
    void BeginGame(bool bBoardReady);
    // The game ends in the history; the caller holds m_keepLock.
    void RecordGame(GameEnd end, std::uint32_t dwElapsedMs);

    CBoard& m_board;
    CBoard (&m_stageBank)[10];
    CGameThread& m_game;
    int& m_nMode;

    // The player's side of the board: marks, undo history and pencil-mark mode.
    CBoardEditor m_editor;
    // The game's pause: the clock stands and the board takes nothing but the resume.
    bool m_bPaused = false;
    // Create mode changed digits that no save or load has caught up with.
    bool m_bUnsavedEdits = false;
    // The board of the last game stays on show after its completion, until the next start or leaving play
    // mode.
    bool m_bGameShown = false;
    int m_nSeconds = 0;
    std::optional<CHint> m_hint;  // shown beside the board until the next input
    bool m_bShadeUnits = false;
    bool m_bSameDigit = false;
    int m_nGameStage = 0;
    int m_nGameLevel = 0;
    bool m_bGameShuffle = false;

    // Set by the game thread once per game: the board is complete, with the judged playing time.
    std::atomic<bool> m_bCompleted{false};
    std::atomic<std::uint32_t> m_dwJudgedMs{0};

    std::unique_ptr<CGameKeeper> m_pOwnGameKeeper;
    std::unique_ptr<CGameKeeper> m_pOwnDraftKeeper;
    std::unique_ptr<CHistoryWriter> m_pOwnHistory;
    CGameKeeper* m_pGameKeeper = nullptr;
    CGameKeeper* m_pDraftKeeper = nullptr;
    CHistoryWriter* m_pHistory = nullptr;
    // Guards the two below between the window's keeps and the game thread's completion, so that no keep of
    // the game comes after the completion has forgotten it.
    std::mutex m_keepLock;
    bool m_bKeepingGame = false;   // the game of this run is in the keeper's file
    bool m_bHistoryDue = false;    // the game of this run has yet to end in the history
    unsigned m_nReadyAtStart = 0;  // the game thread's ready count before a deal: kept only once it moved
    std::uint32_t m_dwKeptMs = 0;  // its playing time when it was last kept

    // The verdict being worked out off this thread, and the one that is ready.
    std::thread m_examiner;
    std::atomic<bool> m_bStopExamine{false};
    std::mutex m_examineLock;
    unsigned m_nExamination = 0;  // counts the examinations asked for and dropped; guarded by m_examineLock
    std::optional<CExamineResult> m_examined;
};
