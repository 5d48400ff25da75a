// One 3 x 3 block of the board.
#include "board/Block.h"

#include <algorithm>
#include <iterator>

// Resets and copies the three parallel nine-entry arrays of a block; the constructor goes through
// Clear because the arrays have no initialisers and would otherwise start with indeterminate
// values.
CBlock::CBlock() {
    Clear();
}

void CBlock::Clear() {
    std::fill(std::begin(m_nDigit), std::end(m_nDigit), 0);
    std::fill(std::begin(m_nConflict), std::end(m_nConflict), 0);
    std::fill(std::begin(m_nGiven), std::end(m_nGiven), 0);
}

CBlock& CBlock::operator=(const CBlock& src) {
    if (&src != this) {
        std::copy(std::begin(src.m_nDigit), std::end(src.m_nDigit), m_nDigit);
        std::copy(std::begin(src.m_nConflict), std::end(src.m_nConflict), m_nConflict);
        std::copy(std::begin(src.m_nGiven), std::end(src.m_nGiven), m_nGiven);
    }
    return *this;
}

void CBlock::ClearConflicts() {
    std::fill(std::begin(m_nConflict), std::end(m_nConflict), 0);
}

void CBlock::ClearDigit(int cx, int cy) {
    m_nDigit[CellIndex(cx, cy)] = 0;
}

// Cells whose digit is 0 are marked too, so an empty cell also becomes protected against editing.
void CBlock::MarkAllGiven() {
    std::fill(std::begin(m_nGiven), std::end(m_nGiven), 1);
}
