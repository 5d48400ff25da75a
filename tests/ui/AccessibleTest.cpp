// What a screen reader sees of the main dialog, through Qt's accessibility interfaces.
#include <QAccessible>
#include <QPushButton>

#include "WindowFixture.h"
#include "ui/Accessible.h"
#include "ui/NumberPad.h"

namespace {

// Reads the main dialog as a screen reader would, through its tree of accessible interfaces, while
// clicks and keys drive the dialog itself. The fixture installs a hook that adds each
// accessibility event to one global list; a test clears the list, acts, and then looks for an
// event on a given interface. Interfaces are compared by address, so a cell must answer with the
// same interface each time it is asked for. The wording of a cell is also checked without a
// window, from a view filled in by hand.
struct SeenEvent {
    QAccessible::Event type;
    QAccessibleInterface* iface;
};
// Global because the hook is a plain function with no object to write to; the fixture empties it
// for every test.
std::vector<SeenEvent> g_events;

// Copies the two values out, so the list does not depend on how long the event lives.
void RecordEvent(QAccessibleEvent* event) {
    g_events.push_back({event->type(), event->accessibleInterface()});
}

class AccessibleTest : public WindowTest {
protected:
    // The base class is built first, so the dialog is already there to be asked for its interface.
    AccessibleTest() {
        g_events.clear();
        SetAccessibilityEventHook(&RecordEvent);
        m_iface = QAccessible::queryAccessibleInterface(m_dlg.get());
    }
    // Runs before the base class is destroyed, so events sent during that are no longer recorded.
    ~AccessibleTest() override { SetAccessibilityEventHook({}); }

    // Looks at direct children only and answers the first match, or nullptr. A null name, the
    // default, matches any child of the role.
    QAccessibleInterface* ChildWith(QAccessible::Role role, const QString& name = QString()) {
        for (int i = 0; i < m_iface->childCount(); ++i) {
            QAccessibleInterface* child = m_iface->child(i);
            if (child->role() == role && (name.isNull() || child->text(QAccessible::Name) == name))
                return child;
        }
        return nullptr;
    }
    QAccessibleTableInterface* Table() {
        QAccessibleInterface* board = ChildWith(QAccessible::Table);
        return board != nullptr ? board->tableInterface() : nullptr;
    }
    bool Seen(QAccessible::Event type, QAccessibleInterface* iface) {
        for (const SeenEvent& event : g_events)
            if (event.type == type && event.iface == iface) return true;
        return false;
    }

    // Qt keeps and owns the interface; it is not deleted here.
    QAccessibleInterface* m_iface = nullptr;
};

TEST_F(AccessibleTest, StageAndLevelAreRadioGroups) {
    ASSERT_NE(m_iface, nullptr);
    EXPECT_EQ(m_iface->role(), QAccessible::Dialog);
    struct Group {
        const char* name;
        QStringList buttons;
        // The buttons of a group have consecutive ids, so firstId + 2 is the third.
        int firstId;
    };
    const Group groups[] = {
        {"Stage", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, IDC_STAGE1},
        {"Level", {"超簡単", "簡単", "普通", "むず", "超むず"}, IDC_LEVEL1},
    };
    Click(IDC_TITLE_START);  // play mode shows them
    for (const Group& g : groups) {
        QAccessibleInterface* group = ChildWith(QAccessible::Grouping, QString::fromUtf8(g.name));
        ASSERT_NE(group, nullptr) << g.name;
        ASSERT_EQ(group->childCount(), g.buttons.size());
        for (int i = 0; i < group->childCount(); ++i) {
            QAccessibleInterface* radio = group->child(i);
            EXPECT_EQ(radio->role(), QAccessible::RadioButton);
            EXPECT_EQ(radio->text(QAccessible::Name), g.buttons[i]);
            EXPECT_EQ(radio->state().checked, i == 0) << g.name << i;
            EXPECT_TRUE(radio->state().checkable);
            EXPECT_EQ(radio->parent()->object(), group->object());
            EXPECT_EQ(group->indexOfChild(radio), i);
        }
        // Pressed through the tree, the third button becomes the choice.
        group->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(group->child(2)->state().checked);
        EXPECT_FALSE(group->child(0)->state().checked);
        // Asks the widget itself, so the press must have reached the real button and not just the
        // tree's state.
        EXPECT_TRUE(Checked(g.firstId + 2));
    }
    // The stored choices count from 0, so 2 is the third button of each group.
    EXPECT_EQ(m_dlg->m_nStage, 2);
    EXPECT_EQ(m_dlg->m_nLevel, 2);
    // The radios are found only inside their groups.
    EXPECT_EQ(ChildWith(QAccessible::RadioButton), nullptr);
}

TEST_F(AccessibleTest, BoardIsATableOfCellsThatTellTheirDigitAndState) {
    QAccessibleTableInterface* table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 9);
    ASSERT_EQ(table->columnCount(), 9);
    QAccessibleInterface* board = ChildWith(QAccessible::Table);
    EXPECT_TRUE(board->state().invisible);  // title mode shows no board
    // The name gives row, then column, both counted from 1, and then the content; 空き means empty.
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("1行 1列 空き"));
    EXPECT_EQ(table->cellAt(8, 4)->text(QAccessible::Name), QStringLiteral("9行 5列 空き"));

    EnterPlayAndStart();
    EXPECT_FALSE(board->state().invisible);
    int given = 0;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            ASSERT_EQ(cell->role(), QAccessible::Cell);
            ASSERT_EQ(cell->parent(), board);
            // Children are numbered row by row: row 8, column 4 is child 76.
            EXPECT_EQ(board->indexOfChild(cell), row * 9 + column);
            // The board takes column then row, while cellAt takes row then column, so the
            // arguments swap places.
            const int digit = m_dlg->m_board.GetDigit(column, row);
            const QString name = cell->text(QAccessible::Name);
            const QString where = QStringLiteral("%1行 %2列 ").arg(row + 1).arg(column + 1);
            EXPECT_TRUE(name.startsWith(where + (digit ? QString::number(digit) : QStringLiteral("空き"))))
                << name.toStdString();
            // 固定 marks a given digit, and a cell that says so must also report itself as
            // read-only.
            if (name.contains(QStringLiteral("固定"))) {
                ++given;
                EXPECT_TRUE(cell->state().readOnly);
            }
            const QRect rect = cell->rect();
            // Goes from cell to rectangle and back, so both must use the same coordinates and no
            // cell may cover another's centre.
            EXPECT_EQ(board->childAt(rect.center().x(), rect.center().y()), cell);
        }
    }
    // The easiest level blanks ten drawn cells (a cell drawn twice is blanked once).
    EXPECT_GE(given, 71);
    // The first draw always hits a filled cell, so at least one is blank.
    EXPECT_LT(given, 81);
}

// Every digit on the screen is told: the editor's, and those of a completed board that stays on show.
TEST_F(AccessibleTest, CellsTellTheDigitsOfTheEditorAndOfACompletedBoard) {
    QAccessibleTableInterface* table = Table();
    ASSERT_NE(table, nullptr);
    Click(IDC_TITLE_CREATE);
    // MoveTo takes column then row: (4, 2) is cellAt(2, 4), told as row 3, column 5.
    MoveTo(4, 2);
    Key(Qt::Key_6);
    EXPECT_EQ(table->cellAt(2, 4)->text(QAccessible::Name), QStringLiteral("3行 5列 6"));
    Key(Qt::Key_Right);
    Key(Qt::Key_6);  // a repeat in its row
    EXPECT_EQ(table->cellAt(2, 5)->text(QAccessible::Name), QStringLiteral("3行 6列 6 重複"));
    Click(IDOK);

    EnterPlayAndStart();
    // The stage's complete board, which supplies the right digit for each blank.
    const CBoard solution = m_dlg->m_stageBank[0];
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (m_dlg->m_board.GetDigit(x, y) == 0) {
                MoveTo(x, y);
                // Qt numbers the digit keys in sequence, so Key_0 plus 7 is Key_7.
                Key(static_cast<Qt::Key>(Qt::Key_0 + solution.GetDigit(x, y)));
            }
    // The last right digit ends the game, and only after that is the board read again.
    ASSERT_TRUE(ServeUntil([&] { return !m_dlg->m_game.IsRunning(); }));
    // The text sought starts with 列 and a space, so the digit found is the cell's own and not its
    // row or column number.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_TRUE(table->cellAt(y, x)
                            ->text(QAccessible::Name)
                            .contains(QStringLiteral("列 %1").arg(solution.GetDigit(x, y))))
                << table->cellAt(y, x)->text(QAccessible::Name).toStdString();
}

TEST_F(AccessibleTest, CursorTakesTheFocusAndEditsRenameTheCell) {
    QAccessibleTableInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EnterPlayAndStart();
    QAccessibleInterface* board = ChildWith(QAccessible::Table);
    // The keyboard focus stays on the dialog as a whole; the cell under the cursor is presented as
    // the focused child.
    ASSERT_TRUE(m_dlg->hasFocus());
    EXPECT_EQ(board->focusChild(), table->cellAt(0, 0));
    EXPECT_TRUE(table->cellAt(0, 0)->state().focused);

    // Find an empty cell and go there: every step moves the focus with the cursor.
    int x = -1, y = -1;
    // The comma sets both in one statement, and x >= 0 then ends the loop: i = 13 gives x = 4, y =
    // 1.
    for (int i = 0; i < 81 && x < 0; ++i)
        if (m_dlg->m_board.GetDigit(i % 9, i / 9) == 0) x = i % 9, y = i / 9;
    ASSERT_GE(x, 0);
    g_events.clear();
    Key(Qt::Key_Right);
    EXPECT_TRUE(Seen(QAccessible::Focus, table->cellAt(0, 1)));
    EXPECT_FALSE(table->cellAt(0, 0)->state().focused);
    // The list is not cleared after Key_Right, so if the empty cell is the one just reached, that
    // earlier event still counts.
    MoveTo(x, y);
    QAccessibleInterface* cell = table->cellAt(y, x);
    EXPECT_TRUE(Seen(QAccessible::Focus, cell));
    EXPECT_EQ(board->focusChild(), cell);

    g_events.clear();
    Key(Qt::Key_7);
    EXPECT_TRUE(Seen(QAccessible::NameChanged, cell));
    EXPECT_TRUE(cell->text(QAccessible::Name).contains(QStringLiteral("列 7")))
        << cell->text(QAccessible::Name).toStdString();
    // Without clearing, the event of the first 7 would still be in the list and the check below
    // would fail.
    g_events.clear();
    Key(Qt::Key_7);  // the same digit again: nothing new to say
    EXPECT_FALSE(Seen(QAccessible::NameChanged, cell));
}

TEST_F(AccessibleTest, ElapsedTimeAndRecordsAreLabelled) {
    Click(IDC_TITLE_START);
    // Runs the timer's handler directly, so the time is shown without waiting for a tick.
    m_dlg->OnTimer(0);
    QAccessibleInterface* time = QAccessible::queryAccessibleInterface(Item(IDC_TIME));
    bool labelled = false;
    // A widget may have several relations of this kind; one label with the right text is enough.
    for (const auto& [label, relation] : time->relations(QAccessible::Label))
        labelled |= label->text(QAccessible::Name) == QStringLiteral("経過時間");
    EXPECT_TRUE(labelled);
    EXPECT_EQ(time->text(QAccessible::Name), QStringLiteral("0 秒"));
    QAccessibleInterface* records = QAccessible::queryAccessibleInterface(Item(IDC_RECORDS));
    // The records are not expected at once, so events are served until the last level's line
    // appears.
    ASSERT_TRUE(
        ServeUntil([&] { return records->text(QAccessible::Name).contains(QStringLiteral("Level5")); }));
    EXPECT_EQ(records->text(QAccessible::Description), QStringLiteral("ハイスコア"));
}

TEST(DescribeCell, SaysWhatTheViewShows) {
    CBoardView view;
    // The values are the digit, two flags and the marks. The index is row times 9 plus column,
    // here 76, while DescribeCell is called with column then row.
    view.cells[8 * 9 + 4] = CCellView{4, true, true, 0};  // column 4, row 8
    view.cells[0 * 9 + 8] = CCellView{0, false, false, 0x1FF};
    view.cells[3 * 9 + 3] = CCellView{7, false, false, 0};
    // Bit n - 1 stands for mark n: 0x92 is 1001 0010 in binary, with bits 1, 4 and 7 set, so marks
    // 2, 5 and 8.
    view.cells[2 * 9 + 4] = CCellView{0, false, false, 0x92};  // marks 2, 5 and 8
    EXPECT_EQ(DescribeCell(view, 4, 8), QStringLiteral("9行 5列 4 固定 重複"));
    EXPECT_EQ(DescribeCell(view, 8, 0), QStringLiteral("1行 9列 メモ 1 2 3 4 5 6 7 8 9"));
    // This cell was never filled in, so it shows that a default cell is told as empty.
    EXPECT_EQ(DescribeCell(view, 8, 8), QStringLiteral("9行 9列 空き"));
    EXPECT_EQ(DescribeCell(view, 3, 3), QStringLiteral("4行 4列 7"));
    EXPECT_EQ(DescribeCell(view, 4, 2), QStringLiteral("3行 5列 メモ 2 5 8"));
}

// The cells a screen reader reads are the painted ones: marks typed in pencil mode are said.
TEST_F(AccessibleTest, ACellWithMarksSaysThem) {
    Click(IDC_TITLE_CREATE);
    MoveTo(4, 2);
    Key(Qt::Key_N);
    // Typed out of order on purpose: the name lists marks in rising order, whatever order they
    // came in.
    for (Qt::Key key : {Qt::Key_8, Qt::Key_2, Qt::Key_5}) Key(key);
    // Lets pending events run before the name is read.
    QApplication::processEvents();
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Table()->cellAt(2, 4)->text(QAccessible::Name), QStringLiteral("3行 5列 メモ 2 5 8"));
}

// The pad's digits tell how many are left only while the pad shows: closed, they tell nothing.
TEST_F(AccessibleTest, ThePadsCountsAreToldOnlyWhileItShows) {
    Click(IDC_TITLE_CREATE);
    CNumberPad* pad = m_dlg->GetNumberPad();
    // Asks for the interface on every call, so each check reads the description as it is at that
    // moment.
    const auto told = [pad](int n) {
        return QAccessible::queryAccessibleInterface(pad->GetButton(n))->text(QAccessible::Description);
    };
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(told(n), QString()) << n;
    const CRect cell = m_dlg->GetCellRect(0, 0);
    // Double-clicks five pixels inside the cell's corner, clear of its edge, to open the pad.
    QTest::mouseDClick(m_dlg.get(), Qt::LeftButton, {}, QPoint(cell.left + 5, cell.top + 5));
    ASSERT_TRUE(pad->isVisible());
    // The new board is still empty, so all nine of each digit are left.
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(told(n), QStringLiteral("残り9個")) << n;
    Key(Qt::Key_Escape);
    ASSERT_FALSE(pad->isVisible());
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(told(n), QString()) << n;
}

}  // namespace

namespace {

// A hint's sentence is the board's description, told when it comes and when it goes.
TEST_F(AccessibleTest, TheHintIsTheBoardsDescription) {
    EnterPlayAndStart();
    QAccessibleInterface* board = ChildWith(QAccessible::Table);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->text(QAccessible::Description).isEmpty());
    // Cleared just before the key, so a change of description found later can only come from the
    // hint.
    g_events.clear();
    Key(Qt::Key_H);
    QApplication::processEvents();
    EXPECT_TRUE(board->text(QAccessible::Description).startsWith(QStringLiteral("【")));
    EXPECT_TRUE(Seen(QAccessible::DescriptionChanged, board));
    // Moving the cursor takes the hint away, and the description must empty with it.
    Key(Qt::Key_Left);
    QApplication::processEvents();
    EXPECT_TRUE(board->text(QAccessible::Description).isEmpty());
}

}  // namespace
