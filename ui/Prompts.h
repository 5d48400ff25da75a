// The one way to message boxes, file dialogs and modal dialogs, so that tests can answer them in advance.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QMessageBox;
class QWidget;
class CDialog;

namespace prompts {

// Widens a message box so that the window system's title bar shows its caption whole beside its buttons: a
// box with a short text is otherwise narrow enough for the caption to be cut.
void FitCaption(QMessageBox& box);

// A modal box with an OK button; returns when the user has closed it.
void MessageBox(QWidget* pParent, const std::string& strText);

// The file dialog for a puzzle file ("IniFiles(*.ini)"): for saving, or for opening an existing file.
// Empty when the user cancelled.
std::optional<std::string> AskFileName(QWidget* pParent, bool bSave);

// Runs a dialog of ours modally, after its initialisation; answers IDOK or IDCANCEL.
int RunModal(CDialog& dialog);

// Tests: replace the boxes, the file dialogs and the modal loops of dialogs; an empty function brings back
// the real ones.
using MessageHook = std::function<void(QWidget*, const std::string&)>;
using FileHook = std::function<std::optional<std::string>(QWidget*, bool)>;
using ModalHook = std::function<int(CDialog&)>;
void SetMessageHook(MessageHook hook);
void SetFileHook(FileHook hook);
void SetModalHook(ModalHook hook);

}  // namespace prompts
