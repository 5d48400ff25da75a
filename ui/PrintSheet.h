// Puzzles on paper: grids with their captions laid out on the pages of a printer or a PDF file, and the
// solutions small on the last pages.
#pragma once

#include <QString>
#include <array>
#include <vector>

class QPagedPaintDevice;

struct SPaperPuzzle {
    std::array<int, 81> digits{};    // row by row, 0 for an empty cell
    std::array<bool, 81> given{};    // printed bold; the other digits (the player's) light
    std::array<int, 81> solution{};  // all 0 when there is none to print
    QString caption;                 // printed under the grid
};

// Puts the puzzles on the device's pages: a single puzzle as large as the page allows, more six to a page;
// with bSolutions, then the solutions of those that have one, twelve to a page, under the same captions.
// Answers the number of pages, 0 when the device could not be painted on.
int PrintPuzzles(QPagedPaintDevice& device, const QString& strTitle, const std::vector<SPaperPuzzle>& puzzles,
                 bool bSolutions);
