// Create mode's puzzles in and out: puzzle files saved and loaded (a text file holding a line loads too), a
// puzzle pasted as text, and the board copied as a line.
#include "game/BoardGrid.h"
#include "platform/FileReplace.h"
#include "play/MidEnd.h"
#include "play/PuzzleText.h"
#include "storage/PuzzleFile.h"

platform::FileError CMidEnd::SavePuzzle(const std::string& strPath) {
    if (CopyBoard().SaveToFile(strPath) != 0) return platform::GetLastFileError();
    DiscardEdits();  // the file has them now
    return platform::FileError::None;
}

platform::FileError CMidEnd::LoadPuzzle(const std::string& strPath) {
    // Read into a copy: a file that cannot be read, even one gone since it was chosen, leaves the board
    // alone.
    CancelExamine();
    m_hint.reset();
    CBoard loaded = CopyBoard();
    platform::FileError error = LoadPuzzleFile(strPath, loaded);
    if (error == platform::FileError::NoPuzzle) {
        // No INI puzzle: perhaps a line of 81 characters. Repeats load as a puzzle file's do, for チェック.
        std::string text;
        solver::Grid grid{};
        if (platform::ReadWholeFile(strPath, text) != platform::ReadResult::Ok)
            return platform::GetLastFileError();
        if (ParsePuzzleText(text, grid) != PuzzleTextRead::Ok) return platform::FileError::NoPuzzle;
        for (int i = 0; i < 81; ++i) loaded.SetDigit(i % 9, i / 9, grid[i]);
        error = platform::FileError::None;
    }
    if (error != platform::FileError::None) return error;
    for (int i = 0; i < 81; ++i) loaded.SetGiven(i % 9, i / 9, 0);
    // One step: Ctrl+Z brings the board before the load back, given marks and all. The conflict marks wait
    // for the next check, as チェック shows them.
    Commit([&] { m_editor.ReplaceAll(m_board, loaded); }, Repaint::Window, CommitRule::NoCheck);
    DiscardEdits();  // the file has them
    return platform::FileError::None;
}

PasteResult CMidEnd::PastePuzzle(const std::string& text) {
    if (m_nMode != kCreateMode) return PasteResult::NotHere;
    solver::Grid grid{};
    switch (ReadPuzzleText(text, grid)) {
        case PuzzleTextRead::NoPuzzle:
            return PasteResult::NoPuzzle;
        case PuzzleTextRead::Repeats:
            return PasteResult::Repeats;
        case PuzzleTextRead::Ok:
            break;
    }
    m_hint.reset();
    CBoard pasted = CopyBoard();
    for (int i = 0; i < 81; ++i) {
        pasted.SetDigit(i % 9, i / 9, grid[i]);
        pasted.SetGiven(i % 9, i / 9, 0);
    }
    // One step, as a load is; unlike a load's, these digits are in no file yet, and stay unsaved edits.
    Commit([&] { m_editor.ReplaceAll(m_board, pasted); }, Repaint::Window);
    return PasteResult::Pasted;
}

std::optional<std::string> CMidEnd::BoardLine() {
    if (!TakesKeys() || m_bPaused) return std::nullopt;
    auto lock = m_game.LockBoard();
    return PuzzleLine(GridOf(m_board));
}
