// The one window of the game: title, create and play modes over a 9 x 9 board, and the owner of the game
// thread.
#pragma once

#include <QTimer>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "board/Board.h"
#include "game/GameThread.h"
#include "platform/Wnd.h"
#include "ui/DcPainter.h"
#include "ui/Dialog.h"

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
    int m_nMode = kTitleMode;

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
    void done(int nResult) override;

    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Painting.
    void OnPaint();
    void UpdateRecordsText();
    void DrawBoard(CDC* pDC, const CBoard& board, bool bRunning);
    void DrawBlock(CDC* pDC, CRect rcBlock, const CBoard& board, bool bRunning, int bx, int by);
    void DrawCellFrame(CDC* pDC, CRect rcCell, bool bCursor, bool bConflict);
    void DrawCellDigit(CDC* pDC, CRect rcCell, const CBoard& board, bool bRunning, int bx, int by, int cx,
                       int cy);
    static int GetBoardCoord(int nBlock, int nCell) { return nBlock * CBlock::GetSize() + nCell; }

    // Keys.
    bool PreTranslateKey(QKeyEvent* event);
    bool OnEditKey(int nKey);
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

    QTimer m_timer0;
    QTimer m_timer1;
    std::mutex m_boxLock;
    std::deque<std::shared_ptr<CMessageRequest>> m_pendingBoxes;
};
