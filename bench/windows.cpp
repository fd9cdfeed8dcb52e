// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of building and first showing each window offscreen, beside an empty window.
// The empty window has the same size and colour, taken from the window as it is first shown;
// both are shown on Qt's offscreen platform.
#include "platform/window/application.h"
#include "platform/window/form.h"
#include "shell/windowset.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <memory>

namespace {

struct Window
{
    int width; // pixels, with the menu bar of the mini-program windows
    int height;
    QRgb colour; // of the client area
};
// The program's windows by their numbers, [0] empty: their sizes as they were first shown, which
// main() takes before the benchmarks run.
Window sizes[WindowSet::formCount + 1];

void BM_window(benchmark::State &state)
{
    const int form = int(state.range(0));
    for (auto _ : state) {
        WindowSet windows;
        windows.goTo(form);
        QApplication::processEvents();
        benchmark::DoNotOptimize(windows.form(form));
    }
}
BENCHMARK(BM_window)->DenseRange(1, WindowSet::formCount)->Unit(benchmark::kMicrosecond);

void BM_emptyWindow(benchmark::State &state)
{
    const Window &w = sizes[state.range(0)];
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(w.width, w.height);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(w.colour));
        window->setPalette(palette);
        window->setAutoFillBackground(true);
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(BM_emptyWindow)->DenseRange(1, WindowSet::formCount)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setUpApplication();
    {
        WindowSet windows;
        for (int form = 1; form <= WindowSet::formCount; ++form) {
            windows.goTo(form);
            const platform::Form *w = windows.form(form);
            sizes[form]
                = { w->width(), w->height(), w->client()->palette().color(QPalette::Window).rgb() };
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
