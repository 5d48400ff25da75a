// The file dialog for puzzle files.
#pragma once

#include <QString>
#include <string>

class QFileDialog;

// Where the file dialogs start: the folder of the puzzle file last opened or saved while it still exists,
// else the player's documents folder, else the home folder.
QString PuzzleStartFolder();

// Keeps the folder of a puzzle file that was chosen, for the next dialog and the next run of the game.
void RememberPuzzleFolder(const std::string& strFile);

// Sets up a file dialog for a puzzle file: the filter "IniFiles(*.ini)" (for opening, text files as a second
// choice), the suffix "ini", the name "*.ini" to start with, and for saving no question before writing onto
// an existing file. When the desktop offers a dialog of its own, that one is shown; Qt's own dialog gets
// columns wide enough for their texts.
void SetUpPuzzleFileDialog(QFileDialog& dialog, bool bSave);
