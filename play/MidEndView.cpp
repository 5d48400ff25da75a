// What the window shows of the game: every cell, the cursor, the hint or the highlights, the time.
#include "play/MidEnd.h"
#include "res/Strings.h"

// Builds the value the window draws. GetView copies the board once, decides from the mode and the
// game's state whether digits and marks may show, lets ShadeHint add the hint's shades, links and
// text, fills the cells, and calls ShadeHighlights last. That order matters: ShadeHighlights
// compares the digits already put into the view, and gives way if ShadeHint left a sentence. The
// two flags set here show in the next view built.
void CMidEnd::SetHighlights(bool bUnits, bool bSameDigit) {
    m_bShadeUnits = bUnits;
    m_bSameDigit = bSameDigit;
}

namespace {

// The two cells, one of each node, that lie nearest each other: a line between groups stays short.
CLinkView LinkView(const solver::ChainLink& link) {
    CLinkView best{link.from.cells[0], link.from.digit, link.to.cells[0], link.to.digit, link.bStrong};
    // Above any squared distance on the board: cells 0 and 80 are 8 columns and 8 rows apart, 64 +
    // 64 = 128. The first pair is therefore taken, and on a tie the earlier pair stays.
    int nBest = 1000;
    for (int i = 0; i < link.from.nCells; ++i) {
        for (int j = 0; j < link.to.nCells; ++j) {
            const int a = link.from.cells[i], b = link.to.cells[j];
            const int dx = a % 9 - b % 9, dy = a / 9 - b / 9;
            if (dx * dx + dy * dy >= nBest) continue;
            nBest = dx * dx + dy * dy;
            best.nFromCell = static_cast<std::uint8_t>(a);
            best.nToCell = static_cast<std::uint8_t>(b);
        }
    }
    return best;
}

}  // namespace

void CMidEnd::ShadeHint(CBoardView& view) const {
    if (!m_hint.has_value()) return;
    const CHint& hint = *m_hint;
    view.strHint = HintSentence(hint);
    if (m_nMode == kPlayMode && IsRunning() && m_nGameStage != CGameState::kMadeInEditor)
        view.strHint.append("\n").append(HintCostsRecordText());
    const auto shade = [&](int nCell, std::uint8_t nShade) {
        // A number outside 0..80 shades nothing, so the calls below need not check their cell
        // first.
        if (nCell >= 0 && nCell < 81) view.cells[nCell].nShade = nShade;
    };
    if (hint.kind == HintKind::Step) {
        const solver::Topology& topology = solver::GetTopology();
        // Each shade overwrites the one before, so the order runs from the broad to the
        // particular: units, then the cells the step rests on, then the centre, then the target.
        for (std::uint8_t unit : hint.step.units)
            for (std::uint8_t cell : topology.units[unit]) shade(cell, kShadeUnit);
        for (std::uint8_t cell : hint.step.cells) shade(cell, kShadeBasis);
        for (std::uint8_t cell : hint.seers) shade(cell, kShadeBasis);
        if (hint.step.technique == solver::Technique::XYWing) shade(hint.step.cells[0], kShadeCentre);
        shade(hint.step.nPlaceCell, kShadeTarget);
        for (const solver::Elimination& e : hint.step.eliminations)
            view.cells[e.cell].wStruck |= static_cast<std::uint16_t>(1u << (e.digit - 1));
        for (int i = 0; i < 81; ++i) view.cells[i].wShown = hint.shown[i];
        for (const solver::ChainLink& link : hint.step.links) view.links.push_back(LinkView(link));
    } else if (hint.kind == HintKind::WrongDigit || hint.kind == HintKind::WrongMarks) {
        shade(hint.nCell, kShadeWrong);
    } else {
        shade(hint.nCell, kShadeTarget);
    }
    std::array<std::uint8_t, 81> shades{};
    std::array<std::uint16_t, 81> struck{};
    // Read back from the view once the shading is done, so the text tells of the shades that won.
    for (int i = 0; i < 81; ++i) shades[i] = view.cells[i].nShade, struck[i] = view.cells[i].wStruck;
    view.strHintCells = ShadedCellsText(shades, struck);
}

void CMidEnd::ShadeHighlights(CBoardView& view) const {
    if (!view.strHint.empty()) return;  // a hint shades cells of its own: the highlights give way
    // Hidden and empty cells both hold 0 here; without the test for 0 below, a cursor on an empty
    // cell would light up every other empty one.
    const int nCursorDigit = view.Cell(view.nCursorX, view.nCursorY).nDigit;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            CCellView& cell = view.cells[y * 9 + x];
            if (m_bSameDigit && nCursorDigit != 0 && cell.nDigit == nCursorDigit) {
                cell.nHighlight = kHighlightDigit;
            } else if (m_bShadeUnits && (x == view.nCursorX || y == view.nCursorY ||
                                         (x / 3 == view.nCursorX / 3 && y / 3 == view.nCursorY / 3))) {
                cell.nHighlight = kHighlightUnit;
            }
        }
    }
}

CBoardView CMidEnd::GetView() {
    const CBoard board = CopyBoard();  // the game thread may be dealing or checking
    CBoardView view;
    view.nMode = m_nMode;
    view.bBoard = m_nMode == kCreateMode || m_nMode == kPlayMode;
    view.bRunning = IsRunning();
    view.bPencilMode = m_editor.IsPencilMode();
    view.nCursorX = board.m_nCursorX;
    view.nCursorY = board.m_nCursorY;
    view.nSeconds =
        IsCompleted() ? static_cast<int>(static_cast<double>(m_dwJudgedMs.load()) * 0.001) : m_nSeconds;
    if (!view.bBoard) return view;

    bool bDigits = false;
    bool bMarks = false;
    if (m_nMode == kCreateMode) {
        bDigits = bMarks = true;  // the editor shows what is typed
    } else if (view.bRunning) {
        view.bPaused = m_bPaused;
        bDigits = bMarks = !view.bPaused;
    } else if (m_bGameShown && IsCompleted()) {
        // A completed game stays on show, without its marks; a game that did not end complete shows nothing.
        view.bCompleted = true;
        bDigits = true;
    }
    // Leaves before a digit, mark or hint is copied, so a paused view carries none of them.
    if (view.bPaused) return view;
    if (bDigits) ShadeHint(view);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            CCellView& cell = view.cells[y * 9 + x];
            cell.bConflict = board.IsConflict(x, y);
            // A digit that may not show goes out as 0, which also makes bGiven false on the next
            // line.
            cell.nDigit = bDigits ? board.GetDigit(x, y) : 0;
            cell.bGiven = cell.nDigit != 0 && board.IsGiven(x, y);
            if (cell.nDigit == 0 && bMarks) cell.wMarks = m_editor.Marks().Get(x, y);
        }
    }
    ShadeHighlights(view);
    return view;
}
