// The clipboard: a puzzle pasted into create mode as one change, and the board copied as one line.
#include <QClipboard>
#include <QGuiApplication>

#include "play/PuzzleText.h"
#include "res/WindowWords.h"
#include "ui/Accessible.h"
#include "ui/MainDlg.h"
#include "ui/NumberPad.h"
#include "ui/Prompts.h"

void CMainDlg::OnPaste() {
    if (m_nMode != kCreateMode) return;
    const QString text = QGuiApplication::clipboard()->text();
    // A whole document on the clipboard is no puzzle: it is not even converted.
    const std::string utf8 =
        static_cast<std::size_t>(text.size()) > kMaxPuzzleText ? std::string() : text.toStdString();
    switch (m_midEnd.PastePuzzle(utf8)) {
        case PasteResult::Pasted:
            CloseNumberPad();
            update();
            NotifyBoardAccessibility(this);
            return;
        case PasteResult::Repeats:
            prompts::MessageBox(this, Tr(words::kPasteRepeats));
            return;
        case PasteResult::NoPuzzle:
            prompts::MessageBox(this, Tr(words::kPasteNoPuzzle));
            return;
        case PasteResult::NotHere:
            return;
    }
}

bool CMainDlg::OnCopy() {
    const std::optional<std::string> line = m_midEnd.BoardLine();
    if (!line) return false;
    QGuiApplication::clipboard()->setText(QString::fromStdString(*line));
    return true;
}
