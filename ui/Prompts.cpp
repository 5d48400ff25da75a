// Message boxes, file dialogs and modal dialogs, with the hooks that tests set.
#include "ui/Prompts.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/Dialog.h"
#include "ui/FileDialog.h"

namespace prompts {

namespace {

MessageHook g_messageHook;
FileHook g_fileHook;
ModalHook g_modalHook;

}  // namespace

void MessageBox(QWidget* pParent, const std::string& strText) {
    if (g_messageHook) {
        g_messageHook(pParent, strText);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ぺるも"), QString::fromStdString(strText),
                    QMessageBox::Ok, pParent);
    box.exec();
}

std::optional<std::string> AskFileName(QWidget* pParent, bool bSave) {
    if (g_fileHook) return g_fileHook(pParent, bSave);
    QFileDialog dialog(pParent);
    SetUpPuzzleFileDialog(dialog, bSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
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
