// The real message boxes and puzzle file dialogs: captions shown whole, and the folder the dialogs start in.
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include "WindowFixture.h"
#include "storage/PuzzleFolder.h"
#include "ui/FileDialog.h"

namespace {

// Acts on the next modal dialog once it is up, from the event loop that its exec runs.
template <typename Dialog>
void OnNextModal(std::function<void(Dialog&)> act) {
    QTimer::singleShot(0, [act] {
        ASSERT_TRUE(
            ServeUntil([] { return qobject_cast<Dialog*>(QApplication::activeModalWidget()) != nullptr; }));
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        act(*dialog);
        dialog->reject();
    });
}

// A box with a short text is as wide as its caption needs beside a title bar's buttons.
TEST(Dialogs, MessageBoxesLeaveRoomForTheirCaption) {
    int width = 0;
    OnNextModal<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("ぺるも"));
        width = box.width();
    });
    prompts::MessageBox(nullptr, "OK");
    EXPECT_GE(width, QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("ぺるも")) + 160);
}

class PuzzleFolderTest : public WindowTest {
protected:
    // The real dialog from now on.
    QString StartFolder(bool bSave) {
        prompts::SetFileHook({});
        QString folder;
        OnNextModal<QFileDialog>([&](QFileDialog& dialog) { folder = dialog.directory().absolutePath(); });
        EXPECT_EQ(prompts::AskFileName(m_dlg.get(), bSave), std::nullopt);
        return folder;
    }
};

// The dialogs start where the last puzzle file was opened or saved, in this run or an earlier one; where that
// folder has gone, in the documents folder or at home.
TEST_F(PuzzleFolderTest, DialogsStartInTheFolderOfTheLastPuzzleFile) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const auto isFallback = [&](const QString& folder) {
        return folder == QDir(documents).absolutePath() || folder == QDir::homePath();
    };
    std::filesystem::create_directories(m_dir.File("パズル/保存"));
    m_nextFile = m_dir.File("パズル/保存/a.ini");
    EXPECT_EQ(prompts::AskFileName(m_dlg.get(), true), m_nextFile);  // the test's answer, as a save
    EXPECT_EQ(LoadPuzzleFolder(), m_dir.File("パズル/保存"));
    for (bool bSave : {false, true})
        EXPECT_EQ(StartFolder(bSave), QString::fromStdString(m_dir.File("パズル/保存"))) << bSave;

    std::filesystem::remove_all(m_dir.File("パズル"));
    EXPECT_TRUE(isFallback(StartFolder(true)));
}

}  // namespace
