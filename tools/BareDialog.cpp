// The least Qt Widgets program with a window: an empty dialog, the yardstick of the memory benchmark.
#include <QApplication>
#include <QDialog>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("bare"));
    dialog.resize(600, 500);
    return dialog.exec();
}
