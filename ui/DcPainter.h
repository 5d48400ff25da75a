// Drawing helpers over QPainter that put pixels where GDI would: filled rectangles, pen frames, centred text.
#pragma once

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <cstdint>
#include <string>

using CDC = QPainter;
using COLORREF = std::uint32_t;  // 0x00BBGGRR

constexpr COLORREF kTransparentBack = 0xFFFFFFFF;

QColor ColorFromRef(COLORREF cr);

// A rectangle as GDI names it: right and bottom lie just outside a filled area.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Selects a pen and a brush of its own into a painter and, when it ends, puts the old ones back and the
// composition back to plain copying.
class CPenBrushScope {
public:
    CPenBrushScope(CDC* pDC, bool bXor);
    CPenBrushScope(const CPenBrushScope&) = delete;
    CPenBrushScope& operator=(const CPenBrushScope&) = delete;
    virtual ~CPenBrushScope();

    void Select();  // the scope's pen, then its brush, keeping the old ones

    QBrush m_oldBrush;
    QPen m_oldPen;
    QBrush m_brush;
    QPen m_pen;
    CDC* m_pDC;
};

class CDcPainter {
public:
    CDcPainter(CDC* pDC, bool bXor) : m_pDC(pDC), m_bXor(bXor) {}
    virtual ~CDcPainter() = default;

    // GDI's Rectangle: a 1-pixel frame of crPen from left to right - 1 and top to bottom - 1, filled with
    // crBrush.
    void FillRectangle(CRect rc, COLORREF crPen, COLORREF crBrush);
    // strText centred on one line in rc, in the face "ＭＳ ゴシック" at nPointSize tenths of a point. crBack
    // kTransparentBack leaves the background; any other colour fills the text's cell first.
    void DrawCenteredText(CRect rc, const std::string& strText, int nPointSize, COLORREF crText,
                          COLORREF crBack);

private:
    CDC* m_pDC;
    bool m_bXor;
};

// The frame that MoveTo and LineTo around rc draw with a solid pen of nWidth: every edge centred on the
// rectangle's lines, from left to right and top to bottom inclusive.
void DrawPenFrame(CDC* pDC, const CRect& rc, int nWidth, COLORREF cr);
