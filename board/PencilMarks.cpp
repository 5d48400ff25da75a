// Pencil marks of a board.
#include "board/PencilMarks.h"

#include "board/Cells.h"

namespace {

// Keeps each cell's candidates as a nine-bit mask; Bit turns digit 3 into 0x004 and gives 0
// outside 1..9, which makes Has answer false and Toggle change nothing.
std::uint16_t Bit(int nDigit) {
    return nDigit >= 1 && nDigit <= 9 ? static_cast<std::uint16_t>(1u << (nDigit - 1)) : 0;
}

}  // namespace

void CPencilMarks::Clear() {
    for (std::uint16_t& w : m_wMarks) w = 0;
}

std::uint16_t CPencilMarks::Get(int x, int y) const {
    return OnBoard(x, y) ? m_wMarks[BoardIndex(x, y)] : 0;
}

void CPencilMarks::Set(int x, int y, std::uint16_t wMarks) {
    // Bits above the ninth are dropped: 0x3FF is stored as 0x1FF.
    if (OnBoard(x, y)) m_wMarks[BoardIndex(x, y)] = wMarks & kAllMarks;
}

bool CPencilMarks::Has(int x, int y, int nDigit) const {
    return (Get(x, y) & Bit(nDigit)) != 0;
}

void CPencilMarks::Toggle(int x, int y, int nDigit) {
    if (OnBoard(x, y)) m_wMarks[BoardIndex(x, y)] ^= Bit(nDigit);
}

bool CPencilMarks::Any() const {
    for (std::uint16_t w : m_wMarks)
        if (w != 0) return true;
    return false;
}
