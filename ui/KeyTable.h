// Every key of the window in one table: what it does (a mid-end action or a window command), and how the
// key is named in the context menu, the help and the pencil-mark sign.
#pragma once

#include <QKeyEvent>
#include <string>
#include <vector>

#include "play/MidEnd.h"

// What the window itself does for a key, beside the mid-end's actions.
enum class WindowCommand { None, ClosePad, Help, Examine, NewBoard, PlayBoard, NextLevel, Paste, Copy };

enum class KeyCtrl { Any, Without, With };

struct KeyRow {
    int nKey;
    KeyCtrl ctrl;
    bool bShift;  // with Ctrl: Shift must be held (Ctrl+Shift+Z comes before Ctrl+Z)
    Action action;
    WindowCommand command;  // None: the row is the action's
    const char* label;      // the key as the menu and the help name it
};

// The board's row for a key press, nullptr for a key that is in no row (the digits are found by their place
// on the keyboard, not here).
const KeyRow* FindKeyRow(const QKeyEvent* event);

// How the keys of an action or a command are named: every row's label in table order, joined by " / "
// ("Ctrl+Y / Ctrl+Shift+Z").
std::string KeyLabel(Action action);
std::string KeyLabel(WindowCommand command);

// The Alt keys, which work in every mode (system keys never reach the board's key gate): each presses the
// first of its buttons that shows and is enabled, or gives its command.
struct AltKeyRow {
    int nKey;               // with Alt
    std::vector<int> ids;   // the buttons it presses
    WindowCommand command;  // None: the row presses its buttons
};
const std::vector<AltKeyRow>& AltKeyTable();
