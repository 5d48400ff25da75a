// The program's place on the desktop.
#include "app/Desktop.h"

#include <QApplication>
#include <QFont>

#include "ui/Resources.h"
#include "ui/Translations.h"

void SetUpDesktopApplication() {
    QApplication::setApplicationName(QStringLiteral("Pelumo"));
    // No display name: Qt would append it to the caption of every window but one that ends in it, and the
    // captions are meant to read exactly as the dialogs give them.
    QGuiApplication::setDesktopFileName(QStringLiteral("pelumo"));
    InstallQtTranslations();
    RegisterFontSubstitutes();
    // The Japanese faces' hinting programs cost about 1.5 MiB the moment their first glyph is drawn; the
    // glyphs are drawn unhinted, as fontconfig's usual slight hinting nearly does. Every font of the program
    // inherits this from the application font.
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}
