// A dialog that grows and shrinks with its window: every control at its template rectangle times one scale,
// the font at its point size times the same scale, the whole centred when the window's proportions differ.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "ui/Dialog.h"

namespace {

// Below this the texts of the controls no longer fit them.
constexpr double kLeastScale = 0.6;

// Room that the window system's frame and title bar take around the window.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

}  // namespace

void CDialog::EnableScaling() {
    m_bScaling = true;
    setMinimumSize(static_cast<int>(std::ceil(m_templateSize.width() * kLeastScale)),
                   static_cast<int>(std::ceil(m_templateSize.height() * kLeastScale)));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(false);
    // The template's size, or less on a screen too small for it.
    QSize size = m_templateSize;
    if (const QScreen* screen = this->screen(); screen != nullptr) {
        const QRect available = screen->availableGeometry();
        const double fit =
            std::min(static_cast<double>(available.width() - kFrameWidth) / m_templateSize.width(),
                     static_cast<double>(available.height() - kFrameHeight) / m_templateSize.height());
        if (fit < 1.0)
            size = (QSizeF(m_templateSize) * std::max(fit, kLeastScale)).toSize().expandedTo(minimumSize());
    }
    resize(size);
    LayOut();
}

QTransform CDialog::GetTemplateTransform() const {
    return QTransform::fromTranslate(m_origin.x(), m_origin.y()).scale(m_dScale, m_dScale);
}

QRect CDialog::GetItemTemplateRect(int nID) const {
    const QWidget* item = GetDlgItem(nID);
    for (const auto& [widget, rect] : m_templateRects)
        if (widget == item) return rect;
    return QRect();
}

void CDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (m_bScaling) LayOut();
}

void CDialog::LayOut() {
    const double scale =
        std::max(kLeastScale, std::min(static_cast<double>(width()) / m_templateSize.width(),
                                       static_cast<double>(height()) / m_templateSize.height()));
    m_dScale = scale;
    m_origin = QPoint(static_cast<int>((width() - m_templateSize.width() * scale) / 2),
                      static_cast<int>((height() - m_templateSize.height() * scale) / 2));
    const auto at = [&](int v) { return static_cast<int>(std::lround(v * scale)); };
    for (const auto& [widget, rect] : m_templateRects) {
        // Both edges scaled, so that neighbouring controls stay as far apart as in the template.
        const int left = at(rect.left()), top = at(rect.top());
        widget->setGeometry(m_origin.x() + left, m_origin.y() + top, at(rect.left() + rect.width()) - left,
                            at(rect.top() + rect.height()) - top);
        // Pictures grow with the rest; at the template's size they are shown as they are, without the
        // scaled copy that a label keeps.
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->pixmap().isNull())
            label->setScaledContents(scale != 1.0);
    }
    QFont font = m_templateFont;
    font.setPointSizeF(m_templateFont.pointSizeF() * scale);
    setFont(font);
    // A control with a style sheet of its own keeps the font it was polished with: it is told anew.
    for (const auto& [widget, rect] : m_templateRects)
        if (!widget->styleSheet().isEmpty()) widget->setFont(font);
    FitButtonTexts();
    update();
}

void CDialog::FitButtonTexts() {
    // Room that a push button's frame and padding take from its text.
    constexpr int kButtonMargin = 6;
    for (const auto& [widget, rect] : m_templateRects) {
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button == nullptr || button->text().isEmpty()) continue;
        QFont fit = font();
        const int room = button->width() - kButtonMargin;
        const int advance = QFontMetrics(fit).horizontalAdvance(button->text());
        if (room > 0 && advance > room) fit.setPointSizeF(fit.pointSizeF() * room / advance);
        if (button->font() != fit) button->setFont(fit);
    }
}
