// Where the board's lines and pencil marks fall in the window's own pixels at its scale, so that every line
// is at least one pixel wide and the lines between blocks stay thicker than those between cells.
#pragma once

#include <QTransform>

#include "ui/BoardGeometry.h"

class CBoardLines {
public:
    // The board laid out in template pixels, shown through `toWindow` (a translation and one scale).
    CBoardLines(const CBoardGeometry& geometry, const QTransform& toWindow);

    // A line nTemplateWidth template pixels wide, in window pixels: scaled, but never thinner than at the
    // template's size, so that a frame of 2 or 3 pixels stays apart from a cell's line of 1 when small.
    int Width(int nTemplateWidth) const;
    // Cell (x, y) by its frame lines: left and top are where the cell's own lines start, right and bottom
    // where the next cell's (or the block's closing line) start; each line is Width(1) wide.
    CRect Cell(int x, int y) const {
        return CRect{m_lineStart[0][x], m_lineStart[1][y], m_lineEnd[0][x], m_lineEnd[1][y]};
    }
    // Digit d's pencil mark inside the cell's lines, a pixel clear of the far ones; empty when too small.
    CRect Mark(int x, int y, int nDigit) const;

private:
    double m_dScale = 1.0;
    int m_nWidth = 1;         // Width(1)
    int m_lineStart[2][9]{};  // across, down: the cell's first line
    int m_lineEnd[2][9]{};    // the line after the cell
};

// cr's frame of nWidth window pixels over a cell's lines (rcLines as CBoardLines::Cell gives it, each line
// nLineWidth pixels wide), centred on them as a pen of that width would be; drawn in window pixels.
void DrawLineFrame(CDC* pDC, const CRect& rcLines, int nLineWidth, int nWidth, COLORREF cr);
