// The number pad: a frame of ten buttons that never take the keyboard focus from the window.
#include "ui/NumberPad.h"

#include <QGridLayout>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "play/BoardView.h"
#include "ui/Translations.h"

namespace {

// A digit with a small count under it: how many of the digit are still to place. At none left the digit is
// greyed and a check stands for the count; more than nine placed shows how many too many, in the colour of
// the board's repeat frames.
class CPadDigit : public QPushButton {
public:
    CPadDigit(int nDigit, QWidget* pParent) : QPushButton(QString::number(nDigit), pParent) {}

    void SetLeft(int nLeft) {
        if (nLeft == m_nLeft) return;
        m_nLeft = nLeft;
        Describe();
        update();
    }
    // The count is told only while the pad shows: a closed pad's counts are those of when it last opened.
    void SetTold(bool bTold) {
        m_bTold = bTold;
        Describe();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);

        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const QRect upper(area.left(), area.top(), area.width(), area.height() * 3 / 5);
        const QRect lower(area.left(), upper.bottom() + 1, area.width(), area.bottom() - upper.bottom());
        const bool bDone = m_nLeft == 0;
        const QColor text =
            option.palette.color(bDone ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        painter.setPen(text);
        painter.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, QPushButton::text());
        if (bDone) {
            // A check drawn, not a character: every font has the lines.
            const qreal w = lower.width(), h = lower.height();
            QPainterPath check;
            check.moveTo(lower.left() + w * 0.36, lower.top() + h * 0.5);
            check.lineTo(lower.left() + w * 0.47, lower.top() + h * 0.75);
            check.lineTo(lower.left() + w * 0.66, lower.top() + h * 0.2);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.strokePath(check, QPen(QColor(0, 140, 60), 1.6));
            return;
        }
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 0.75);
        painter.setFont(font);
        if (m_nLeft < 0) painter.setPen(QColor(12, 0, 204));
        painter.drawText(lower, Qt::AlignHCenter | Qt::AlignTop, QString::number(m_nLeft));
    }

private:
    void Describe() {
        setAccessibleDescription(!m_bTold       ? QString()
                                 : m_nLeft > 0  ? QTr("Window", "残り%1個").arg(m_nLeft)
                                 : m_nLeft == 0 ? QTr("Window", "置き終わりました")
                                                : QTr("Window", "%1個多すぎます").arg(-m_nLeft));
    }

    int m_nLeft = 9;
    bool m_bTold = false;
};

}  // namespace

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
    const QSize digitSize(30, 36);  // room for the count under the digit
    for (int n = 0; n <= 9; ++n) {
        QPushButton* button = n == 0 ? new QPushButton(QTr("Window", "消す"), this) : new CPadDigit(n, this);
        button->setObjectName(QStringLiteral("pad%1").arg(n));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        if (n != 0) button->setFixedSize(digitSize);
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

void CNumberPad::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    for (int n = 1; n <= 9; ++n) static_cast<CPadDigit*>(m_buttons[n])->SetTold(true);
}

void CNumberPad::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    for (int n = 1; n <= 9; ++n) static_cast<CPadDigit*>(m_buttons[n])->SetTold(false);
}

void CNumberPad::SetMarks(bool bPencilMode, unsigned wMarks) {
    for (int n = 1; n <= 9; ++n) {
        m_buttons[n]->setCheckable(bPencilMode);
        m_buttons[n]->setChecked(bPencilMode && (wMarks & (1u << (n - 1))) != 0);
    }
}

void CNumberPad::ShowDigitsLeft(const CBoardView& view) {
    int placed[10] = {};
    for (const CCellView& cell : view.cells)
        if (cell.nDigit >= 1 && cell.nDigit <= 9) ++placed[cell.nDigit];
    for (int n = 1; n <= 9; ++n) static_cast<CPadDigit*>(m_buttons[n])->SetLeft(9 - placed[n]);
}

void CNumberPad::Retranslate() {
    m_buttons[0]->setText(QTr("Window", "消す"));
}
