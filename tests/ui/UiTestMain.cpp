// Runs the window tests in one offscreen QApplication.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/Resources.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
