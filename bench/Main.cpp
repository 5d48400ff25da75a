// The benchmark program's entry point; the window's benchmarks need an application, offscreen.
#include <benchmark/benchmark.h>

#ifdef PELUMO_BENCH_UI
#include <QApplication>

#include "ui/Resources.h"
#endif

int main(int argc, char** argv) {
#ifdef PELUMO_BENCH_UI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");  // xcb: a real X server
    QApplication app(argc, argv);
    RegisterFontSubstitutes();
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
