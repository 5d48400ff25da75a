// A dialog that grows with its window: every control at its template rectangle times one scale, the font
// at its point size times the same scale, the whole centred when the window's proportions differ.
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "ui/Dialog.h"

void CDialog::EnableScaling() {
    m_bScaling = true;
    setMinimumSize(m_templateSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(false);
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
    const double scale = std::max(1.0, std::min(static_cast<double>(width()) / m_templateSize.width(),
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
    update();
}
