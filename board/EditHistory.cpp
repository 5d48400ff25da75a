// Undo and redo lists of cell changes.
#include "board/EditHistory.h"

// Keeps edit steps in two stacks with their tops at the back: recording pushes onto undo and
// empties redo, while Undo and Redo move the top step across and return a pointer to its new
// place. That pointer holds only until the lists change.
bool CEditStep::ChangesDigit() const {
    for (const CCellChange& change : changes)
        if (change.nDigitBefore != change.nDigitAfter || change.bGivenBefore != change.bGivenAfter)
            return true;
    return false;
}

void CEditHistory::Record(CEditStep step) {
    if (step.changes.empty()) return;
    m_redo.clear();
    if (m_undo.size() == kMaxSteps) m_undo.erase(m_undo.begin());
    m_undo.push_back(std::move(step));
}

const CEditStep* CEditHistory::Undo() {
    if (m_undo.empty()) return nullptr;
    m_redo.push_back(std::move(m_undo.back()));
    m_undo.pop_back();
    return &m_redo.back();
}

const CEditStep* CEditHistory::Redo() {
    if (m_redo.empty()) return nullptr;
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    return &m_undo.back();
}

void CEditHistory::Clear() {
    m_undo.clear();
    m_redo.clear();
}

void CEditHistory::Assign(std::vector<CEditStep> undo, std::vector<CEditStep> redo) {
    // Drops the oldest from the front, so 1003 steps lose the first 3.
    if (undo.size() > kMaxSteps) undo.erase(undo.begin(), undo.end() - kMaxSteps);
    m_undo = std::move(undo);
    m_redo = std::move(redo);
}
