// Puzzles in and out through the clipboard (Ctrl+V in create mode, Ctrl+C wherever a board is on show, and
// their menu items), and 成績: the games played as a table and a picture, from a fixture file.
#include <QClipboard>
#include <QTableWidget>
#include <filesystem>

#include "WindowFixture.h"
#include "res/WindowWords.h"
#include "ui/HistoryDlg.h"
#include "ui/HistoryPlot.h"

namespace {

const std::string kLine = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

class ExchangeTest : public WindowTest {
protected:
    void SetClipboard(const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
    std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
    std::string BoardLine() {
        std::string line;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) line += Shown(x, y) == 0 ? '.' : static_cast<char>('0' + Shown(x, y));
        return line;
    }
    // Opens the right click's menu over the board and chooses the item named `name`.
    void ChooseFromMenu(const char* name) {
        ChooseFromMenuAt(name, QPoint(m_dlg->width() / 2, m_dlg->height() / 2));
    }
    // Opens 成績 (the menu's item calls this) and lets `look` see the dialog before it closes.
    void LookAtHistory(const std::function<void(CHistoryDlg&)>& look) {
        bool bSeen = false;
        QTimer::singleShot(0, [&] {
            ServeUntil([] { return qobject_cast<CHistoryDlg*>(QApplication::activeModalWidget()); });
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<CHistoryDlg*>(modal)) {
                look(*dialog);
                bSeen = true;
            }
            if (modal != nullptr) modal->close();  // whatever it is, the test goes on
        });
        m_dlg->OnHistory();
        EXPECT_TRUE(bSeen);
    }
    static QString CellText(CHistoryDlg& dialog, int row, int column) {
        return dialog.GetTable()->item(row, column)->text();
    }
};

TEST_F(ExchangeTest, CtrlVPastesInCreateModeAsOneStepAndRefusesWhatIsNoPuzzle) {
    Click(IDC_TITLE_CREATE);
    MoveTo(0, 0);
    Key(Qt::Key_4);
    const std::string before = BoardLine();
    std::string repeated = kLine;
    repeated[1] = '5';
    for (const auto& [text, message] :
         {std::pair{std::string("https://example.org/"), words::kPasteNoPuzzle},
          std::pair{kLine.substr(0, 80), words::kPasteNoPuzzle}, std::pair{repeated, words::kPasteRepeats}}) {
        SetClipboard(text);
        m_messages.clear();
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m_messages, std::vector<std::string>{message.source}) << text;
        EXPECT_EQ(BoardLine(), before) << text;
    }
    SetClipboard(kLine);
    m_messages.clear();
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(BoardLine(), kLine);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(BoardLine(), before);
    // The menu's item does what the key does.
    ChooseFromMenu("pasteAction");
    EXPECT_EQ(BoardLine(), kLine);
}

TEST_F(ExchangeTest, CtrlCCopiesTheBoardWhereItShowsAndTheMenuNamesBothKeys) {
    Click(IDC_TITLE_CREATE);
    MoveTo(2, 0);
    Key(Qt::Key_7);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), std::string(2, '.').append("7").append(78, '.'));
    const QStringList create = ContextMenuItems(QPoint(10, 10));
    EXPECT_TRUE(create.contains(QTr(words::kMenuPaste) + QStringLiteral("\tCtrl+V")));
    EXPECT_TRUE(create.contains(QTr(words::kMenuCopy) + QStringLiteral("\tCtrl+C")));

    Click(IDOK);
    EnterPlayAndStart();
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), BoardLine());
    EXPECT_NE(Clipboard().find('.'), std::string::npos);
    QStringList play = ContextMenuItems(QPoint(10, 10));
    EXPECT_FALSE(play.contains(QTr(words::kMenuPaste) + QStringLiteral("\tCtrl+V")));
    EXPECT_TRUE(play.contains(QTr(words::kMenuCopy) + QStringLiteral("\tCtrl+C")));
    SetClipboard(kLine);
    Key(Qt::Key_V, Qt::ControlModifier);  // no paste over a game
    EXPECT_NE(BoardLine(), kLine);

    // Paused, the board is hidden: nothing to copy, and the menu offers nothing.
    SetClipboard("kept");
    Key(Qt::Key_P);
    ASSERT_TRUE(m_dlg->m_midEnd.IsPaused());
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "kept");
    play = ContextMenuItems(QPoint(10, 10));
    EXPECT_FALSE(play.contains(QTr(words::kMenuCopy) + QStringLiteral("\tCtrl+C")));
    EXPECT_TRUE(play.contains(QTr(words::kMenuHistory)));
}

// The fixture's figures as the table shows them; the picture opens on the row of the last game played, marks
// its best game, and follows the chosen row.
TEST_F(ExchangeTest, TheHistoryDialogShowsTheFixturesFiguresAndPicture) {
    std::filesystem::copy_file(PELUMO_TEST_DATA_DIR "/history.txt", m_dir.File("History.txt"));
    LookAtHistory([&](CHistoryDlg& dialog) {
        const int classic1 = CHistoryDlg::RowOf(0, 0), unique3 = CHistoryDlg::RowOf(1, 2);
        const QStringList expected[] = {
            {"いつもの問題", "超簡単", "6", "5", "200 秒", "262.5 秒", "275 秒"},
            {"解が一つの問題", "普通", "3", "2", "480 秒", "540 秒", "480 秒"},
            {"いつもの問題", "超むず", "1", "0", "-", "-", "-"},
        };
        int n = 0;
        for (const int row : {classic1, unique3, CHistoryDlg::RowOf(0, 4)}) {
            QStringList shown;
            for (int column = 0; column < 7; ++column) shown << CellText(dialog, row, column);
            EXPECT_EQ(shown, expected[n++]) << row;
        }
        EXPECT_EQ(dialog.GetTable()->currentRow(), classic1);
        CHistoryPlot* plot = dialog.GetPlot();
        EXPECT_EQ(plot->GetTimes(), (std::vector<int>{300, 250, 200, 275}));
        EXPECT_EQ(plot->GetBestIndex(), 2);
        // The best game's dot is red, the others are the line's blue.
        const QImage image = plot->grab().toImage();
        const QColor best = image.pixelColor(plot->DotAt(2).toPoint());
        const QColor other = image.pixelColor(plot->DotAt(0).toPoint());
        EXPECT_GT(best.red(), 180) << best.name().toStdString();
        EXPECT_LT(best.blue(), 80) << best.name().toStdString();
        EXPECT_GT(other.blue(), 120) << other.name().toStdString();
        EXPECT_LT(other.red(), 80) << other.name().toStdString();
        // A later game is drawn further right; a slower one higher up.
        EXPECT_GT(plot->DotAt(1).x(), plot->DotAt(0).x());
        EXPECT_LT(plot->DotAt(0).y(), plot->DotAt(1).y());

        dialog.GetTable()->setCurrentCell(unique3, 0);
        EXPECT_EQ(plot->GetTimes(), (std::vector<int>{600, 480}));
        EXPECT_EQ(plot->GetBestIndex(), 1);
    });
}

// A game stopped in the window is in the table at once; a broken file is set aside, said, and never deleted.
TEST_F(ExchangeTest, AStoppedGameShowsInTheHistoryAndABrokenFileIsSetAside) {
    WriteText(m_dir.File("History.txt"), "not a history\n");
    m_messages.clear();
    LookAtHistory([&](CHistoryDlg& dialog) { EXPECT_EQ(CellText(dialog, 0, 2), QStringLiteral("0")); });
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find(words::kHistoryBroken.source), std::string::npos);
    EXPECT_NE(m_messages[0].find(m_dir.File("History.txt.refused")), std::string::npos);
    EXPECT_EQ(ReadText(m_dir.File("History.txt.refused")), "not a history\n");

    EnterPlayAndStart(IDC_STAGE1 + 2, IDC_LEVEL1 + 1);
    Click(IDC_GAME_STOP);
    ASSERT_FALSE(m_dlg->m_midEnd.IsRunning());
    LookAtHistory([&](CHistoryDlg& dialog) {
        const int row = CHistoryDlg::RowOf(0, 1);
        EXPECT_EQ(dialog.GetTable()->currentRow(), row);
        EXPECT_EQ(CellText(dialog, row, 2), QStringLiteral("1"));
        EXPECT_EQ(CellText(dialog, row, 3), QStringLiteral("0"));
    });
}

}  // namespace
