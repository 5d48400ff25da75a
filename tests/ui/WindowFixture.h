// The main dialog on a temporary executable folder, with its boxes, file dialogs and modal dialogs answered
// by the test.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "TestFiles.h"
#include "platform/ModulePath.h"
#include "storage/RecordStore.h"
#include "support/FakeTime.h"
#include "support/Waits.h"
#include "ui/MainDlg.h"
#include "ui/Prompts.h"
#include "ui/Question.h"

// Serves the window's events until `condition` holds; false after the test deadline.
inline bool ServeUntil(const std::function<bool()>& condition) {
    return Eventually(condition, [] { QApplication::processEvents(QEventLoop::AllEvents, 5); });
}

class WindowTest : public ::testing::Test {
protected:
    WindowTest() : m_calendar(1'765'800'000) {
        std::filesystem::create_directory(m_dir.File("data"));
        for (int n = 1; n <= 10; ++n) {
            const std::string name = "/stage" + std::to_string(n) + ".ini";
            std::filesystem::copy_file(std::string(PELUMO_DATA_DIR) + name, m_dir.File("data") + name);
        }
        platform::SetExecutableDirectoryForTesting(m_dir.Path());
        g_records.SetDefaults();
        prompts::SetMessageHook([this](QWidget*, const std::string& text) { m_messages.push_back(text); });
        prompts::SetFileHook([this](QWidget*, bool bSave) -> std::optional<std::string> {
            m_fileDialogs.push_back(bSave);
            return m_nextFile;
        });
        prompts::SetQuestionHook([this](QWidget*, const std::string& text) {
            m_questions.push_back(text);
            return m_bAnswer;
        });
        m_dlg = std::make_unique<CMainDlg>();
        m_dlg->Create();
        m_dlg->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));
    }

    ~WindowTest() override {
        m_dlg.reset();
        prompts::SetMessageHook({});
        prompts::SetFileHook({});
        prompts::SetQuestionHook({});
        prompts::SetModalHook({});
        platform::SetExecutableDirectoryForTesting("");
        g_records.SetDefaults();
    }

    // From now on each modal dialog is shown without a loop of its own, `answer` acts on it as the user
    // would, and it must have closed by then; its title goes to m_modals.
    void AnswerModals(std::function<void(QDialog&)> answer) {
        prompts::SetModalHook([this, answer](CDialog& dialog) {
            m_modals.push_back(dialog.windowTitle());
            dialog.show();
            answer(dialog);
            EXPECT_FALSE(dialog.isVisible()) << "still open: " << dialog.windowTitle().toStdString();
            dialog.hide();
            return dialog.result() == QDialog::Accepted ? IDOK : IDCANCEL;
        });
    }

    QWidget* Item(int nID) { return m_dlg->GetDlgItem(nID); }
    // The right click's menu at `at` (window pixels): the texts of its items, separators left out; it is
    // closed again without choosing.
    QStringList ContextMenuItems(QPoint at) {
        QStringList items;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (!action->isSeparator()) items << action->text();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_dlg->mapToGlobal(at));
        QApplication::sendEvent(m_dlg.get(), &event);
        return items;
    }
    // Opens the right click's menu at `at` (window pixels) and chooses the enabled item named `name`.
    void ChooseFromMenuAt(const char* name, QPoint at) {
        bool found = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
            menu->close();
            found = action != nullptr && action->isEnabled();
            if (found) action->trigger();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_dlg->mapToGlobal(at));
        QApplication::sendEvent(m_dlg.get(), &event);
        EXPECT_TRUE(found) << name;
    }
    void Click(int nID) { QTest::mouseClick(Item(nID), Qt::LeftButton); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : m_dlg.get();
        QTest::keyClick(target, key, modifiers);
    }
    QString Text(int nID) { return static_cast<QLabel*>(Item(nID))->text(); }
    bool Checked(int nID) { return static_cast<QAbstractButton*>(Item(nID))->isChecked(); }

    // What the window shows, as painting and assistive technology read it.
    CBoardView View() { return m_dlg->m_midEnd.GetView(); }
    // The digit shown in a cell, 0 for none.
    int Shown(int x, int y) { return View().Cell(x, y).nDigit; }

    // Moves the cursor to (x, y) with arrow keys.
    void MoveTo(int x, int y) {
        while (View().nCursorX != x) Key(Qt::Key_Right);
        while (View().nCursorY != y) Key(Qt::Key_Down);
    }

    void EnterPlayAndStart(int stageButton = IDC_STAGE1, int levelButton = IDC_LEVEL1) {
        Click(IDC_TITLE_START);
        m_dlg->OnTimer(0);
        Click(stageButton);
        Click(levelButton);
        Click(IDC_GAME_START);
        ASSERT_TRUE(ServeUntil([this] { return m_dlg->m_game.IsRunning(); }));
        std::atomic<bool> dealt{false};
        m_dlg->m_game.PostTask([&] { dealt = true; });  // runs after the deal and the clock's start
        ASSERT_TRUE(ServeUntil([&] { return dealt.load(); }));
        m_dlg->OnTimer(0);
    }

    TempDir m_dir;
    FakeClock m_clock;
    FakeCalendar m_calendar;
    std::vector<std::string> m_messages;
    std::vector<bool> m_fileDialogs;
    std::optional<std::string> m_nextFile;
    std::vector<std::string> m_questions;
    bool m_bAnswer = false;
    std::vector<QString> m_modals;
    std::unique_ptr<CMainDlg> m_dlg;
};
