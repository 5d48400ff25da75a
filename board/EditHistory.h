// Undo and redo of the player's changes to cells: each step holds the cells it changed, before and after.
#pragma once

#include <cstdint>
#include <vector>

// One cell's digit and marks before and after a step.
struct CCellChange {
    int x;
    int y;
    int nDigitBefore;
    int nDigitAfter;
    std::uint16_t wMarksBefore;
    std::uint16_t wMarksAfter;
};

struct CEditStep {
    std::vector<CCellChange> changes;
    bool ChangesDigit() const;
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

    // Beyond this many steps the oldest are forgotten.
    static constexpr std::size_t kMaxSteps = 1000;

private:
    std::vector<CEditStep> m_undo;
    std::vector<CEditStep> m_redo;
};
