// The file dialog for puzzle files.
#include "ui/FileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTreeView>

#include "play/PlayerFiles.h"
#include "res/WindowWords.h"
#include "ui/Translations.h"

QString PuzzleStartFolder() {
    const QString kept = QFile::decodeName(QByteArray::fromStdString(playerfiles::GetPuzzleFolder()));
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void RememberPuzzleFolder(const std::string& strFile) {
    const QString folder = QFileInfo(QFile::decodeName(QByteArray::fromStdString(strFile))).absolutePath();
    // Only a convenience: a folder that cannot be kept goes without a word, and the window never waits for
    // another copy's lock to keep it.
    playerfiles::KeepPuzzleFolder(QFile::encodeName(folder).toStdString());
}

void SetUpPuzzleFileDialog(QFileDialog& dialog, bool bSave) {
    // A puzzle can also be opened from a text file holding it as a line: the INI files stay the first choice.
    QStringList filters{QStringLiteral("IniFiles(*.ini)")};
    if (!bSave) filters << QTr(words::kTextFiles);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("ini"));
    if (bSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(
            QFileDialog::DontConfirmOverwrite);  // a save onto a puzzle file only changes its values
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.selectFile(QStringLiteral("*.ini"));

    // Qt's own dialog (where the desktop has none): the name takes the room that is left, and size, type and
    // date are as wide as their longest text, so that no column is cut off.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 460)));
    }
}
