// Painting the times of the games.
#include "ui/HistoryPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "res/WindowWords.h"
#include "ui/Translations.h"

namespace {

// The step of the seconds' scale: 1, 2 or 5 times a power of ten, giving at most five steps up to `top`.
long long ScaleStep(long long top) {
    long long step = 1;
    for (;;) {
        for (const long long factor : {1, 2, 5})
            if (top <= step * factor * 5) return step * factor;
        step *= 10;
    }
}

constexpr QColor kLine{0x30, 0x60, 0xA0};
constexpr QColor kBest{0xD0, 0x30, 0x20};

}  // namespace

CHistoryPlot::CHistoryPlot(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("historyPlot"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CHistoryPlot::SetTimes(std::vector<int> times, int nBestIndex) {
    m_times = std::move(times);
    m_nBestIndex = nBestIndex >= 0 && nBestIndex < static_cast<int>(m_times.size()) ? nBestIndex : -1;
    // What a screen reader says of the picture: how many games, and the best.
    QString description = QString::number(m_times.size()) + QTr(words::kHistoryGames);
    if (m_nBestIndex >= 0)
        description += QStringLiteral(", ") + QTr(words::kHistoryBest) + QLatin1Char(' ') +
                       QString::number(m_times[m_nBestIndex]) + QTr(words::kSeconds);
    setAccessibleDescription(description);
    update();
}

long long CHistoryPlot::ScaleTop() const {
    const long long longest =
        m_times.empty() ? 1 : std::max(1, *std::max_element(m_times.begin(), m_times.end()));
    const long long step = ScaleStep(longest);
    return (longest + step - 1) / step * step;
}

QRectF CHistoryPlot::PlotArea() const {
    // Room on the left for the longest label of the scale, below for the games' numbers.
    const QFontMetrics metrics(font());
    const int labelWidth = metrics.horizontalAdvance(QString::number(ScaleTop()) + QTr(words::kSeconds));
    const qreal left = labelWidth + 12, top = metrics.height(), bottom = metrics.height() * 2.0 + 8;
    return QRectF(left, top, std::max<qreal>(1, width() - left - 16),
                  std::max<qreal>(1, height() - top - bottom));
}

QPointF CHistoryPlot::DotAt(int i) const {
    const QRectF area = PlotArea();
    const int n = static_cast<int>(m_times.size());
    // One game stands in the middle; more spread from edge to edge.
    const qreal x = n <= 1 ? area.center().x() : area.left() + area.width() * i / (n - 1);
    const qreal y =
        area.bottom() - area.height() * m_times[static_cast<std::size_t>(i)] / static_cast<qreal>(ScaleTop());
    return {x, y};
}

void CHistoryPlot::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor text = palette().color(QPalette::Text);
    if (m_times.empty()) {
        painter.setPen(text);
        painter.drawText(rect(), Qt::AlignCenter, QTr(words::kHistoryNoTimes));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = PlotArea();
    const QFontMetrics metrics(font());

    // The seconds' scale: a faint line at each step, its value on the left.
    const long long top = ScaleTop(), step = ScaleStep(top);
    QColor grid = text;
    grid.setAlpha(50);
    for (long long s = 0; s <= top; s += step) {
        const qreal y = area.bottom() - area.height() * static_cast<qreal>(s) / static_cast<qreal>(top);
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, area.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(s) + QTr(words::kSeconds));
    }
    painter.setPen(QPen(text, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());

    // The games' numbers under the first and the last, and the axis' name between them.
    const int n = static_cast<int>(m_times.size());
    const qreal labelTop = area.bottom() + 4;
    painter.drawText(QRectF(DotAt(0).x() - 30, labelTop, 60, metrics.height()), Qt::AlignHCenter,
                     QStringLiteral("1"));
    if (n > 1)
        painter.drawText(QRectF(DotAt(n - 1).x() - 30, labelTop, 60, metrics.height()), Qt::AlignHCenter,
                         QString::number(n));
    painter.drawText(QRectF(area.left(), labelTop + metrics.height(), area.width(), metrics.height()),
                     Qt::AlignHCenter, QTr(words::kHistoryGames));

    // The line through the games, a dot on each.
    QPainterPath path(DotAt(0));
    for (int i = 1; i < n; ++i) path.lineTo(DotAt(i));
    painter.setPen(QPen(kLine, 2));
    painter.drawPath(path);
    painter.setBrush(kLine);
    const qreal radius = n > 60 ? 2.0 : 3.5;
    for (int i = 0; i < n; ++i) painter.drawEllipse(DotAt(i), radius, radius);

    // The best: a larger dot of its own colour in a ring, with its time beside it.
    if (m_nBestIndex >= 0) {
        const QPointF best = DotAt(m_nBestIndex);
        painter.setPen(QPen(kBest, 2));
        painter.setBrush(kBest);
        painter.drawEllipse(best, 5.5, 5.5);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(best, 9.0, 9.0);
        const QString label = QTr(words::kHistoryBest) + QLatin1Char(' ') +
                              QString::number(m_times[static_cast<std::size_t>(m_nBestIndex)]) +
                              QTr(words::kSeconds);
        const qreal labelWidth = metrics.horizontalAdvance(label) + 4;
        // Right of the dot where there is room, otherwise left of it; above it, inside the widget.
        qreal x = best.x() + 12;
        if (x + labelWidth > width()) x = best.x() - 12 - labelWidth;
        const qreal y = std::max<qreal>(0, best.y() - 12 - metrics.height());
        // On a plate of the background, so that the line and the dots it covers never blur it.
        const QRectF plate(x - 2, y, labelWidth + 4, metrics.height());
        QColor back = palette().color(QPalette::Base);
        back.setAlpha(235);
        painter.setPen(QPen(kBest, 1));
        painter.setBrush(back);
        painter.drawRoundedRect(plate, 3, 3);
        painter.drawText(plate, Qt::AlignCenter, label);
    }
}
