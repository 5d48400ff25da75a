// Draws the game into PNG files offscreen: title mode, play mode in the middle of a game, a game with pencil
// marks and the number pad open, two hints, the dark board and title, a chain and a uniqueness step in create
// mode, and the icon; with --pdf, a printed sheet of new puzzles with their solutions, as the print dialog
// makes it; with --history, 成績 over a few weeks of made-up games; with --sizes, a game with pencil marks at
// several sizes of the window down to the least, to judge what stays legible. With --lang CODE the window
// speaks that language (en), and the title at the least size, 設定 and the help are drawn too.
// Usage: pelumo_screenshot OUTPUT_DIR [--icons | --pdf | --history | --sizes | --lang CODE]
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include "platform/Clock.h"
#include "solver/Grid.h"
#include "storage/GameHistory.h"
#include "storage/SavedGame.h"
#include "ui/HelpDlg.h"
#include "ui/HistoryDlg.h"
#include "ui/MainDlg.h"
#include "ui/PrintDlg.h"
#include "ui/Prompts.h"
#include "ui/Question.h"
#include "ui/Resources.h"
#include "ui/SettingsDlg.h"
#include "ui/Translations.h"

namespace {

std::time_t FixedSecond() {
    return 1'765'800'000;
}
std::int32_t FixedClock() {
    return 0;
}

// Thirty games of 普通 over four weeks that get quicker, with a stop and a hint now and then, and a few at
// other levels: the same every time.
std::vector<SHistoryEntry> MadeUpHistory() {
    std::vector<SHistoryEntry> games;
    unsigned seed = 20261217;
    for (int n = 0; n < 36; ++n) {
        seed = seed * 1103515245u + 12345u;
        SHistoryEntry game;
        game.strWhen = HistoryTime(FixedSecond() + n * 67'000);
        game.nStage = 1 + n % 10;
        game.nLevel = n % 6 == 3 ? 1 : 2;
        game.nSeconds = 900 - n * 14 + static_cast<int>(seed >> 16) % 160;
        game.bHelped = n % 11 == 4;
        game.end = n % 9 == 7 ? GameEnd::Stopped : GameEnd::Finished;
        games.push_back(game);
    }
    return games;
}

// The language of the pictures; "" for Japanese.
std::string g_language;

// The window as the player opens it, in the language of the pictures.
void Open(CMainDlg& dialog) {
    dialog.Create();
    dialog.m_dealOptions.strLanguage = g_language;
    dialog.ApplyLanguage();
    dialog.OnTimer(0);
}

void Save(QWidget& dialog, const QString& path) {
    QApplication::processEvents();
    dialog.grab().save(path);
}

QPoint CellCentre(CMainDlg& dialog, int x, int y) {
    const CRect rc = dialog.GetCellRect(x, y);
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

// The digits that the row, column and block of (x, y) still lack: what a careful player pencils in.
std::vector<int> Candidates(const CBoard& board, int x, int y) {
    std::vector<int> digits;
    for (int d = 1; d <= 9; ++d) {
        bool bFree = true;
        for (int i = 0; i < 9 && bFree; ++i) {
            bFree = board.GetDigit(i, y) != d && board.GetDigit(x, i) != d &&
                    board.GetDigit(x / 3 * 3 + i % 3, y / 3 * 3 + i / 3) != d;
        }
        if (bFree) digits.push_back(d);
    }
    return digits;
}

// A game with pencil marks in the blank cells of the upper half, typed in pencil-mark mode, and the number
// pad opened by two clicks on a marked cell.
void MarkAndOpenPad(CMainDlg& dialog) {
    QTest::keyClick(&dialog, Qt::Key_N);
    int padX = -1, padY = -1;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (dialog.m_board.GetDigit(x, y) != 0) continue;
            QTest::mouseClick(&dialog, Qt::LeftButton, {}, CellCentre(dialog, x, y));
            for (int d : Candidates(dialog.m_board, x, y))
                QTest::keyClick(&dialog, static_cast<Qt::Key>(Qt::Key_0 + d));
            if (x < 4) padX = x, padY = y;  // the pad opens to the right, over the board
        }
    }
    if (padX < 0) return;
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, CellCentre(dialog, padX, padY));
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, CellCentre(dialog, padX, padY));
}

void RunGame(const QString& out);
void DrawSizes(const QString& out);

// A puzzle typed in create mode, and the hints carried out until the first step of the technique shows.
void DrawHintOf(const char* puzzle, solver::Technique technique, const QString& path) {
    CMainDlg dialog;
    Open(dialog);
    static_cast<QAbstractButton*>(dialog.GetDlgItem(IDC_TITLE_CREATE))->click();
    solver::Grid grid{};
    if (!solver::ParseGrid(puzzle, grid)) return;
    CGameState state;
    for (int i = 0; i < 81; ++i) state.digits[i] = grid[i];
    if (!dialog.m_midEnd.RestoreDraft(state)) return;
    for (int press = 0; press < 200; ++press) {
        QTest::keyClick(&dialog, Qt::Key_H);
        const std::optional<CHint>& hint = dialog.m_midEnd.GetHint();
        if (!hint.has_value() || hint->kind != HintKind::Step) return;
        if (hint->step.technique == technique) {
            Save(dialog, path);
            return;
        }
        QTest::keyClick(&dialog, Qt::Key_H);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Read before QApplication, which takes the options it knows out of argv.
    if (argc > 3 && QByteArray(argv[2]) == "--lang") g_language = argv[3];
    QApplication app(argc, argv);
    RegisterFontSubstitutes();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    if (argc > 2 && QByteArray(argv[2]) == "--icons") {
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            DrawIcon(size).save(out + QStringLiteral("/pelumo-%1.png").arg(size));
        return 0;
    }
    if (argc > 2 && QByteArray(argv[2]) == "--history") {
        InstallQtTranslations();  // the close button in Japanese, as the game shows it
        CHistoryDlg history(MadeUpHistory(), nullptr);
        history.resize(640, 600);
        history.show();
        QApplication::processEvents();
        return history.grab().save(out + QStringLiteral("/history.png")) ? 0 : 1;
    }
    if (argc > 2 && QByteArray(argv[2]) == "--pdf") {
        // Eight puzzles with one solution at 普通, their solutions on the last page: three pages.
        CPrintDlg print(nullptr, CBoardView{}, 0, 2, DealOptions{PuzzleKind::Unique, false});
        print.findChild<QSpinBox*>(QStringLiteral("count"))->setValue(8);
        print.findChild<QCheckBox*>(QStringLiteral("solutions"))->setChecked(true);
        return print.WritePdf(out + QStringLiteral("/puzzles.pdf"), 1) ? 0 : 1;
    }
    platform::SetCalendarSource(&FixedSecond);
    platform::SetClockSource(&FixedClock);
    prompts::SetMessageHook([](QWidget*, const std::string&) {});
    // A game kept by an earlier run is not offered: every run draws the same pictures.
    prompts::SetQuestionHook([](QWidget*, const std::string&) { return false; });

    if (argc > 2 && QByteArray(argv[2]) == "--sizes") {
        DrawSizes(out);
        RemoveGameFile(GameFilePath(GameFileKind::Game));
        return 0;
    }
    RunGame(out);
    DrawHintOf("7.....4...2..7..8...3..8.799..5..3...6..2..9...1.97..6...3..9...3..4..6...9..1.35",
               solver::Technique::Skyscraper, out + "/hint-chain.png");
    DrawHintOf("...92......68.3...19..7...623..4.1....1...7....8.3..297...8..91...5.72......64...",
               solver::Technique::UniqueRectangle1, out + "/hint-unique.png");
    RemoveGameFile(
        GameFilePath(GameFileKind::Game));  // the game drawn is no player's: nothing is offered later
    return 0;
}

namespace {

// Stage 3 at 普通, dealt and running.
void StartGame(CMainDlg& dialog) {
    static_cast<QAbstractButton*>(dialog.GetDlgItem(IDC_TITLE_START))->click();
    static_cast<QAbstractButton*>(dialog.GetDlgItem(IDC_STAGE1 + 2))->click();  // stage 3
    static_cast<QAbstractButton*>(dialog.GetDlgItem(IDC_LEVEL1 + 2))->click();  // 普通
    static_cast<QAbstractButton*>(dialog.GetDlgItem(IDC_GAME_START))->click();
    while (!dialog.m_game.IsRunning()) QApplication::processEvents();
}

void RunGame(const QString& out) {
    CMainDlg dialog;
    Open(dialog);
    Save(dialog, out + "/title.png");
    if (!g_language.empty()) {
        // The least size, where the longer words have least room; then 設定 and the help.
        const QSize size = dialog.size();
        dialog.resize(dialog.minimumSize());
        Save(dialog, out + "/title-small.png");
        dialog.resize(size);
        CSettingsDlg settings(dialog.m_dealOptions);
        settings.Create();
        Save(settings, out + "/settings.png");
        settings.hide();
        CHelpDlg help(&dialog);
        help.show();
        Save(help, out + "/help.png");
        help.hide();
        static_cast<QAbstractButton*>(dialog.GetDlgItem(IDC_TITLE_CREATE))->click();
        dialog.OnTimer(0);
        Save(dialog, out + "/create.png");
        static_cast<QAbstractButton*>(dialog.GetDlgItem(IDOK))->click();
    }

    StartGame(dialog);
    // Fill a few blanks, one of them wrongly, and leave the cursor on an empty cell.
    int typed = 0;
    for (int y = 0; y < 9 && typed < 6; ++y) {
        for (int x = 0; x < 9 && typed < 6; ++x) {
            if (dialog.m_board.GetDigit(x, y) != 0) continue;
            {
                auto lock = dialog.m_game.LockBoard();
                dialog.m_board.m_nCursorX = x;
                dialog.m_board.m_nCursorY = y;
            }
            const int digit =
                typed == 2 ? dialog.m_board.GetDigit((x + 1) % 9, y) : dialog.m_stageBank[2].GetDigit(x, y);
            if (digit != 0) QTest::keyClick(&dialog, static_cast<Qt::Key>(Qt::Key_0 + digit));
            ++typed;
        }
    }
    QTest::keyClick(&dialog, Qt::Key_Right);
    dialog.OnTimer(0);
    Save(dialog, out + "/play.png");
    if (!g_language.empty()) {
        const QSize size = dialog.size();
        dialog.resize(dialog.minimumSize());
        Save(dialog, out + "/play-small.png");
        dialog.resize(size);
    }

    MarkAndOpenPad(dialog);
    dialog.OnTimer(0);
    Save(dialog, out + "/pencil.png");

    // Hints: the wrong digit typed above is pointed out first; once it is gone, the next step.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_H);
    Save(dialog, out + "/hint-wrong.png");
    QTest::keyClick(&dialog, Qt::Key_H);
    QTest::keyClick(&dialog, Qt::Key_H);
    Save(dialog, out + "/hint.png");
    // The same game and hint on the dark board, and the title in the dark.
    dialog.m_dealOptions.theme = Theme::Dark;
    dialog.ApplyTheme();
    Save(dialog, out + "/dark.png");
    dialog.m_game.RequestStop();
    dialog.m_game.WaitForEnd(std::chrono::seconds(5));
    dialog.OnTimer(0);
    static_cast<QAbstractButton*>(dialog.GetDlgItem(IDOK))->click();
    Save(dialog, out + "/title-dark.png");
    dialog.m_dealOptions.theme = Theme::Light;
    dialog.m_game.RequestStop();
    dialog.m_game.WaitForEnd(std::chrono::seconds(5));
}

void DrawSizes(const QString& out) {
    CMainDlg dialog;
    dialog.Create();
    dialog.OnTimer(0);
    StartGame(dialog);
    MarkAndOpenPad(dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);  // the pad closes; the marks stay
    const QSize base = dialog.GetTemplateSize();
    for (const int percent : {100, 90, 80, 75, 70, 65, 60}) {
        dialog.resize(base * (percent / 100.0));
        dialog.OnTimer(0);
        Save(dialog, out + QStringLiteral("/size-%1.png").arg(percent));
    }
    dialog.m_game.RequestStop();
    dialog.m_game.WaitForEnd(std::chrono::seconds(5));
}

}  // namespace
