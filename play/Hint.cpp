// The hint, from the logical engine and the exhaustive solver.
#include "play/Hint.h"

#include "res/Strings.h"
#include "solver/Bits.h"
#include "solver/Grader.h"
#include "solver/Solver.h"

// The string table knows kinds and techniques by number.
static_assert(static_cast<int>(HintKind::NoSolution) == 7);
static_assert(static_cast<int>(HintKind::Unsettled) == 8);
static_assert(static_cast<int>(solver::Technique::HiddenSingle) == 1);
static_assert(static_cast<int>(solver::Technique::XYWing) == 13);
static_assert(static_cast<int>(solver::Technique::ForcingChain) == 32);

namespace {

std::uint16_t BitOf(int nDigit) {
    return static_cast<std::uint16_t>(1u << (nDigit - 1));
}

// The cell to reveal: the cursor's when it is empty, else the empty cell with the fewest candidates.
int RevealCell(const solver::Candidates& candidates, int nCursorCell) {
    const solver::Grid& grid = candidates.Digits();
    if (nCursorCell >= 0 && nCursorCell < 81 && grid[nCursorCell] == 0) return nCursorCell;
    int nBest = -1;
    int nFewest = 10;
    for (int i = 0; i < 81; ++i) {
        if (grid[i] != 0) continue;
        const int n = solver::CountBits(candidates.Of(i));
        if (n < nFewest) nBest = i, nFewest = n;
    }
    return nBest;
}

// The searches of one hint draw on one budget of branch points.
class CSearchBudget {
public:
    explicit CSearchBudget(long nBranches) : m_nLeft(nBranches) {}
    // As solver::CountSolutions, and kCancelled once the budget is spent.
    int Count(const solver::Grid& puzzle, int nLimit) {
        if (m_nLeft <= 0) return solver::kCancelled;
        const solver::CountCost cost = solver::CountSolutionsCost(puzzle, nLimit, m_nLeft);
        m_nLeft -= cost.nBranches;
        m_nLast = cost.nBranches;
        return cost.nCount;
    }
    // The first solution, right after a count of the same puzzle found one: the search goes the same way, no
    // further, and is charged as much.
    bool Solve(const solver::Grid& puzzle, solver::Grid& solution) {
        m_nLeft -= m_nLast;
        return solver::Solve(puzzle, solution);
    }

private:
    long m_nLeft;
    long m_nLast = 0;  // the branch points of the last count
};

// With several solutions: the first empty cell whose marks leave out the digit every solution of the givens
// has there; -1 for none, or when the budget runs out before it is known. A cell is cleared by a solution
// with one of its marks there; the solutions found on the way clear other cells too.
int MarksLeavingOutEverySolution(const solver::Grid& givens, const solver::Grid& board,
                                 const std::array<std::uint16_t, 81>& marks, CSearchBudget& budget) {
    std::array<std::uint16_t, 81> seen{};  // digits some solution found so far has in each cell
    // Counts the puzzle's solutions up to one, and marks the one found as seen.
    const auto see = [&](const solver::Grid& puzzle) {
        solver::Grid solution{};
        const int n = budget.Count(puzzle, 1);
        if (n == 1 && budget.Solve(puzzle, solution))
            for (int i = 0; i < 81; ++i) seen[i] = static_cast<std::uint16_t>(seen[i] | BitOf(solution[i]));
        return n;
    };
    bool bFirst = false;  // the first solution is looked for at the first cell with marks
    const solver::Candidates candidates(givens);
    for (int i = 0; i < 81; ++i) {
        if (board[i] != 0 || marks[i] == 0) continue;
        if (!bFirst && see(givens) != 1) return -1;
        bFirst = true;
        if ((marks[i] & seen[i]) != 0) continue;
        bool bFits = false;
        for (int d = 1; d <= 9 && !bFits; ++d) {
            if ((marks[i] & candidates.Of(i) & BitOf(d)) == 0) continue;
            solver::Grid puzzle = givens;
            puzzle[i] = static_cast<std::uint8_t>(d);
            const int n = see(puzzle);
            if (n == solver::kCancelled) return -1;
            bFits = n == 1;
        }
        if (!bFits) return i;
    }
    return -1;
}

// What the picture of a step shows besides its shades: the candidates its sentence names in the cells it
// rests on and along its chain, and for a hidden single the digits that shut the unit's other cells.
void AddPicture(const solver::Candidates& candidates, CHint& hint) {
    const solver::Step& step = hint.step;
    if (step.nPlaceCell < 0) {
        for (std::uint8_t cell : step.cells)
            hint.shown[cell] =
                static_cast<std::uint16_t>(hint.shown[cell] | (candidates.Of(cell) & step.digits));
        for (const solver::ChainLink& link : step.links)
            for (const solver::ChainNode* node : {&link.from, &link.to})
                for (int k = 0; k < node->nCells; ++k)
                    hint.shown[node->cells[k]] |=
                        static_cast<std::uint16_t>(candidates.Of(node->cells[k]) & BitOf(node->digit));
    }
    if (step.technique != solver::Technique::HiddenSingle || step.units.empty()) return;
    const solver::Topology& topology = solver::GetTopology();
    const solver::Grid& grid = candidates.Digits();
    std::array<bool, 81> taken{};
    for (std::uint8_t empty : topology.units[step.units[0]]) {
        if (grid[empty] != 0 || empty == step.nPlaceCell) continue;
        for (std::uint8_t peer : topology.peers[empty]) {
            if (grid[peer] != step.nPlaceDigit || taken[peer]) continue;
            taken[peer] = true;
            hint.seers.push_back(peer);
            break;  // one reason a cell is shut is enough
        }
    }
}

SHintNode NodeWords(const solver::ChainNode& node) {
    SHintNode words;
    words.nDigit = node.digit;
    words.cells.assign(node.cells.begin(), node.cells.begin() + node.nCells);
    return words;
}

// What the sentences of the chains and the later techniques read besides the counts.
void AddChainWords(const solver::Step& step, SHintWords& words) {
    words.cells.assign(step.cells.begin(), step.cells.end());
    words.nFirstPart = step.nFirstPart;
    for (const solver::ChainLink& link : step.links)
        words.links.push_back({NodeWords(link.from), NodeWords(link.to), link.bStrong});
    for (const solver::Elimination& e : step.eliminations)
        if (words.eliminatedCells.empty() || words.eliminatedCells.back() != e.cell)
            words.eliminatedCells.push_back(e.cell);
}

}  // namespace

HintTechnique WordsOf(solver::Technique technique) {
    using T = solver::Technique;
    using H = HintTechnique;
    // One case a technique, and no default: a technique added to the solver without words does not build.
    switch (technique) {
        case T::None:
            return H::None;
        case T::HiddenSingle:
            return H::HiddenSingle;
        case T::NakedSingle:
            return H::NakedSingle;
        case T::Pointing:
            return H::Pointing;
        case T::BoxLine:
            return H::BoxLine;
        case T::NakedPair:
            return H::NakedPair;
        case T::HiddenPair:
            return H::HiddenPair;
        case T::NakedTriple:
            return H::NakedTriple;
        case T::HiddenTriple:
            return H::HiddenTriple;
        case T::NakedQuad:
            return H::NakedQuad;
        case T::HiddenQuad:
            return H::HiddenQuad;
        case T::XWing:
            return H::XWing;
        case T::Swordfish:
            return H::Swordfish;
        case T::XYWing:
            return H::XYWing;
        case T::Skyscraper:
            return H::Skyscraper;
        case T::TwoStringKite:
            return H::TwoStringKite;
        case T::TurbotFish:
            return H::TurbotFish;
        case T::XChain:
            return H::XChain;
        case T::SimpleColouring:
            return H::SimpleColouring;
        case T::XYZWing:
            return H::XYZWing;
        case T::WWing:
            return H::WWing;
        case T::RemotePair:
            return H::RemotePair;
        case T::XYChain:
            return H::XYChain;
        case T::UniqueRectangle1:
            return H::UniqueRectangle1;
        case T::UniqueRectangle2:
            return H::UniqueRectangle2;
        case T::UniqueRectangle3:
            return H::UniqueRectangle3;
        case T::UniqueRectangle4:
            return H::UniqueRectangle4;
        case T::BugPlusOne:
            return H::BugPlusOne;
        case T::AlsXz:
            return H::AlsXz;
        case T::Aic:
            return H::Aic;
        case T::GroupedAic:
            return H::GroupedAic;
        case T::Jellyfish:
            return H::Jellyfish;
        case T::ForcingChain:
            return H::ForcingChain;
    }
    return H::None;
}

CHint FindHint(const solver::Grid& givens, const solver::Grid& board,
               const std::array<std::uint16_t, 81>& marks, int nCursorCell, long nMaxBranches) {
    CHint hint;
    if (solver::IsCompleteSolution(board)) {
        hint.kind = HintKind::Solved;
        return hint;
    }
    CSearchBudget budget(nMaxBranches);
    const int nSolutions = budget.Count(givens, 2);
    if (nSolutions == solver::kCancelled || nSolutions == 0) {
        hint.kind = nSolutions == 0 ? HintKind::NoSolution : HintKind::Unsettled;
        return hint;
    }
    solver::Grid solution{};
    const bool bOne = nSolutions == 1 && budget.Solve(givens, solution);
    if (bOne) {
        for (int i = 0; i < 81; ++i) {
            if (board[i] != 0 && givens[i] == 0 && board[i] != solution[i]) {
                hint.kind = HintKind::WrongDigit;
                hint.nCell = i;
                hint.nDigit = board[i];
                return hint;
            }
        }
        for (int i = 0; i < 81; ++i) {
            if (board[i] == 0 && marks[i] != 0 && (marks[i] & BitOf(solution[i])) == 0) {
                hint.kind = HintKind::WrongMarks;
                hint.nCell = i;
                hint.nDigit = solution[i];
                return hint;
            }
        }
    } else if (const int nCell = MarksLeavingOutEverySolution(givens, board, marks, budget); nCell >= 0) {
        hint.kind = HintKind::WrongMarks;
        hint.nCell = nCell;
        return hint;
    }
    const solver::Candidates candidates(board, marks);
    if (candidates.Contradicts()) {
        hint.kind = HintKind::NoSolution;
        return hint;
    }
    hint.step = solver::FindStep(candidates, solver::kMaxGrade, bOne);
    if (hint.step.technique != solver::Technique::None) {
        hint.kind = HintKind::Step;
        AddPicture(candidates, hint);
        return hint;
    }
    // Logic stops here. With several solutions, the player's digits may fit none of them.
    solver::Grid one{};
    if (!bOne) {
        const int nLeft = budget.Count(board, 1);
        if (nLeft != 1) {
            hint.kind = nLeft == 0 ? HintKind::NoSolution : HintKind::Unsettled;
            return hint;
        }
        budget.Solve(board, one);
    }
    hint.nCell = RevealCell(candidates, nCursorCell);
    if (hint.nCell < 0) {
        hint.kind = HintKind::NoSolution;
        return hint;
    }
    hint.kind = bOne ? HintKind::Reveal : HintKind::Several;
    hint.nDigit = bOne ? solution[hint.nCell] : one[hint.nCell];
    return hint;
}

std::array<std::uint16_t, 81> MarksAfterStep(const solver::Grid& board,
                                             const std::array<std::uint16_t, 81>& marks,
                                             const solver::Step& step) {
    std::array<std::uint16_t, 81> after = marks;
    const solver::Candidates candidates(board, marks);
    // An empty cell without marks gets what it can take, so that the units the step reasons about read whole:
    // a row with marks in the cells that lost a digit and none in the others tells the player nothing.
    const auto fill = [&](int cell) {
        if (board[cell] == 0 && after[cell] == 0) after[cell] = candidates.Of(cell);
    };
    const solver::Topology& topology = solver::GetTopology();
    for (const std::uint8_t unit : step.units)
        for (const std::uint8_t cell : topology.units[unit]) fill(cell);
    for (const std::uint8_t cell : step.cells) fill(cell);
    // A cell that loses a digit also loses the marks that its peers already rule out; a cell can lose
    // several.
    for (const solver::Elimination& e : step.eliminations)
        if (board[e.cell] == 0) after[e.cell] = candidates.Of(e.cell);
    for (const solver::Elimination& e : step.eliminations)
        if (board[e.cell] == 0) after[e.cell] = static_cast<std::uint16_t>(after[e.cell] & ~BitOf(e.digit));
    return after;
}

std::string HintSentence(const CHint& hint) {
    SHintWords words;
    words.nKind = static_cast<int>(hint.kind);
    words.nCell = hint.nCell;
    words.nDigit = hint.nDigit;
    if (hint.kind == HintKind::Step) {
        const solver::Step& step = hint.step;
        words.nTechnique = static_cast<int>(WordsOf(step.technique));
        words.wDigits = step.digits;
        words.nCells = static_cast<int>(step.cells.size());
        words.units.assign(step.units.begin(), step.units.end());
        words.nCell = step.nPlaceCell;
        words.nDigit = step.nPlaceDigit;
        for (const solver::Elimination& e : step.eliminations) words.wEliminated |= BitOf(e.digit);
        AddChainWords(step, words);
        words.nCells += static_cast<int>(hint.seers.size());  // a hidden single's yellow cells
    }
    return HintText(words);
}
