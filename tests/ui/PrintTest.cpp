// Puzzles on paper: what the current board and new deals put on it, and the PDF the print dialog writes
// from the context menu.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

#include "WindowFixture.h"
#include "game/BoardGrid.h"
#include "solver/Solver.h"
#include "storage/StageBank.h"
#include "ui/PrintDlg.h"
#include "ui/PrintPuzzles.h"

namespace {

// The solution is complete and keeps every digit of the puzzle.
void ExpectSolves(const SPaperPuzzle& paper) {
    // IsCompleteSolution takes a solver grid of bytes, so the paper's digits are copied cell by
    // cell before the check.
    solver::Grid solution{};
    for (int n = 0; n < 81; ++n) solution[n] = static_cast<std::uint8_t>(paper.solution[n]);
    EXPECT_TRUE(solver::IsCompleteSolution(solution)) << paper.caption.toStdString();
    // A full valid grid could still belong to another puzzle, so the cells marked as given must
    // also agree. Blank cells and the player's own digits are not compared.
    for (int n = 0; n < 81; ++n) {
        if (paper.given[n]) {
            EXPECT_EQ(paper.solution[n], paper.digits[n]) << n;
        }
    }
}

// Pages of a PDF file: its page objects.
int PdfPages(const std::string& path) {
    // A file that cannot be opened gives -1, which no expected page count equals, so a PDF that
    // was never written fails the comparison.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset the
    // search.
    const QString text = QString::fromLatin1(file.readAll());
    // The class [^s] keeps out the /Type /Pages node of the page tree, which would otherwise add
    // to the count.
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

class PrintTest : public WindowTest {};

TEST_F(PrintTest, CurrentPuzzleIsItsGivensOrAlsoThePlayersDigits) {
    // Both offsets count from zero: 3 picks the stage captioned ステージ 4, and 1 the level 簡単. The
    // same pair goes to PaperPuzzleOf below.
    EnterPlayAndStart(IDC_STAGE1 + 3, IDC_LEVEL1 + 1);
    // Cells are numbered row by row, x = n % 9 and y = n / 9, so n = 13 is column 4 of row 1.
    int blank = -1;
    for (int n = 0; n < 81 && blank < 0; ++n)
        if (m_dlg->m_board.GetDigit(n % 9, n / 9) == 0) blank = n;
    ASSERT_GE(blank, 0);
    MoveTo(blank % 9, blank / 9);
    // The key typed is the stage bank's digit for this cell.
    Key(static_cast<Qt::Key>(Qt::Key_0 + m_dlg->m_stageBank[3].GetDigit(blank % 9, blank / 9)));
    // The view is taken after the key press, so it already holds the player's digit.
    const CBoardView view = m_dlg->m_midEnd.GetView();

    const SPaperPuzzle givens = PaperPuzzleOf(view, false, 3, 1);
    const SPaperPuzzle all = PaperPuzzleOf(view, true, 3, 1);
    EXPECT_EQ(givens.digits[blank], 0);
    EXPECT_EQ(all.digits[blank], view.cells[blank].nDigit);
    EXPECT_FALSE(all.given[blank]);
    for (int n = 0; n < 81; ++n) {
        if (n != blank) {
            EXPECT_EQ(givens.digits[n], all.digits[n]) << n;
        }
    }
    ExpectSolves(givens);
    EXPECT_TRUE(givens.caption.startsWith(QStringLiteral("ステージ 4　レベル: 簡単　難易度: ")))
        << givens.caption.toStdString();
}

// New puzzles: as many as asked, from the stages in turn, each with its solution; one solution each when
// asked for, and the same seed deals the same sheet.
TEST_F(PrintTest, NewPuzzlesComeWithStageLevelGradeAndSolution) {
    CBoard bank[kStageCount];
    ASSERT_TRUE(LoadStageBank(bank).empty());
    const auto sheet = DealPaperPuzzles(bank, 12, 4, DealOptions{PuzzleKind::Unique, true}, 7);
    ASSERT_EQ(sheet.size(), 12u);
    for (size_t i = 0; i < sheet.size(); ++i) {
        SCOPED_TRACE(sheet[i].caption.toStdString());
        EXPECT_TRUE(sheet[i].caption.startsWith(QStringLiteral("%1.　ステージ ").arg(i + 1)));
        EXPECT_TRUE(sheet[i].caption.contains(QStringLiteral("レベル: 超むず　難易度: ")));
        EXPECT_FALSE(sheet[i].caption.contains(QStringLiteral("解が一つではない")));
        solver::Grid puzzle{};
        for (int n = 0; n < 81; ++n) puzzle[n] = static_cast<std::uint8_t>(sheet[i].digits[n]);
        EXPECT_EQ(solver::CountSolutions(puzzle), 1);
        ExpectSolves(sheet[i]);
    }
    EXPECT_NE(sheet[0].caption.mid(4, 8), sheet[1].caption.mid(4, 8));  // another stage
    const auto again = DealPaperPuzzles(bank, 12, 4, DealOptions{PuzzleKind::Unique, true}, 7);
    for (size_t i = 0; i < sheet.size(); ++i) EXPECT_EQ(again[i].digits, sheet[i].digits) << i;

    // Boards that were never loaded give an empty sheet.
    CBoard none[kStageCount];
    EXPECT_TRUE(DealPaperPuzzles(none, 3, 0, DealOptions{}, 1).empty());
}

// From the context menu to a PDF file: the dialog offers the board where it shows a puzzle, and writes its
// pages, the solutions on the last ones when asked.
TEST_F(PrintTest, ContextMenuPrintsToPdf) {
    struct Case {
        const char* name;
        int content;
        // A count of 0 leaves the dialog's spin box alone.
        int count;
        bool bSolutions;
        int pages;
    };
    const Case cases[] = {
        {"the board", CPrintDlg::kGivens, 0, false, 1},
        {"the board and its solution", CPrintDlg::kGivens, 0, true, 2},
        {"seven new", CPrintDlg::kNewPuzzles, 7, false, 2},
        {"thirteen new and their solutions", CPrintDlg::kNewPuzzles, 13, true, 5},
    };
    Click(IDC_TITLE_CREATE);
    // m_nextFile has to be set before the click on IDC_LOAD, which loads from it.
    m_nextFile = PELUMO_DATA_DIR "/stage2.ini";
    Click(IDC_LOAD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pdf = m_dir.File(std::string(c.name) + ".pdf");
        // The hook holds a reference to this round's pdf string, so each round installs its own
        // and the last one is removed after the loop.
        CPrintDlg::SetPdfNameHook([&] { return QString::fromStdString(pdf); });
        bool offered = false;
        // The timer is queued before the event is sent, because the open menu holds up sendEvent
        // and only its own event loop can run this step.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* print = menu->findChild<QAction*>(QStringLiteral("printAction"));
            ASSERT_NE(print, nullptr);
            // Queued before print->trigger() for the same reason: the modal dialog keeps trigger()
            // from returning until this step has closed it.
            QTimer::singleShot(0, [&] {
                ASSERT_TRUE(
                    ServeUntil([] { return qobject_cast<CPrintDlg*>(QApplication::activeModalWidget()); }));
                auto* dialog = qobject_cast<CPrintDlg*>(QApplication::activeModalWidget());
                auto* board = dialog->findChild<QRadioButton*>(QStringLiteral("content0"));
                offered = board->isEnabled();
                dialog->findChild<QRadioButton*>(QStringLiteral("content%1").arg(c.content))->click();
                if (c.count > 0) dialog->findChild<QSpinBox*>(QStringLiteral("count"))->setValue(c.count);
                dialog->findChild<QCheckBox*>(QStringLiteral("solutions"))->setChecked(c.bSolutions);
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pdfButton")),
                                  Qt::LeftButton);
                // A dialog left open would keep its modal loop running and the test would hang.
                if (dialog->isVisible()) dialog->reject();
            });
            menu->close();
            print->trigger();
        });
        const QPoint at(20, 20);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_dlg->mapToGlobal(at));
        QApplication::sendEvent(m_dlg.get(), &event);
        // This stays false too when an ASSERT above fails, since that leaves only the lambda and
        // not the test.
        EXPECT_TRUE(offered);
        EXPECT_EQ(PdfPages(pdf), c.pages);
        EXPECT_TRUE(m_messages.empty());
    }
    CPrintDlg::SetPdfNameHook({});
}

}  // namespace
