// Pencil marks: per cell nine bits, bit d - 1 set when the player noted digit d as a candidate there.
#pragma once

#include <cstdint>

class CPencilMarks {
public:
    CPencilMarks() { Clear(); }

    void Clear();
    // All of these ignore a position outside 0..8 and a digit outside 1..9; reads answer 0 there.
    std::uint16_t Get(int x, int y) const;
    void Set(int x, int y, std::uint16_t wMarks);
    bool Has(int x, int y, int nDigit) const;
    void Toggle(int x, int y, int nDigit);
    bool Any() const;

    static constexpr std::uint16_t kAllMarks = 0x1FF;

private:
    std::uint16_t m_wMarks[81];  // by BoardIndex(x, y)
};
