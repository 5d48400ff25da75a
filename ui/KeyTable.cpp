// The window's keys.
#include "ui/KeyTable.h"

#include "res/DialogTemplates.h"

namespace {

// The arrows come from the keypad too: with Num Lock off they are the same keys.
constexpr KeyRow kKeyTable[] = {
    {Qt::Key_Left, KeyCtrl::Any, false, Action::MoveLeft, WindowCommand::None, "←"},
    {Qt::Key_Right, KeyCtrl::Any, false, Action::MoveRight, WindowCommand::None, "→"},
    {Qt::Key_Up, KeyCtrl::Any, false, Action::MoveUp, WindowCommand::None, "↑"},
    {Qt::Key_Down, KeyCtrl::Any, false, Action::MoveDown, WindowCommand::None, "↓"},
    {Qt::Key_Space, KeyCtrl::Any, false, Action::Cycle, WindowCommand::None, "Space"},
    {Qt::Key_Delete, KeyCtrl::Any, false, Action::Clear, WindowCommand::None, "Delete"},
    {Qt::Key_Z, KeyCtrl::With, false, Action::Undo, WindowCommand::None, "Ctrl+Z"},
    {Qt::Key_Y, KeyCtrl::With, false, Action::Redo, WindowCommand::None, "Ctrl+Y"},
    {Qt::Key_Z, KeyCtrl::With, true, Action::Redo, WindowCommand::None, "Ctrl+Shift+Z"},
    {Qt::Key_N, KeyCtrl::Without, false, Action::TogglePencil, WindowCommand::None, "N"},
    {Qt::Key_P, KeyCtrl::Without, false, Action::Pause, WindowCommand::None, "P"},
    {Qt::Key_H, KeyCtrl::Without, false, Action::Hint, WindowCommand::None, "H"},
    {Qt::Key_C, KeyCtrl::Without, false, Action::FillCandidates, WindowCommand::None, "C"},
    // The window's own keys.
    {Qt::Key_Escape, KeyCtrl::Any, false, Action::Pause, WindowCommand::ClosePad, "Esc"},
    {Qt::Key_F1, KeyCtrl::Any, false, Action::Pause, WindowCommand::Help, "F1"},
    {Qt::Key_K, KeyCtrl::Without, false, Action::Pause, WindowCommand::Examine, "K"},
    {Qt::Key_N, KeyCtrl::With, false, Action::Pause, WindowCommand::NewBoard, "Ctrl+N"},
    {Qt::Key_F5, KeyCtrl::Any, false, Action::Pause, WindowCommand::PlayBoard, "F5"},
    {Qt::Key_V, KeyCtrl::With, false, Action::Pause, WindowCommand::Paste, "Ctrl+V"},
    {Qt::Key_C, KeyCtrl::With, false, Action::Pause, WindowCommand::Copy, "Ctrl+C"},
};

// The wanted value travels as an int beside a plain function pointer, so the matching lambdas must
// not capture anything. Both KeyLabel overloads share this loop and differ only in their test.
std::string JoinLabels(bool (*matches)(const KeyRow&, int), int what) {
    std::string label;
    for (const KeyRow& row : kKeyTable) {
        if (!matches(row, what)) continue;
        if (!label.empty()) label += " / ";
        label += row.label;
    }
    // Empty when no row matches, as for WindowCommand::NextLevel, which has only an Alt key and so
    // no row in this table.
    return label;
}

}  // namespace

// Only Ctrl and Shift are looked at; other modifiers do not affect the match. Ctrl+Shift+Z fits
// both Z rows: Undo is found first, then the Redo row replaces it because it asks for Shift. For
// Ctrl+Z the Redo row drops out, and Undo stays.
const KeyRow* FindKeyRow(const QKeyEvent* event) {
    const bool bCtrl = (event->modifiers() & Qt::ControlModifier) != 0;
    const bool bShift = (event->modifiers() & Qt::ShiftModifier) != 0;
    // A row that asks for Shift wins over the same key without it.
    const KeyRow* found = nullptr;
    for (const KeyRow& row : kKeyTable) {
        if (row.nKey != event->key()) continue;
        // KeyCtrl::Any passes with or without Ctrl. With and Without keep apart keys used twice,
        // such as N for pencil marks and Ctrl+N for a new board.
        if ((row.ctrl == KeyCtrl::With && !bCtrl) || (row.ctrl == KeyCtrl::Without && bCtrl)) continue;
        // A row without bShift does not forbid Shift: Ctrl+Shift+Y still finds the Ctrl+Y row.
        if (row.bShift && !bShift) continue;
        if (found == nullptr || (row.bShift && !found->bShift)) found = &row;
    }
    // Points into the constant table, so it stays valid for the whole run and must not be deleted.
    return found;
}

std::string KeyLabel(Action action) {
    return JoinLabels(
        [](const KeyRow& row, int what) {
            // Rows of window commands carry Action::Pause merely to fill the field. Without the
            // test for None, the label of Pause would come out as "P / Esc / F1 / K" and so on,
            // instead of "P".
            return row.command == WindowCommand::None && static_cast<int>(row.action) == what;
        },
        static_cast<int>(action));
}

std::string KeyLabel(WindowCommand command) {
    // Meant for real commands: None would match every action row and join all their labels.
    return JoinLabels([](const KeyRow& row, int what) { return static_cast<int>(row.command) == what; },
                      static_cast<int>(command));
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<AltKeyRow>& AltKeyTable() {
    static const std::vector<AltKeyRow> rows = [] {
        // Several buttons can share a key because they belong to different screens: for Alt+S, the
        // start button shows on the title screen, save in create mode and game start in play mode.
        // A button added to a row should not be on show together with another one there, unless
        // the first in the list is meant to win. The L row has both its level buttons and a
        // command.
        std::vector<AltKeyRow> table = {
            {Qt::Key_S,
             {IDC_TITLE_START, IDC_SAVE, IDC_GAME_START},
             WindowCommand::None},                                     // スタート, 保存, 始める
            {Qt::Key_G, {IDC_TITLE_CREATE}, WindowCommand::None},      // ゲーム作成
            {Qt::Key_E, {IDC_TITLE_SETTINGS}, WindowCommand::None},    // 設定
            {Qt::Key_Q, {IDC_TITLE_EXIT, IDOK}, WindowCommand::None},  // 終了
            {Qt::Key_O, {IDC_LOAD}, WindowCommand::None},              // 読み込み
            {Qt::Key_C, {IDC_CHECK}, WindowCommand::None},             // チェック
            {Qt::Key_T, {IDC_GAME_STOP}, WindowCommand::None},         // 止める
            {Qt::Key_L,
             {IDC_LEVEL1, IDC_LEVEL1 + 1, IDC_LEVEL1 + 2, IDC_LEVEL1 + 3, IDC_LEVEL5},
             WindowCommand::NextLevel},
            {Qt::Key_H, {}, WindowCommand::Help},
        };
        // For n = 0 this gives Key_1 with the first stage, for n = 9 it gives (9 + 1) % 10 = 0, so
        // Key_0 with IDC_STAGE1 + 9. It needs the ten stage ids to be consecutive.
        for (int n = 0; n < 10; ++n)  // the stages: Alt+1 .. Alt+9, Alt+0 for 10
            table.push_back({Qt::Key_0 + (n + 1) % 10, {IDC_STAGE1 + n}, WindowCommand::None});
        return table;
    }();
    return rows;
}
