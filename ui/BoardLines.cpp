// The board's lines in window pixels.
#include "ui/BoardLines.h"

#include <algorithm>
#include <cmath>

CBoardLines::CBoardLines(const CBoardGeometry& geometry, const QTransform& toWindow) {
    const double scale = toWindow.m11();
    m_dScale = scale;
    m_nWidth = std::max(1, static_cast<int>(std::lround(scale)));
    for (int axis = 0; axis < 2; ++axis) {
        const double origin = axis == 0 ? toWindow.dx() : toWindow.dy();
        const auto shown = [&](int v) { return static_cast<int>(std::floor(origin + v * scale + 0.5)); };
        for (int i = 0; i < 9; ++i) {
            const CRect cell = axis == 0 ? geometry.Cell(i, 0) : geometry.Cell(0, i);
            const int first = axis == 0 ? cell.left : cell.top;
            const int next = axis == 0 ? cell.right : cell.bottom;
            int start = shown(first);
            if (i % 3 != 0) {
                start = m_lineEnd[axis][i - 1];  // inside a block, on the line that ends the cell before
            } else if (i > 0) {
                // Where two blocks meet the template has two lines, side by side or a pixel apart, which the
                // scale could put on one pixel or draw apart: the second follows the first at the template's
                // distance (a pixel at most), so that the two read as one thick line at every size.
                const CRect before = axis == 0 ? geometry.Cell(i - 1, 0) : geometry.Cell(0, i - 1);
                const int gap = std::clamp(first - (axis == 0 ? before.right : before.bottom) - 1, 0, 1);
                start = m_lineEnd[axis][i - 1] + m_nWidth + gap;
            }
            m_lineStart[axis][i] = start;
            m_lineEnd[axis][i] = std::max(shown(next), start + m_nWidth);
        }
    }
}

int CBoardLines::Width(int nTemplateWidth) const {
    return std::max(nTemplateWidth, static_cast<int>(std::lround(nTemplateWidth * m_dScale)));
}

CRect CBoardLines::Mark(int x, int y, int nDigit) const {
    const CRect cell = Cell(x, y);
    // Between the cell's own lines and the next ones, less a pixel: at the template's size, the layout of
    // CBoardGeometry::Mark.
    const int w = (cell.Width() - m_nWidth - 1) / 3, h = (cell.Height() - m_nWidth - 1) / 3;
    if (w <= 0 || h <= 0) return CRect{};
    const int left = cell.left + m_nWidth + w * ((nDigit - 1) % 3);
    const int top = cell.top + m_nWidth + h * ((nDigit - 1) / 3);
    return CRect{left, top, left + w, top + h};
}

void DrawLineFrame(CDC* pDC, const CRect& rcLines, int nLineWidth, int nWidth, COLORREF cr) {
    const QColor colour = ColorFromRef(cr);
    const int a = (nWidth - nLineWidth + 1) / 2;  // how far a wider frame reaches before its line
    const int l = rcLines.left - a, t = rcLines.top - a, r = rcLines.right - a, b = rcLines.bottom - a;
    const int spanX = rcLines.Width() + nWidth, spanY = rcLines.Height() + nWidth;
    pDC->save();
    pDC->resetTransform();
    pDC->fillRect(QRect(l, t, spanX, nWidth), colour);  // top
    pDC->fillRect(QRect(l, b, spanX, nWidth), colour);  // bottom
    pDC->fillRect(QRect(l, t, nWidth, spanY), colour);  // left
    pDC->fillRect(QRect(r, t, nWidth, spanY), colour);  // right
    pDC->restore();
}
