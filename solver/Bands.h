// The search's tables over bands: a band is three rows (or, turned, three columns) of the grid, and one
// digit's places in it are 27 bits, row by row (bit 9 * row + column).
#pragma once

#include <bit>
#include <cstdint>

namespace solver::bands {

inline constexpr std::uint32_t kBand = 0x7FFFFFF;
inline constexpr std::uint32_t kRow = 0x1FF;

// A set of columns (9 bits) in all three rows of a band.
constexpr std::uint32_t Columns(std::uint32_t columns) {
    return columns | columns << 9 | columns << 18;
}

struct Tables {
    // The cell's peers in each band, the cell itself excluded.
    std::uint32_t peers[81][3];
    // The cells of each unit (rows 0..8, columns 9..17, boxes 18..26) in each band.
    std::uint32_t unitCells[27][3];
    // The boxes (3 bits) a row's places (9 bits) fall in.
    std::uint8_t boxesOf[512];
    // Where three lines cross three boxes there are nine segments (bit 3 * line + box). A digit sits in one
    // segment of each line and of each box: the segments that some such choice of three can use, among the
    // segments that still have a place. None when no choice fits.
    std::uint16_t matched[512];
    // The segments (9 bits) as places in a band (27 bits), and those of the matched ones (one look-up less
    // on the pruning's longest chain of them).
    std::uint32_t segmentCells[512];
    std::uint32_t matchedCells[512];
    // The bits of a row's places (9 bits) counted, and spread one to a nibble, so that adding the spread rows
    // of a band counts the places in each of its columns at once.
    std::uint8_t ones[512];
    std::uint64_t spread[512];
    // A row's places (9 bits) when there is exactly one, else none.
    std::uint16_t single[512];
    // The arrangements that fit among the segments with a place (bits 0..5, bit k for the k-th of the six
    // orders of boxes over lines), with how many they are (bits 8..10) and how many as a branch weighs them
    // (bits 12..14: the count less two, 6 unless there are two or more to choose from); the segments each
    // order uses, and the segments every arrangement that fits uses (none when none fits).
    std::uint16_t choices[512];
    std::uint16_t orderSegments[6];
    std::uint16_t forced[512];
    // The other segments in a segment's line and in its box.
    std::uint16_t rivals[9];

    constexpr Tables()
        : peers(),
          unitCells(),
          boxesOf(),
          matched(),
          segmentCells(),
          matchedCells(),
          ones(),
          spread(),
          single(),
          choices(),
          orderSegments(),
          forced(),
          rivals() {
        for (int c = 0; c < 81; ++c) {
            const int y = c / 9, x = c % 9;
            const std::uint32_t bit = 1u << ((y % 3) * 9 + x);
            unitCells[y][y / 3] |= bit;
            unitCells[9 + x][y / 3] |= bit;
            unitCells[18 + (y / 3) * 3 + x / 3][y / 3] |= bit;
            for (int p = 0; p < 81; ++p) {
                const int py = p / 9, px = p % 9;
                if (p != c && (py == y || px == x || (py / 3 == y / 3 && px / 3 == x / 3)))
                    peers[c][py / 3] |= 1u << ((py % 3) * 9 + px);
            }
        }
        constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (int q = 0; q < 9; ++q)
            rivals[q] = static_cast<std::uint16_t>(((7u << (3 * (q / 3))) | (0x49u << (q % 3))) & ~(1u << q));
        for (int s = 0; s < 512; ++s) {
            for (int box = 0; box < 3; ++box)
                if (s & (7 << (3 * box))) boxesOf[s] = static_cast<std::uint8_t>(boxesOf[s] | 1 << box);
            for (int k = 0; k < 6; ++k) {
                int used = 0;
                for (int line = 0; line < 3; ++line) used |= 1 << (3 * line + kOrders[k][line]);
                orderSegments[k] = static_cast<std::uint16_t>(used);
                if ((s & used) != used) continue;
                matched[s] = static_cast<std::uint16_t>(matched[s] | used);
                forced[s] = static_cast<std::uint16_t>(choices[s] ? forced[s] & used : used);
                choices[s] = static_cast<std::uint16_t>(choices[s] | 1 << k);
            }
            for (int line = 0; line < 3; ++line)
                for (int box = 0; box < 3; ++box)
                    if (s & (1 << (3 * line + box))) segmentCells[s] |= 7u << (9 * line + 3 * box);
            for (int x = 0; x < 9; ++x)
                if (s & (1 << x)) ++ones[s], spread[s] |= std::uint64_t{1} << (4 * x);
            if (ones[s] == 1) single[s] = static_cast<std::uint16_t>(s);
        }
        for (int s = 0; s < 512; ++s) {
            matchedCells[s] = segmentCells[matched[s]];
            const int n = std::popcount(choices[s]);
            choices[s] = static_cast<std::uint16_t>(choices[s] | n << 8 | (n >= 2 ? n - 2 : 6) << 12);
        }
    }
};
inline constexpr Tables kTables;

// The search's state.
struct Board {
    std::uint32_t cand[3][9];  // each band's places of each digit; a placed cell keeps its digit's bit
    std::uint32_t placed[3];
    // Each band's segments of each digit with a place, as the pruning last settled them: those of cand
    // wherever the pruning has come to rest.
    std::uint16_t segments[3][9];
    // What changed since the pruning last looked: bit 9 * band + digit, and bit digit for its stacks.
    std::uint32_t dirtyBands;
    std::uint16_t dirtyStacks;
};

// A digit's places in a band (27 bits) as the segments of its rows over its boxes.
inline std::uint32_t BandSegments(std::uint32_t w) {
    const auto& t = kTables;
    return t.boxesOf[w & kRow] | t.boxesOf[(w >> 9) & kRow] << 3 | t.boxesOf[w >> 18] << 6;
}

// The columns (9 bits) that a digit's places in a band (27 bits) fall in.
constexpr std::uint32_t Fold(std::uint32_t w) {
    return (w | w >> 9 | w >> 18) & kRow;
}

// A digit's places in the stack of columns shift..shift + 2 as the segments of its columns over its boxes
// (bit 3 * band + column), from the columns it has a place in in each band.
constexpr std::uint32_t StackSegments(const std::uint32_t (&fold)[3], int shift) {
    return ((fold[0] >> shift) & 7) | ((fold[1] >> shift) & 7) << 3 | ((fold[2] >> shift) & 7) << 6;
}

// The open cells of band b that have exactly two candidates left, as bits of the band.
inline std::uint32_t TwoCandidateCells(const Board& s, int b) {
    std::uint32_t once = 0, twice = 0, thrice = 0;
    for (const std::uint32_t digit : s.cand[b]) {
        thrice |= twice & digit;
        twice |= once & digit;
        once |= digit;
    }
    return twice & ~thrice & ~s.placed[b];
}

// The next of a sequence of draws (a linear congruential generator): the high bits are the random ones.
constexpr std::uint32_t NextDraw(std::uint32_t seed) {
    return seed * 1664525u + 1013904223u;
}

}  // namespace solver::bands
