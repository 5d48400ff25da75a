// The one window of the game: title, create and play modes over a 9 x 9 board, and the owner of the game
// thread.
#pragma once

#include <QTimer>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "board/Board.h"
#include "board/BoardEditor.h"
#include "game/GameThread.h"
#include "platform/Wnd.h"
#include "storage/DealOptions.h"
#include "ui/DcPainter.h"
#include "ui/Dialog.h"

class CNumberPad;
class CHelpDlg;

class CMainDlg : public CDialog, public CWnd {
    Q_OBJECT
public:
    enum Mode { kTitleMode = 0, kCreateMode = 1, kPlayMode = 3 };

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
    // The board in template pixels, where it is painted; the window shows it at the dialog's scale.
    CRect GetBoardRect() const;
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

    // The player's side of m_board: pencil marks, undo history, pencil-mark mode and pause. Used on this
    // thread only; the board itself changes under the board lock.
    CBoardEditor m_editor;
    // Create mode changed digits that no save or load has caught up with.
    bool m_bUnsavedEdits = false;

    // The cell under a point of the window, false when the point lies on no cell.
    bool GetCellAt(QPoint pt, int& x, int& y) const;
    // A cell in window pixels, where it shows.
    CRect GetCellRect(int x, int y) const;
    // Where the pencil-mark sign is drawn, beside the board.
    CRect GetPencilSignRect() const;
    CNumberPad* GetNumberPad() const { return m_pPad; }
    CHelpDlg* GetHelp() const { return m_pHelp; }
    void ShowHelp();
    void SetPaused(bool bPaused);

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

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool bSaveAndValidate) override;
    void OnOK() override;
    // Asks first while a game runs or create mode holds unsaved edits.
    void OnCancel() override;
    void done(int nResult) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Painting.
    void OnPaint();
    void UpdateRecordsText();
    // What a paint shows of the board.
    struct CBoardView {
        bool bDigits = false;
        bool bMarks = false;
        bool bPaused = false;
    };
    CBoardView GetBoardView(const CBoard& board);
    void DrawBoard(CDC* pDC, const CBoard& board, const CBoardView& view);
    void DrawBlock(CDC* pDC, CRect rcBlock, const CBoard& board, const CBoardView& view, int bx, int by);
    void DrawCellFrame(CDC* pDC, CRect rcCell, bool bCursor, bool bConflict);
    void DrawCellDigit(CDC* pDC, CRect rcCell, const CBoard& board, const CBoardView& view, int bx, int by,
                       int cx, int cy);
    void DrawCellMarks(CDC* pDC, CRect rcCell, unsigned wMarks);
    void DrawPencilSign(CDC* pDC);
    static int GetBoardCoord(int nBlock, int nCell) { return nBlock * CBlock::GetSize() + nCell; }

    // Keys.
    bool PreTranslateKey(QKeyEvent* event);
    bool OnEditKey(int nKey);
    // The digit 1..9 of a key of the main keyboard's top row, found by the physical key; 0 for other keys.
    static int GetDigitKey(const QKeyEvent* event);
    enum class CellEdit { Digit, Cycle, Clear };
    // A digit key, Space or Delete on the cursor cell, from the keyboard or the number pad.
    void EditCursorCell(CellEdit edit, int nDigit);
    void OnUndo(bool bRedo);
    void TogglePencilMode();
    // Keys and clicks reach the board: create mode, or play mode while a game runs and is not paused.
    bool BoardTakesInput() const;

    // Mouse and number pad.
    void OnBoardClick(QPoint pt, bool bDouble);
    void OpenNumberPad();
    void CloseNumberPad();
    void OnPadChoice(int nDigit);

    // Alt+letter shortcuts of the buttons, and the exit question.
    void InstallShortcuts();
    bool ConfirmExit();
    int GetCursorBlockX() const { return m_board.m_nCursorX / 3; }
    int GetCursorBlockY() const { return m_board.m_nCursorY / 3; }
    int GetCursorCellX() const { return m_board.m_nCursorX % 3; }
    int GetCursorCellY() const { return m_board.m_nCursorY % 3; }
    CBlock* GetCursorBlock() { return m_board.GetBlock(GetCursorBlockX(), GetCursorBlockY()); }

    // The game thread's message boxes, shown on this thread.
    void ShowPendingBoxes();
    // Ends the game thread, leaving its records in g_records.
    void EndGameThread();

    void InvalidateBoard(bool bErase);
    // m_board with its cursor, taken under the board lock that the game thread shares.
    CBoard CopyBoard();
    void SetMode(int nMode);

    // The board of the last game stays visible after its completion, until the next Start or leaving play
    // mode.
    bool m_bGameShown = false;
    QRect m_rcPaint;  // the area that the paint in progress renews
    bool m_bConfirmedClose = false;
    CNumberPad* m_pPad = nullptr;
    CHelpDlg* m_pHelp = nullptr;

    QTimer m_timer0;
    QTimer m_timer1;
    std::mutex m_boxLock;
    std::deque<std::shared_ptr<CMessageRequest>> m_pendingBoxes;
};
