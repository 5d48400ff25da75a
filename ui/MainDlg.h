// The one window of the game: title, create and play modes over a 9 x 9 board, and the owner of the game
// thread. It maps keys, clicks and buttons to the mid-end's actions and paints the mid-end's view.
#pragma once

#include <QTimer>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "game/GameThread.h"
#include "platform/FileError.h"
#include "platform/Wnd.h"
#include "play/MidEnd.h"
#include "play/PlayerFiles.h"
#include "ui/BoardGeometry.h"
#include "ui/BoardLines.h"
#include "ui/DcPainter.h"
#include "ui/Dialog.h"
#include "ui/Theme.h"
#include "ui/Translations.h"

class CNumberPad;
class CHelpDlg;
class QLabel;

class CMainDlg : public CDialog, public CWnd {
    Q_OBJECT
public:
    enum Mode { kTitleMode = ::kTitleMode, kCreateMode = ::kCreateMode, kPlayMode = ::kPlayMode };

    explicit CMainDlg(QWidget* pParent = nullptr);
    ~CMainDlg() override;

    // CWnd, for the game thread: both are safe from any thread and never block.
    void InvalidateRect(bool bErase) override;
    void ShowMessageBox(std::shared_ptr<CMessageRequest> request) override;

    // Timers 0 (every 500 ms) and 1 (every 1000 ms).
    void OnTimer(unsigned nIDEvent);
    void UpdateControls();
    void ShowElapsedTime();
    void LoadStageBank();
    bool CheckRules();
    void OnSysCommand(unsigned nID);

    // The window's members, as the game and the tests see them.
    int m_nLevel = -1;
    std::string m_strRecords;
    int m_nStage = -1;
    CBoard m_board;
    CBoard m_stageBank[10];
    CBoard m_spareBank[10];
    CGameThread m_game;
    DealOptions m_dealOptions;  // from "Setting.ini"; the settings dialog changes and saves them
    int m_nMode = kTitleMode;
    // The game itself, on the members above.
    CMidEnd m_midEnd{m_board, m_stageBank, m_game, m_nMode};

    // Where the board, its cells and their marks lie in template pixels, as painted.
    CBoardGeometry GetGeometry() const;
    // The board's lines and pencil marks in window pixels, at the window's scale.
    CBoardLines GetLines() const;
    // The board in template pixels.
    CRect GetBoardRect() const { return GetGeometry().Board(); }
    // A cell in window pixels, where it shows at the window's scale.
    CRect GetCellRect(int x, int y) const;
    // The cell under a point of the window, false when the point lies on no cell.
    bool GetCellAt(QPoint pt, int& x, int& y) const;
    // Where the pencil-mark sign is drawn, beside the board.
    CRect GetPencilSignRect() const;
    // Where a hint's sentence is drawn, below the sign.
    CRect GetHintRect() const;
    CNumberPad* GetNumberPad() const { return m_pPad; }
    CHelpDlg* GetHelp() const { return m_pHelp; }
    // The sign that the kept game is behind its file; shown only then.
    QLabel* GetKeptSign() const { return m_pKeptSign; }
    void ShowHelp();
    void SetPaused(bool bPaused);
    // The colours the board is painted in now, as the theme of 設定 (and the desktop, when it follows it)
    // says.
    const CBoardColours& Colours() const { return *m_pColours; }
    // The theme of m_dealOptions put on (MainDlgLook.cpp): the board's colours, the title picture's and, for
    // a dark board on a light desktop, the window's palette; at once, whenever the choice or the desktop's
    // palette changes.
    void ApplyTheme();
    // The game kept from an earlier run: offered at start (with a question) and by the context menu
    // (without), refused with a message and set aside when it is broken or its stage changed.
    void OfferSavedGame(bool bAsk);
    // The options of 設定 when the last save of them failed: the save at exit tries again.
    std::optional<DealOptions> GetUnsavedOptions() const {
        return m_bOptionsUnsaved ? std::optional<DealOptions>(m_dealOptions) : std::nullopt;
    }

public slots:
    void OnSave();
    void OnLoad();
    void OnCheck();
    void OnGameStart();
    void OnGameStop();
    void OnRadioClicked();
    void OnTitleStart();
    void OnTitleCreate();
    void OnTitleExit();
    void OnTitleSettings();
    // Create mode, the context menu's 解を調べる and the key K.
    void OnExamine();
    void OnPrint();  // MainDlgPrint.cpp
    // The verdict of 解を調べる is ready.
    void OnExamined();
    // Create mode: 新規 (an empty board) and この盤面で遊ぶ (the board as a timed game); play mode: 最初から.
    void OnNewBoard();
    void OnPlayBoard();
    void OnRestartGame();
    // Create mode: Ctrl+V takes a puzzle from the clipboard. Ctrl+C puts the board there as one line, in
    // create mode and while a game runs; false where there is no board on show to copy.
    void OnPaste();
    bool OnCopy();
    // 成績: the games played, by level and kind, with a picture of their times.
    void OnHistory();
    // 設定's 言語: speaks the language of m_dealOptions, and shows every text on show in it.
    void ApplyLanguage();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool bSaveAndValidate) override;
    void OnOK() override;
    // Asks first while a game runs or create mode holds unsaved edits.
    void OnCancel() override;
    void done(int nResult) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowVerdict(const CExamineResult& result);
    // この盤面で遊ぶ waits for the verdict on the board before the game starts.
    bool m_bPlayAfterVerdict = false;

    const CBoardColours* m_pColours = &LightColours();
    bool m_bOwnPalette = false;
    bool m_bApplyingTheme = false;
    // The size and place kept from the last run, within the screens, and keeping them when the window closes.
    void RestorePlace();
    void KeepPlace();
    QRect m_rcOpened;  // where the window first showed, to tell whether the player moved it  // the window
                       // wears the dark palette of its own

    // Painting.
    void OnPaint();
    void UpdateRecordsText();
    void DrawBoard(CDC* pDC, const CBoardView& view);
    // One block's cells: shade, frame and digit or marks, each where the view says.
    void DrawBlock(CDC* pDC, CRect rcBlock, int bx, int by, const CBoardView& view);
    // The board's column (row) of cell nCell of block column (row) nBlock.
    static int GetBoardCoord(int nBlock, int nCell) { return nBlock * CBlock::GetSize() + nCell; }
    // The cell's frame on its lines in window pixels: the cursor's, a repeat's, or the plain one.
    void DrawCellFrame(CDC* pDC, const CBoardLines& lines, int x, int y, bool bCursor, bool bConflict);
    void DrawCellDigit(CDC* pDC, const CBoardLines& lines, int x, int y, const CCellView& cell,
                       COLORREF crBack);
    // The view's highlights: the cursor's row, column and block, and the cells holding the cursor's digit,
    // tinted behind their frames and digits.
    void DrawHighlights(CDC* pDC, const CBoardLines& lines, const CBoardView& view);
    // Fills a rectangle of window pixels, where it meets the area being repainted.
    void FillShown(CDC* pDC, const CRect& rcShown, COLORREF cr);
    // The hint's chain over the cells: a line between each link's two candidates, solid when strong.
    void DrawChain(CDC* pDC, const CBoardGeometry& geometry, const CBoardView& view);
    void DrawPencilSign(CDC* pDC, bool bOn);
    void DrawHint(CDC* pDC, const std::string& strText);

    // Keys.
    // Every key press of the window, before the focused control sees it (the event filter hands it here):
    // true when it was handled and goes no further.
    bool PreTranslateMessage(QKeyEvent* event);
    // The digit 1..9 of a key of the main keyboard's top row, found by the physical key; 0 for other keys.
    static int GetDigitKey(const QKeyEvent* event);
    // An action of the mid-end, from a key, the number pad or a click, and what it repaints.
    void PerformAction(Action action, int nDigit = 0);

    // Mouse and number pad.
    void OnBoardClick(QPoint pt, bool bDouble);
    // A point of the window lies on a rectangle of template pixels, where it shows at the window's scale.
    bool IsOnTemplateRect(QPoint pt, const CRect& rc) const;
    void OpenNumberPad();
    void CloseNumberPad();
    void OnPadChoice(int nDigit);

    // Alt+letter shortcuts of the buttons, and the exit question.
    void InstallShortcuts();
    bool ConfirmExit();

    // The game thread's message boxes, shown on this thread.
    void ShowPendingBoxes();
    // Ends the game thread, leaving its records in g_records.
    void EndGameThread();

    void InvalidateBoard(bool bErase);
    void SetMode(int nMode);
    // Writes m_dealOptions without waiting for another copy's lock; a failure is told, and the options stay
    // unsaved for the next change and for exit.
    void SaveOptions();
    bool m_bOptionsUnsaved = false;
    std::string m_strShownLanguage = CurrentLanguage();  // the language of the window's texts

    // The stage files that could not be used when play mode was entered, and why (Missing, or the reason
    // they were refused): 始める on such a stage says so again and starts nothing.
    std::vector<std::pair<std::string, platform::FileError>> m_unusableStages;
    // The box that names a stage file that cannot be used, as play mode and 始める show it.
    static std::string StageFailureText(const std::string& strPath, platform::FileError nError);

    QRect m_rcPaint;  // the area that the paint in progress renews
    bool m_bConfirmedClose = false;
    CNumberPad* m_pPad = nullptr;
    CHelpDlg* m_pHelp = nullptr;
    bool m_bHelpPaused = false;  // the open help paused the game, and resumes it when it closes

    // Stops the clock of a running game while a dialog or a question is open over it, as the help does; the
    // clock goes on when it closes, and a game paused before (or minimised meanwhile) stays paused.
    class CClockHold {
    public:
        explicit CClockHold(CMainDlg& dlg);
        ~CClockHold();
        CClockHold(const CClockHold&) = delete;
        CClockHold& operator=(const CClockHold&) = delete;

    private:
        CMainDlg& m_dlg;
        bool m_bHeld = false;
    };
    // The running game holds digits or pencil marks that the player (or a hint) put in.
    bool HoldsPlayersWork();
    // Escape's first use: the hint goes, and the board stays as it is.
    void DismissHint();

    // Create mode: the board kept from an earlier visit is offered back.
    void OfferDraft();
    // A kept game or board that could not be written, told once for each run of failures; so are a history
    // that could not be written and a broken one set aside.
    void TellKeepFailure();
    // The player asked to leave: a game or board that cannot be kept now is said, and the player may stay
    // (false). Stands in front of the exit question it replaces.
    bool ConfirmUnkeptExit(bool& bAsked);
    // The sign shown while the kept game is behind its file, in a corner that holds nothing else.
    QLabel* m_pKeptSign = nullptr;
    void CreateKeptSign();
    void UpdateKeptSign();
    void PlaceKeptSign();
    // A kept file that cannot be used goes aside, and the player is told what it was, why, and where it went.
    void RefuseKeptFile(const std::string& strPath, const std::string& strWhat, const std::string& strWhy);

    QTimer m_timer0;
    QTimer m_timer1;
    std::mutex m_boxLock;
    std::deque<std::shared_ptr<CMessageRequest>> m_pendingBoxes;
};
