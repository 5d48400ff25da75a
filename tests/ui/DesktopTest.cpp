// Qt's own dialogs speak Japanese, and the puzzle file dialog starts as the game asks.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "ui/FileDialog.h"

namespace {

TEST(Desktop, MessageBoxButtonsAreJapanese) {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Yes | QDialogButtonBox::No |
                         QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_TRUE(box.button(QDialogButtonBox::Yes)->text().contains(QStringLiteral("はい")));
    EXPECT_TRUE(box.button(QDialogButtonBox::No)->text().contains(QStringLiteral("いいえ")));
    EXPECT_TRUE(box.button(QDialogButtonBox::Cancel)->text().contains(QStringLiteral("キャンセル")));
}

bool IsAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0x7F) return false;
    return true;
}

TEST(Desktop, PuzzleFileDialogsStartWithTheIniPatternInJapanese) {
    for (bool bSave : {true, false}) {
        QFileDialog dialog;
        SetUpPuzzleFileDialog(dialog, bSave);
        dialog.show();
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("*.ini")) << bSave;
        // A puzzle opens from a text file too; the INI files stay the first choice, and the only one to save.
        QStringList filters{QStringLiteral("IniFiles(*.ini)")};
        if (!bSave) filters << QStringLiteral("テキスト(*.txt)");
        EXPECT_EQ(dialog.nameFilters(), filters);
        EXPECT_EQ(dialog.selectedNameFilter(), filters.front());
        EXPECT_FALSE(IsAscii(dialog.windowTitle())) << dialog.windowTitle().toStdString();
        auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        ASSERT_NE(lookIn, nullptr);
        EXPECT_FALSE(IsAscii(lookIn->text())) << lookIn->text().toStdString();
        EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), bSave);

        // Every column but the name is as wide as its header and its contents want.
        auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        QHeaderView* header = details->header();
        ASSERT_GE(header->count(), 4);
        for (int column = 1; column < header->count(); ++column) {
            EXPECT_EQ(header->sectionResizeMode(column), QHeaderView::ResizeToContents) << column;
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
        }
        EXPECT_GT(header->sectionSize(0), header->sectionSizeHint(0));
    }
}

}  // namespace
