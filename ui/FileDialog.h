// The file dialog for puzzle files.
#pragma once

class QFileDialog;

// Sets up a file dialog for a puzzle file: the filter "IniFiles(*.ini)", the suffix "ini", the name "*.ini"
// to start with, and for saving no question before writing onto an existing file. When the desktop offers a
// dialog of its own, that one is shown; Qt's own dialog gets columns wide enough for their texts.
void SetUpPuzzleFileDialog(QFileDialog& dialog, bool bSave);
