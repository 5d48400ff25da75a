// Undo and redo of the player's changes to cells: each step holds the cells it changed, before and after.
#pragma once

#include <cstdint>
#include <vector>

// One cell's digit, marks and given mark before and after a step.
struct CCellChange {
    int x;
    int y;
    int nDigitBefore;
    int nDigitAfter;
    std::uint16_t wMarksBefore;
    std::uint16_t wMarksAfter;
    bool bGivenBefore = false;
    bool bGivenAfter = false;

    bool operator==(const CCellChange&) const = default;
};

struct CEditStep {
    std::vector<CCellChange> changes;
    // Whether a digit or a given mark changed: what the rule check and the unsaved flag follow.
    bool ChangesDigit() const;

    bool operator==(const CEditStep&) const = default;
};

class CEditHistory {
public:
    // A new step; it ends every step that could be redone.
    void Record(CEditStep step);
    // The step to undo (or redo), moved to the other list; nullptr when there is none.
    const CEditStep* Undo();
    const CEditStep* Redo();
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    void Clear();
    // The steps that Undo takes back, oldest first, and those that Redo puts forward, the next one last.
    const std::vector<CEditStep>& UndoSteps() const { return m_undo; }
    const std::vector<CEditStep>& RedoSteps() const { return m_redo; }
    void Assign(std::vector<CEditStep> undo, std::vector<CEditStep> redo);

    // Beyond this many steps the oldest are forgotten.
    static constexpr std::size_t kMaxSteps = 1000;

private:
    std::vector<CEditStep> m_undo;
    std::vector<CEditStep> m_redo;
};
