// The one way to message boxes and file dialogs, so that tests can answer them in advance.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace prompts {

// A modal box with an OK button; returns when the user has closed it.
void MessageBox(QWidget* pParent, const std::string& strText);

// The file dialog for a puzzle file ("IniFiles(*.ini)"): for saving, or for opening an existing file.
// Empty when the user cancelled.
std::optional<std::string> AskFileName(QWidget* pParent, bool bSave);

// Tests: replace the boxes and the file dialogs; an empty function brings back the real ones.
using MessageHook = std::function<void(QWidget*, const std::string&)>;
using FileHook = std::function<std::optional<std::string>(QWidget*, bool)>;
void SetMessageHook(MessageHook hook);
void SetFileHook(FileHook hook);

}  // namespace prompts
