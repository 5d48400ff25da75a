// What the tests of the game below the window start from: a mid-end on its board, a stage bank of one solved
// board, a game thread whose owner closes each box at once, a fake clock and calendar, and empty records.
#pragma once

#include <gtest/gtest.h>

#include <atomic>

#include "TestFiles.h"
#include "play/MidEnd.h"
#include "storage/RecordStore.h"
#include "support/FakeOwner.h"
#include "support/FakeTime.h"
#include "support/Waits.h"

class PlayFixture : public ::testing::Test {
protected:
    PlayFixture() : m_calendar(1'700'000'000) {
        m_solution = BoardFromText(kSolvedRows);
        for (CBoard& stage : m_stageBank) stage = m_solution;
        m_board.Reset();
        m_game.SetOwnerWnd(&m_owner);
        m_owner.SetAutoClose(true);
        g_records.SetDefaults();
    }
    ~PlayFixture() override {
        m_game.Shutdown();
        g_records.SetDefaults();
    }

    // Until the game runs and its deal is done.
    bool WaitForDeal() {
        std::atomic<bool> polled{false};
        if (!Eventually([&] { return m_play.IsRunning(); })) return false;
        m_game.PostTask([&] { polled = true; });  // runs at the first Poll, once the deal is done
        return Eventually([&] { return polled.load(); });
    }

    TempDir m_dir;
    FakeClock m_clock;
    FakeCalendar m_calendar;
    FakeOwner m_owner;
    CBoard m_solution;
    CBoard m_board;
    CBoard m_stageBank[10];
    CGameThread m_game;
    int m_nMode = kTitleMode;
    CMidEnd m_play{m_board, m_stageBank, m_game, m_nMode};
};
