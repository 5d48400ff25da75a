// The program's place on the desktop.
#include "app/Desktop.h"

#include <QApplication>

#include "ui/Resources.h"
#include "ui/Translations.h"

void SetUpDesktopApplication() {
    QApplication::setApplicationName(QStringLiteral("Pelumo"));
    // No display name: Qt would append it to the caption of every window but one that ends in it, and the
    // captions are meant to read exactly as the dialogs give them.
    QGuiApplication::setDesktopFileName(QStringLiteral("pelumo"));
    InstallQtTranslations();
    RegisterFontSubstitutes();
}
