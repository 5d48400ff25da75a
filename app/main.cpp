// Pelumo: a number-placement puzzle game.
#include <QApplication>

#include "app/Desktop.h"
#include "app/PuzzleApp.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpDesktopApplication();
    CPuzzleApp puzzle;
    return puzzle.InitInstance();
}
