// Counting the bits of a candidate set (9 bits). Debian's amd64 baseline has no population-count instruction:
// std::popcount and std::has_single_bit become library calls there. A table of the 512 sets and a bit trick
// do without.
#pragma once

#include <cstdint>

namespace solver {

struct BitCounts {
    std::uint8_t n[512];
    constexpr BitCounts() : n() {
        for (int i = 1; i < 512; ++i) n[i] = static_cast<std::uint8_t>(n[i >> 1] + (i & 1));
    }
};
inline constexpr BitCounts kBitCounts;

inline int CountBits(std::uint16_t bits) {
    return kBitCounts.n[bits & 0x1FF];
}

// True for exactly one bit; false for none.
inline bool SingleBit(std::uint16_t bits) {
    return bits != 0 && (bits & (bits - 1)) == 0;
}

}  // namespace solver
