// Where the board's blocks, cells and pencil marks lie, in template pixels: the one layout that painting, the
// mouse, the number pad, assistive technology and tests share.
#pragma once

#include "ui/DcPainter.h"

class CBoardGeometry {
public:
    explicit CBoardGeometry(CRect rcBoard) : m_rcBoard(rcBoard) {}

    CRect Board() const { return m_rcBoard; }
    // Blocks of a third of the board, cells of a third of a block, both truncated.
    CRect Block(int bx, int by) const {
        const int w = m_rcBoard.Width() / 3, h = m_rcBoard.Height() / 3;
        return CRect{m_rcBoard.left + w * bx, m_rcBoard.top + h * by, m_rcBoard.left + w * bx + w,
                     m_rcBoard.top + h * by + h};
    }
    // x the column, y the row, 0..8.
    CRect Cell(int x, int y) const {
        const CRect block = Block(x / 3, y / 3);
        const int cw = block.Width() / 3, ch = block.Height() / 3;
        const int left = block.left + cw * (x % 3), top = block.top + ch * (y % 3);
        return CRect{left, top, left + cw, top + ch};
    }
    // Digit d's pencil mark inside its cell's frame, a pixel clear of it: row (d - 1) / 3, column (d - 1)
    // % 3. Empty when the cell is too small for marks.
    CRect Mark(int x, int y, int nDigit) const {
        const CRect cell = Cell(x, y);
        const int w = (cell.Width() - 2) / 3, h = (cell.Height() - 2) / 3;
        if (w <= 0 || h <= 0) return CRect{};
        const int left = cell.left + 1 + w * ((nDigit - 1) % 3), top = cell.top + 1 + h * ((nDigit - 1) / 3);
        return CRect{left, top, left + w, top + h};
    }

private:
    CRect m_rcBoard;
};
