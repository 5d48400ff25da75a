// Runs the desktop tests in one offscreen QApplication set up as the program sets up its own.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/Desktop.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpDesktopApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
