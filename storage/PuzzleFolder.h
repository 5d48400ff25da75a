// The folder of the puzzle file last opened or saved, kept as "Folder" in section "Option" of "Setting.ini",
// so that the file dialogs start there the next time.
#pragma once

#include <string>

#include "storage/SettingsFile.h"

// The folder kept in the settings file; empty when there is none or the file could not be read.
std::string LoadPuzzleFolder();

// Keeps the folder, writing the file only when the value changes. A folder that the file could not give back
// as it is (a line break, spaces or quotes at either end, more than the 399 bytes a value is read with) is
// not kept: true, with the file as it was. false when the file could not be written.
bool SavePuzzleFolder(const std::string& strFolder, SFileFailure& failure);
