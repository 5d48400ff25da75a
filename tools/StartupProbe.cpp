// Starts the game as the real program does and writes one line to standard output as soon as the main dialog
// has painted its first frame, then exits. The start-up benchmark times it from the outside.
#include <unistd.h>

#include <QApplication>
#include <cstdio>

#include "storage/RecordStore.h"
#include "ui/MainDlg.h"
#include "ui/Resources.h"

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    ::_exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    RegisterFontSubstitutes();
    g_records.Load();
    FirstPaint probe;
    app.installEventFilter(&probe);
    CMainDlg dialog;
    return dialog.DoModal();
}
