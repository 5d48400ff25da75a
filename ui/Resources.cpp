// The title picture and the icon, drawn by the program.
#include "ui/Resources.h"

#include <QFont>
#include <QLabel>
#include <QPainter>

#include "ui/Theme.h"
#include "ui/Translations.h"

namespace {

// The title at 600 x 200 on the painter, in the theme's colours.
void DrawTitle(QPainter& painter, const CBoardColours& colours = LightColours()) {
    // The picture is always laid out in 600 x 200 units; a caller that wants another size scales
    // the painter first.
    painter.fillRect(QRect(0, 0, 600, 200), ColorFromRef(colours.titleBack));
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("HGS創英角ﾎﾟｯﾌﾟ体"));
    // Pixels rather than points keep the letters in proportion to the 600 x 200 area whatever the
    // device's resolution.
    font.setPixelSize(130);
    font.setBold(true);
    painter.setFont(font);
    const QString title = QTr("Window", "ぺるも");
    const QRect area(0, 0, 600, 200);
    painter.setPen(ColorFromRef(colours.titleShadow));
    // The shadow, 8 units right and down, has to come first so that the letters drawn next cover
    // it.
    painter.drawText(area.translated(8, 8), Qt::AlignCenter, title);
    painter.setPen(ColorFromRef(colours.titleText));
    painter.drawText(area, Qt::AlignCenter, title);
}

// The title picture control: the picture is painted when shown, at the control's size, and no copy of it
// is kept in memory.
class CTitlePicture : public QLabel {
public:
    using QLabel::QLabel;

    void SetColours(const CBoardColours& colours) {
        // Compares addresses, not contents: the same set given again causes no repaint.
        if (m_pColours == &colours) return;
        m_pColours = &colours;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Stretches each direction on its own: at 300 x 100 both factors are 0.5, while a control
        // of other proportions distorts the letters.
        painter.scale(width() / 600.0, height() / 200.0);
        DrawTitle(painter, *m_pColours);
    }

private:
    // Never null, and not a copy: the colours given to SetColours must outlive the control, as the
    // constant sets behind LightColours and DarkColours do.
    const CBoardColours* m_pColours = &LightColours();
};

}  // namespace

QLabel* CreateTitlePicture(QWidget* pParent) {
    auto* picture = new CTitlePicture(pParent);
    picture->setAccessibleName(QTr("Window", "ぺるも"));
    return picture;
}

void SetTitleColours(QWidget* pPicture, const CBoardColours& colours) {
    // CTitlePicture has no Q_OBJECT, so qobject_cast could not tell it from a plain QLabel. Null
    // or any other widget is ignored.
    if (auto* picture = dynamic_cast<CTitlePicture*>(pPicture)) picture->SetColours(colours);
}

QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 204));
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    // A small grid of three by three cells, one of them filled in red.
    const double margin = size / 8.0;
    // At size 32 the margin is 4 and a cell 8, so the grid runs from 4 to 28; at 16 they are 2 and
    // 4.
    const double cell = (size - 2 * margin) / 3.0;
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRect(QRectF(margin, margin, 3 * cell, 3 * cell));
    painter.setBrush(QColor(204, 0, 0));
    painter.drawRect(QRectF(margin + cell, margin + cell, cell, cell));
    // The lines come after the fills, which would otherwise cover them.
    painter.setPen(QPen(QColor(38, 38, 38), size >= 32 ? 1.5 : 1.0));
    painter.setBrush(Qt::NoBrush);
    // Three cells need four lines in each direction, hence <=.
    for (int i = 0; i <= 3; ++i) {
        const double at = margin + i * cell;
        painter.drawLine(QPointF(margin, at), QPointF(margin + 3 * cell, at));
        painter.drawLine(QPointF(at, margin), QPointF(at, margin + 3 * cell));
    }
    return pixmap;
}

const QPixmap& TitleBitmap() {
    // Drawn once, on the first call, which must come after the QGuiApplication exists because
    // QPixmap needs it. The picture keeps the light colours and the language of that moment.
    static const QPixmap title = [] {
        QPixmap pixmap(600, 200);
        QPainter painter(&pixmap);
        DrawTitle(painter);
        return pixmap;
    }();
    return title;
}

const QIcon& ProgramIcon() {
    static const QIcon icon = [] {
        QIcon made;
        made.addPixmap(DrawIcon(32));
        made.addPixmap(DrawIcon(16));
        return made;
    }();
    return icon;
}

void RegisterFontSubstitutes() {
    // Qt turns to these only when the named face is not installed, and tries them in the order
    // listed.
    const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                                QStringLiteral("Noto Sans CJK JP")};
    const QStringList proportional = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), proportional);
    QFont::insertSubstitutions(QStringLiteral("HGS創英角ﾎﾟｯﾌﾟ体"), proportional);
}
