// Drawing helpers over QPainter.
#include "ui/DcPainter.h"

// Turns colours kept as 0x00BBGGRR into Qt's and paints filled rectangles, centred text and frames
// through the caller's painter. Rectangles go through a scope object that remembers the painter's
// pen and brush, selects its own and puts the old ones back when it ends, while text restores its
// font and pen by hand. Frames are four plain fills and touch neither pen nor brush.
QColor ColorFromRef(COLORREF cr) {
    return QColor(cr & 0xFF, (cr >> 8) & 0xFF, (cr >> 16) & 0xFF);
}

// The composition mode changes here already, but the pen and brush only in Select, so the caller
// can fill in m_pen and m_brush in between.
CPenBrushScope::CPenBrushScope(CDC* pDC, bool bXor) : m_pDC(pDC) {
    m_oldBrush = pDC->brush();
    m_oldPen = pDC->pen();
    if (bXor) pDC->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

void CPenBrushScope::Select() {
    m_oldPen = m_pDC->pen();
    m_pDC->setPen(m_pen);
    m_oldBrush = m_pDC->brush();
    m_pDC->setBrush(m_brush);
}

CPenBrushScope::~CPenBrushScope() {
    m_pDC->setPen(m_oldPen);
    m_pDC->setBrush(m_oldBrush);
    m_pDC->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CDcPainter::FillRectangle(CRect rc, COLORREF crPen, COLORREF crBrush) {
    if (rc.Width() <= 0 || rc.Height() <= 0) return;
    CPenBrushScope scope(m_pDC, m_bXor);
    // A pen of width 0 is cosmetic: one device pixel wide at every scale.
    scope.m_pen = QPen(ColorFromRef(crPen), 0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    scope.m_brush = QBrush(ColorFromRef(crBrush));
    scope.Select();
    m_pDC->fillRect(QRect(rc.left, rc.top, rc.Width(), rc.Height()), scope.m_brush);
    m_pDC->setBrush(Qt::NoBrush);
    // One less each way, as an outline covers a pixel more than its size: for left 0 and right 10,
    // a width of 9 paints columns 0 to 9.
    m_pDC->drawRect(QRect(rc.left, rc.top, rc.Width() - 1, rc.Height() - 1));
}

void CDcPainter::DrawCenteredText(CRect rc, const std::string& strText, int nPointSize, COLORREF crText,
                                  COLORREF crBack) {
    if (strText.empty()) return;
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    // 90 gives 9 points.
    font.setPointSizeF(nPointSize / 10.0);
    const QFont oldFont = m_pDC->font();
    const QPen oldPen = m_pDC->pen();
    m_pDC->setFont(font);
    m_pDC->setPen(ColorFromRef(crText));
    const QRect area(rc.left, rc.top, rc.Width(), rc.Height());
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    const QString text = QString::fromStdString(strText);
    // Compared before conversion, since ColorFromRef drops the top byte and would make the marker
    // white. The box is measured with the font selected above.
    if (crBack != kTransparentBack)
        m_pDC->fillRect(m_pDC->boundingRect(area, flags, text), ColorFromRef(crBack));
    m_pDC->drawText(area, flags, text);
    m_pDC->setPen(oldPen);
    m_pDC->setFont(oldFont);
}

// With nWidth 3 and rc from 0 to 10, a is 1: the left edge covers -1 to 1, the right 9 to 11, and
// the span of 13 closes the corners.
void DrawPenFrame(CDC* pDC, const CRect& rc, int nWidth, COLORREF cr) {
    const QColor colour = ColorFromRef(cr);
    const int a = nWidth / 2;  // a wide pen reaches this far above and left of its line
    const int l = rc.left - a, t = rc.top - a, r = rc.right - a, b = rc.bottom - a;
    const int spanX = rc.right - rc.left + nWidth, spanY = rc.bottom - rc.top + nWidth;
    pDC->fillRect(QRect(l, t, spanX, nWidth), colour);  // top
    pDC->fillRect(QRect(l, b, spanX, nWidth), colour);  // bottom
    pDC->fillRect(QRect(l, t, nWidth, spanY), colour);  // left
    pDC->fillRect(QRect(r, t, nWidth, spanY), colour);  // right
}
