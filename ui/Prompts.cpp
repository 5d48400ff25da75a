// Message boxes, file dialogs and modal dialogs, with the hooks that tests set.
#include "ui/Prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <cmath>

#include "ui/Dialog.h"
#include "ui/FileDialog.h"
#include "ui/Translations.h"

namespace prompts {

namespace {

MessageHook g_messageHook;
FileHook g_fileHook;
ModalHook g_modalHook;

// The title bar's buttons and icon, and its font, which is often bold and larger than the dialog's.
constexpr int kTitleBarButtons = 160;
constexpr double kTitleFontGrowth = 1.4;

}  // namespace

void FitCaption(QMessageBox& box) {
    const int caption = QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle());
    const int width = static_cast<int>(std::ceil(caption * kTitleFontGrowth)) + kTitleBarButtons;
    // QMessageBox sizes itself to its contents whatever its minimum: a spacer across its grid widens them.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
}

void MessageBox(QWidget* pParent, const std::string& strText) {
    if (g_messageHook) {
        g_messageHook(pParent, strText);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QTr("Window", "ぺるも"), QString::fromStdString(strText),
                    QMessageBox::Ok, pParent);
    FitCaption(box);
    box.exec();
}

std::optional<std::string> AskFileName(QWidget* pParent, bool bSave) {
    std::optional<std::string> file;
    if (g_fileHook) {
        file = g_fileHook(pParent, bSave);
    } else {
        QFileDialog dialog(pParent);
        dialog.setDirectory(PuzzleStartFolder());
        SetUpPuzzleFileDialog(dialog, bSave);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            file = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
    }
    if (file) RememberPuzzleFolder(*file);
    return file;
}

int RunModal(CDialog& dialog) {
    if (g_modalHook) return g_modalHook(dialog);
    // exec shows the dialog itself: a dialog already shown would not become modal.
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void SetMessageHook(MessageHook hook) {
    g_messageHook = std::move(hook);
}

void SetFileHook(FileHook hook) {
    g_fileHook = std::move(hook);
}

void SetModalHook(ModalHook hook) {
    g_modalHook = std::move(hook);
}

}  // namespace prompts
