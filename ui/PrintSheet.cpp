// Painting puzzles on paged devices.
#include "ui/PrintSheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "ui/Translations.h"

namespace {

// The face the window's digits ask for; font substitution finds an installed Japanese face.
const QString kFace = QStringLiteral("ＭＳ ゴシック");

// Cells of the grid, digits too, in `rc` (a square).
void PaintGrid(QPainter& painter, const QRectF& rc, const std::array<int, 81>& digits,
               const std::array<bool, 81>& given) {
    // Line widths and digit size all follow from the cell, so the grid keeps its proportions at
    // any resolution. A cell of 120 gives thin lines of 3, thick ones of 10 and digits of 74
    // pixels.
    const double cell = rc.width() / 9;
    painter.setPen(QPen(Qt::black, std::max(1.0, cell / 40)));
    for (int i = 0; i <= 9; ++i) {
        if (i % 3 == 0) continue;
        painter.drawLine(QPointF(rc.left() + i * cell, rc.top()), QPointF(rc.left() + i * cell, rc.bottom()));
        painter.drawLine(QPointF(rc.left(), rc.top() + i * cell), QPointF(rc.right(), rc.top() + i * cell));
    }
    painter.setPen(QPen(Qt::black, std::max(2.0, cell / 12)));
    for (int i = 0; i <= 9; i += 3) {
        painter.drawLine(QPointF(rc.left() + i * cell, rc.top()), QPointF(rc.left() + i * cell, rc.bottom()));
        painter.drawLine(QPointF(rc.left(), rc.top() + i * cell), QPointF(rc.right(), rc.top() + i * cell));
    }
    QFont bold(kFace);
    bold.setPixelSize(std::max(4, static_cast<int>(cell * 0.62)));
    bold.setBold(true);
    QFont light = bold;
    light.setBold(false);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const int n = y * 9 + x;
            if (digits[n] == 0) continue;
            painter.setFont(given[n] ? bold : light);
            // Digits that are not given are grey as well as light, which tells them from the
            // puzzle's own.
            painter.setPen(given[n] ? Qt::black : QColor(0x50, 0x50, 0x50));
            painter.drawText(QRectF(rc.left() + x * cell, rc.top() + y * cell, cell, cell), Qt::AlignCenter,
                             QString::number(digits[n]));
        }
}

// How many grids stand side by side and one above the other on a page.
struct Layout {
    int columns;
    int rows;
};

// Lays the grids out `layout` to a page, each with its caption below; a heading tops every page.
int PaintPages(QPagedPaintDevice& device, QPainter& painter, const QString& heading,
               const std::vector<const SPaperPuzzle*>& puzzles, bool bSolutions, Layout layout, bool bFirst) {
    const QRectF page(0, 0, device.width(), device.height());
    // A fortieth of the page height is the unit for the heading, the gaps and the captions.
    const double line = page.height() / 40;
    QFont captionFont(kFace);
    captionFont.setPixelSize(std::max(6, static_cast<int>(line * 0.55)));
    QFont headingFont(kFace);
    headingFont.setPixelSize(std::max(8, static_cast<int>(line * 0.8)));
    headingFont.setBold(true);

    const int perPage = layout.columns * layout.rows;
    const double boxWidth = page.width() / layout.columns;
    const double boxHeight = (page.height() - 1.5 * line) / layout.rows;
    // The grid is square, so the tighter direction decides. On a page of 2400 by 3400 with 2
    // columns and 3 rows, line is 85; the width allows 1032 and the height about 904, so side is
    // about 904. The 2.2 lines held back take the caption and the space around it.
    const double side = std::min(boxWidth * 0.86, boxHeight - 2.2 * line);
    int pages = 0;
    for (size_t first = 0; first < puzzles.size(); first += perPage) {
        // A painter that has just begun is already on a page, so newPage() there would leave a
        // blank sheet. With bFirst false, earlier pages exist and the first page here needs a new
        // sheet too.
        if (!bFirst || pages > 0) device.newPage();
        ++pages;
        painter.setFont(headingFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter, heading);
        for (size_t i = first; i < std::min(puzzles.size(), first + perPage); ++i) {
            const int slot = static_cast<int>(i - first);
            // Slots fill row by row: in two columns slot 4 falls in column 0 of the third row.
            const double left = (slot % layout.columns) * boxWidth + (boxWidth - side) / 2;
            const double top = 1.5 * line + (slot / layout.columns) * boxHeight;
            const QRectF grid(left, top, side, side);
            const SPaperPuzzle& puzzle = *puzzles[i];
            if (bSolutions) {
                std::array<bool, 81> given{};
                for (int n = 0; n < 81; ++n) given[n] = puzzle.given[n];
                // The given digits stay bold in the solution, so the puzzle can still be read in
                // it.
                PaintGrid(painter, grid, puzzle.solution, given);
            } else {
                PaintGrid(painter, grid, puzzle.digits, puzzle.given);
            }
            // A caption wider than its grid's share of the page gets a smaller font, never a cut.
            QFont font = captionFont;
            // Measured against the device, so that the width is in the same pixels as boxWidth. A
            // caption 1500 wide in a box of 1200 takes a font of 46 down to 46 * 1152 / 1500,
            // which is 35.
            const double wide = QFontMetricsF(font, &device).horizontalAdvance(puzzle.caption);
            if (wide > boxWidth * 0.96)
                font.setPixelSize(std::max(4, static_cast<int>(font.pixelSize() * boxWidth * 0.96 / wide)));
            painter.setFont(font);
            painter.setPen(Qt::black);
            // The rectangle starts at the edge of the box, not of the grid, so a caption may be
            // wider than its grid and still be centred under it.
            painter.drawText(QRectF(left - (boxWidth - side) / 2, grid.bottom() + 0.2 * line, boxWidth, line),
                             Qt::AlignHCenter | Qt::AlignTop, puzzle.caption);
        }
    }
    return pages;
}

}  // namespace

// Returns the number of pages, solutions included; 0 means that there was nothing to print or the
// painter could not begin on the device.
int PrintPuzzles(QPagedPaintDevice& device, const QString& strTitle, const std::vector<SPaperPuzzle>& puzzles,
                 bool bSolutions) {
    if (puzzles.empty()) return 0;
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    // Both lists point into the caller's vector, which must stay unchanged until the pages are
    // painted.
    std::vector<const SPaperPuzzle*> all;
    std::vector<const SPaperPuzzle*> solved;
    for (const SPaperPuzzle& puzzle : puzzles) {
        all.push_back(&puzzle);
        if (std::any_of(puzzle.solution.begin(), puzzle.solution.end(), [](int d) { return d != 0; }))
            solved.push_back(&puzzle);
    }
    // A single puzzle gets the whole page. Thirteen puzzles make 3 pages of six at most, and their
    // solutions, twelve to a page, another 2 if all are solved.
    const Layout layout = puzzles.size() == 1 ? Layout{1, 1} : Layout{2, 3};
    int pages = PaintPages(device, painter, strTitle, all, false, layout, true);
    if (bSolutions && !solved.empty())
        pages +=
            PaintPages(device, painter, strTitle + QTr("Print", "　答え"), solved, true, Layout{3, 4}, false);
    painter.end();
    return pages;
}
