// Painting of the main dialog: the board with its frames, cursor, conflict marks, digits, the chosen
// highlights and a hint's chain, and the best times.
#include <QFontMetrics>
#include <QLabel>
#include <QLineF>
#include <QPaintEvent>
#include <algorithm>
#include <cstdio>

#include "play/PlayerFiles.h"
#include "res/WindowWords.h"
#include "ui/Accessible.h"
#include "ui/BoardLines.h"
#include "ui/KeyTable.h"
#include "ui/MainDlg.h"

namespace {

COLORREF ShadeColour(const CBoardColours& colours, std::uint8_t nShade) {
    switch (nShade) {
        case kShadeUnit:
            return colours.unitShade;
        case kShadeBasis:
            return colours.basisShade;
        case kShadeTarget:
            return colours.targetShade;
        case kShadeWrong:
            return colours.wrongShade;
        case kShadeCentre:
            return colours.centreShade;
        default:
            return colours.background;
    }
}

COLORREF HighlightColour(const CBoardColours& colours, std::uint8_t nHighlight) {
    if (nHighlight == kHighlightDigit) return colours.sameDigit;
    if (nHighlight == kHighlightUnit) return colours.cursorUnits;
    return colours.background;
}

}  // namespace

void CMainDlg::paintEvent(QPaintEvent* event) {
    m_rcPaint = GetTemplateTransform().inverted().mapRect(event->rect());  // in template pixels, as painted
    OnPaint();
}

void CMainDlg::OnPaint() {
    CDC dc(this);
    if (isMinimized()) {
        const QSize icon(32, 32);
        const QPoint at((width() - icon.width() + 1) / 2, (height() - icon.height() + 1) / 2);
        windowIcon().paint(&dc, QRect(at, icon));
        return;
    }
    NotifyBoardAccessibility(this);           // what is painted now is what a screen reader is told
    dc.setTransform(GetTemplateTransform());  // painted at the template's size, shown at the window's
    const CBoardView view = m_midEnd.GetView();
    if (!view.bBoard) return;
    if (m_nMode == kPlayMode) UpdateRecordsText();
    DrawBoard(&dc, view);
    DrawPencilSign(&dc, view.bPencilMode);
    if (!view.strHint.empty()) DrawHint(&dc, view.strHint);
}

void CMainDlg::UpdateRecordsText() {
    // The records of the kind of puzzle chosen in the settings; puzzles with one solution are named so.
    const int kind = static_cast<int>(m_dealOptions.kind);
    m_strRecords = Tr(kind == 1 ? words::kRecordsUnique : words::kRecordsClassic) + "\n";
    for (int level = 0; level < 5; ++level)
        m_strRecords +=
            Fill(Tr("Window", "Level%1:%2秒"),
                 {std::to_string(level + 1), std::to_string(playerfiles::GetBestTime(kind, level))}) +
            "\n";
    // Only the records text goes out to its control here. A paint can come in the middle of a radio click
    // (Qt paints the dialog behind a pressed button at once), before the click has reached m_nStage; writing
    // the radios back from the members then would undo the click.
    auto* records = static_cast<QLabel*>(GetDlgItem(IDC_RECORDS));
    const QString text = QString::fromStdString(m_strRecords);
    if (records->text() != text) records->setText(text);
}

void CMainDlg::DrawBoard(CDC* pDC, const CBoardView& view) {
    const CBoardGeometry geometry = GetGeometry();
    const CRect rc = geometry.Board();
    CDcPainter painter(pDC, false);
    painter.FillRectangle(rc, Colours().background, Colours().background);
    if (view.bPaused) {
        // Nothing of the board shows while the game is paused.
        painter.DrawCenteredText(rc, Tr(words::kPaused), 240, Colours().userDigit, kTransparentBack);
        return;
    }
    DrawHighlights(pDC, GetLines(), view);
    // Block by block, as the board is laid out.
    for (int by = 0; by < 3; ++by)
        for (int bx = 0; bx < 3; ++bx) DrawBlock(pDC, geometry.Block(bx, by), bx, by, view);
    DrawChain(pDC, geometry, view);
}

void CMainDlg::DrawChain(CDC* pDC, const CBoardGeometry& geometry, const CBoardView& view) {
    if (view.links.empty()) return;
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing);
    for (const CLinkView& link : view.links) {
        const CRect from = geometry.Mark(link.nFromCell % 9, link.nFromCell / 9, link.nFromDigit);
        const CRect to = geometry.Mark(link.nToCell % 9, link.nToCell / 9, link.nToDigit);
        if (from.Width() <= 0 || to.Width() <= 0) continue;
        const QPointF a((from.left + from.right) / 2.0, (from.top + from.bottom) / 2.0);
        const QPointF b((to.left + to.right) / 2.0, (to.top + to.bottom) / 2.0);
        const QLineF line(a, b);
        // From the edge of one small digit to the edge of the other, so that both stay readable.
        double dInset = std::max(from.Width(), from.Height()) / 2.0;
        if (line.length() <= 2 * dInset) dInset = line.length() / 4;  // two marks of one cell side by side
        if (line.length() <= 0) continue;
        const QPointF step = (b - a) * (dInset / line.length());
        QPen pen(ColorFromRef(Colours().chainLine), 2.0, link.bStrong ? Qt::SolidLine : Qt::DashLine,
                 Qt::FlatCap);
        if (!link.bStrong) pen.setDashPattern({3.0, 2.0});
        pDC->setPen(pen);
        pDC->drawLine(QLineF(a + step, b - step));
    }
    pDC->restore();
}

void CMainDlg::DrawBlock(CDC* pDC, CRect /*rcBlock*/, int bx, int by, const CBoardView& view) {
    const CBoardGeometry geometry = GetGeometry();
    const CBoardLines lines = GetLines();
    const int n = CBlock::GetSize();
    for (int cy = 0; cy < n; ++cy) {
        for (int cx = 0; cx < n; ++cx) {
            const int x = GetBoardCoord(bx, cx);
            const int y = GetBoardCoord(by, cy);
            const CRect rcCell = geometry.Cell(x, y);
            // A cell wholly outside the repainted area is left as it stands; its frame reaches 2 pixels out.
            if (!m_rcPaint.intersects(
                    QRect(rcCell.left, rcCell.top, rcCell.Width(), rcCell.Height()).adjusted(-2, -2, 2, 2)))
                continue;
            const CCellView& cell = view.Cell(x, y);
            if (cell.nShade != kNoShade)
                FillShown(pDC, lines.Cell(x, y), ShadeColour(Colours(), cell.nShade));
            DrawCellFrame(pDC, lines, x, y, view.IsCursor(x, y), cell.bConflict);
            const COLORREF crBack = cell.nShade != kNoShade ? ShadeColour(Colours(), cell.nShade)
                                                            : HighlightColour(Colours(), cell.nHighlight);
            DrawCellDigit(pDC, lines, x, y, cell, crBack);
        }
    }
}

void CMainDlg::DrawHighlights(CDC* pDC, const CBoardLines& lines, const CBoardView& view) {
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const COLORREF crBack = HighlightColour(Colours(), view.Cell(x, y).nHighlight);
            if (view.Cell(x, y).nHighlight == kNoHighlight) continue;
            // Inside the frame lines, which the cells draw over it afterwards.
            const CRect rc = lines.Cell(x, y);
            const int w = lines.Width(1);
            FillShown(pDC, CRect{rc.left + w, rc.top + w, rc.right, rc.bottom}, crBack);
        }
    }
}

void CMainDlg::FillShown(CDC* pDC, const CRect& rcShown, COLORREF cr) {
    const QRect area(rcShown.left, rcShown.top, rcShown.Width(), rcShown.Height());
    if (!GetTemplateTransform().mapRect(m_rcPaint).adjusted(-1, -1, 1, 1).intersects(area)) return;
    pDC->save();
    pDC->resetTransform();
    pDC->fillRect(area, ColorFromRef(cr));
    pDC->restore();
}

void CMainDlg::DrawCellFrame(CDC* pDC, const CBoardLines& lines, int x, int y, bool bCursor, bool bConflict) {
    // Each frame at least as many pixels wide as at the template's size, so that the cursor and a repeat
    // stay apart from the cell lines on the smallest window.
    const int nLine = lines.Width(1);
    if (bCursor) {
        DrawLineFrame(pDC, lines.Cell(x, y), nLine, lines.Width(3), Colours().cursorFrame);
    } else if (bConflict) {
        DrawLineFrame(pDC, lines.Cell(x, y), nLine, lines.Width(2), Colours().conflictFrame);
    } else {
        DrawLineFrame(pDC, lines.Cell(x, y), nLine, nLine, Colours().cellFrame);
    }
}

namespace {

// The nine small digits of the marks, drawn once for a size and colour and kept: a board can hold hundreds
// of marks. A hint's struck candidates are the second set, in a colour of their own.
const QImage& MarkGlyph(int nDigit, QSize size, COLORREF colour, bool bStruck) {
    static QSize s_size[2];
    static COLORREF s_colour[2];
    static QImage s_glyphs[2][10];  // images, not pixmaps: they may outlive the application object
    const int nSet = bStruck ? 1 : 0;
    if (size != s_size[nSet] || colour != s_colour[nSet]) {
        s_size[nSet] = size;
        s_colour[nSet] = colour;
        // A digit is about seven tenths of its font's height: the font overfills the mark's box so that the
        // digit itself nearly does, yet never spills out of the box, so that on a small board the marks of
        // two rows stay apart.
        QFont font(QStringLiteral("ＭＳ ゴシック"));
        font.setBold(true);
        for (int nPixels = std::max(6, size.height() * 13 / 10);; --nPixels) {
            font.setPixelSize(nPixels);
            if (nPixels == 6 ||
                QFontMetrics(font).tightBoundingRect(QStringLiteral("8")).height() <= size.height())
                break;
        }
        for (int d = 1; d <= 9; ++d) {
            QImage glyph(size, QImage::Format_ARGB32_Premultiplied);
            glyph.fill(Qt::transparent);
            QPainter painter(&glyph);
            painter.setFont(font);
            painter.setPen(ColorFromRef(colour));
            painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QString(QChar('0' + d)));
            s_glyphs[nSet][d] = glyph;
        }
    }
    return s_glyphs[nSet][nDigit];
}

}  // namespace

void CMainDlg::DrawCellDigit(CDC* pDC, const CBoardLines& lines, int x, int y, const CCellView& cell,
                             COLORREF crBack) {
    if (cell.nDigit != 0) {
        const COLORREF colour = cell.bGiven ? Colours().givenDigit : Colours().userDigit;
        CDcPainter(pDC, false)
            .DrawCenteredText(GetGeometry().Cell(x, y), std::to_string(cell.nDigit), 200, colour, crBack);
        return;
    }
    const unsigned wAll = cell.wMarks | cell.wShown | cell.wStruck;
    if (wAll == 0) return;
    // The marks are drawn in the window's own pixels, each glyph made at the size it shows: a glyph made
    // at the template's size and scaled down loses whole rows of its pixels.
    pDC->save();
    pDC->resetTransform();
    for (int d = 1; d <= 9; ++d) {
        const unsigned bit = 1u << (d - 1);
        if ((wAll & bit) == 0) continue;
        const CRect rc = lines.Mark(x, y, d);
        if (rc.Width() <= 0) break;
        const bool bStruck = (cell.wStruck & bit) != 0;
        pDC->drawImage(rc.left, rc.top,
                       MarkGlyph(d, QSize(rc.Width(), rc.Height()),
                                 bStruck ? Colours().struckMark : Colours().mark, bStruck));
    }
    pDC->restore();
}

CRect CMainDlg::GetPencilSignRect() const {
    const QRect r = MapDialogRect(262, 7, 88, 14);
    return CRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CMainDlg::DrawPencilSign(CDC* pDC, bool bOn) {
    const CRect rc = GetPencilSignRect();
    CDcPainter painter(pDC, false);
    const COLORREF crBack = bOn ? Colours().pencilOn : Colours().pencilOff;
    painter.FillRectangle(rc, crBack, crBack);
    const std::string key = " (" + KeyLabel(Action::TogglePencil) + ")";
    painter.DrawCenteredText(rc, Tr(bOn ? words::kPencilOn : words::kPencilOff) + key, 100,
                             bOn ? Colours().pencilOnText : Colours().pencilOffText, kTransparentBack);
}

CRect CMainDlg::GetHintRect() const {
    const QRect r = MapDialogRect(262, 26, 88, 108);
    return CRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CMainDlg::DrawHint(CDC* pDC, const std::string& strText) {
    const CRect rc = GetHintRect();
    CDcPainter(pDC, false).FillRectangle(rc, Colours().hintFrame, Colours().hintBack);
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPixelSize(13);
    pDC->setFont(font);
    pDC->setPen(ColorFromRef(Colours().userDigit));
    pDC->drawText(QRect(rc.left + 6, rc.top + 5, rc.Width() - 12, rc.Height() - 10),
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(strText));
}
