// The number pad: a frame of ten buttons that never take the keyboard focus from the window.
#include "ui/NumberPad.h"

#include <QGridLayout>
#include <QPushButton>

CNumberPad::CNumberPad(QWidget* pParent) : QFrame(pParent) {
    setObjectName(QStringLiteral("numberPad"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    const QSize size(30, 26);
    for (int n = 0; n <= 9; ++n) {
        auto* button = new QPushButton(n == 0 ? QStringLiteral("消す") : QString::number(n), this);
        button->setObjectName(QStringLiteral("pad%1").arg(n));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        if (n != 0) button->setFixedSize(size);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A noted mark shows as a pressed button, plainly.
        button->setStyleSheet(
            QStringLiteral("QPushButton:checked { background-color: #f0a000; color: black;"
                           " border: 1px solid #a06800; border-radius: 3px; }"));
        connect(button, &QPushButton::clicked, this, [this, n] { emit Chosen(n); });
        m_buttons[n] = button;
        if (n == 0) {
            button->setFixedSize(size.width() * 3 + grid->spacing() * 2, size.height());
            grid->addWidget(button, 3, 0, 1, 3);
        } else {
            grid->addWidget(button, (n - 1) / 3, (n - 1) % 3);
        }
    }
    grid->setSizeConstraint(QLayout::SetFixedSize);
    hide();
}

void CNumberPad::SetMarks(bool bPencilMode, unsigned wMarks) {
    for (int n = 1; n <= 9; ++n) {
        m_buttons[n]->setCheckable(bPencilMode);
        m_buttons[n]->setChecked(bPencilMode && (wMarks & (1u << (n - 1))) != 0);
    }
}
