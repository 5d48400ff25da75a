// Pelumo: a number-placement puzzle game.
#include <QApplication>

#include "app/PuzzleApp.h"
#include "ui/Resources.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelumo"));
    QApplication::setApplicationDisplayName(QStringLiteral("ぺるも"));
    RegisterFontSubstitutes();
    CPuzzleApp puzzle;
    return puzzle.InitInstance();
}
