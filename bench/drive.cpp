// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the program's own windows as a user would, for the memory and window-opening figures.
//   drive --all      the main window, then each mini-program window opened once from its
//                    button and left with "Меню"; prints the peak resident memory
//   drive --open N   the main window, then mini-program window N opened from its button for
//                    the first time and, after "Меню", opened again; prints the nanoseconds of
//                    each opening, from the click to the window on the screen painted
//   drive --layout N the main window, then window N opened; writes the layout tables of both to
//                    stdout (bench/layout.h), from which the floor builds the same widgets
//   drive --windows  every window opened once; writes the table of windows (bench/windowtable.h)
//                    from shell/programs.h and from the windows as they were shown
//   drive --targets  every window opened once; writes where its controls and menus are, for the
//                    latency probe (bench/latency.py): "title FORM TEXT", "target FORM NAME X Y"
//                    (a control's middle in its window), "menu FORM INDEX X Y" (a menu's title),
//                    "item FORM MENU INDEX TEXT", texts percent-encoded
// With --keep, the windows keep their pixels while hidden; without, they give them back as they
// are hidden, as the program's windows do.
// With --ahead, the windows are built ahead while the main window waits, as the program does it,
// and the first click comes once that is over; without, each window is built on its first
// opening, so that the instruction guard counts its building there.
#include "bench/layout.h"
#include "bench/paintwatch.h"
#include "bench/windowtable.h"
#include "shell/aheadbuilder.h"
#include "shell/programs.h"
#include "shell/startup.h"
#include "shell/windowset.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QPushButton *button(QWidget *form, const char16_t *name)
{
    auto *b = form->findChild<QPushButton *>(QString::fromUtf16(name));
    if (!b) {
        std::fprintf(stderr, "no button %s\n", qPrintable(QString::fromUtf16(name)));
        std::exit(1);
    }
    return b;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool all = argc > 1 && std::strcmp(argv[1], "--all") == 0;
    const bool targets = argc > 1 && std::strcmp(argv[1], "--targets") == 0;
    const bool table = argc > 1 && std::strcmp(argv[1], "--windows") == 0;
    const bool layout = argc > 2 && std::strcmp(argv[1], "--layout") == 0;
    const int open
        = argc > 2 && (layout || std::strcmp(argv[1], "--open") == 0) ? std::atoi(argv[2]) : 0;
    const auto given = [&](const char *option) {
        return std::any_of(
            argv + 1, argv + argc, [&](const char *a) { return std::strcmp(a, option) == 0; });
    };
    const bool keep = given("--keep");
    const bool ahead = given("--ahead");
    if (!all && !targets && !table && (open < 2 || open > windowCount)) {
        std::fprintf(stderr,
            "usage: drive --all | --open 2..%d [--ahead] [--keep] | --layout 2..%d | "
            "--windows | --targets\n",
            windowCount, windowCount);
        return 2;
    }

    // As the program starts.
    QApplication app(argc, argv);
    setUpProgram();
    WindowSet windows;
    bench::PaintWatch watch;
    windows.start();
    std::optional<AheadBuilder> builder;
    if (ahead)
        builder.emplace(windows);
    platform::Form *main = windows.form(1);
    main->setGivesBackPixelsWhenHidden(!keep);
    watch.wait(main);
    while (builder && builder->isBuilding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // Opens window form from the main window, or goes back with its "Меню", and waits until the
    // window is painted.
    // The main window's button that opens each mini-program window, and that window's "Меню".
    auto openFromMain = [&](int form) {
        button(main, programs[form - 2].button.name)->click();
        windows.form(form)->setGivesBackPixelsWhenHidden(!keep);
        watch.wait(windows.form(form));
    };
    auto backToMain = [&](int form) {
        button(windows.form(form), programs[form - 2].frame.menuButton.name)->click();
        watch.wait(main);
    };
    if (targets || table) {
        // A window has its final size from its first show on.
        for (int form = 2; form <= windowCount; ++form) {
            openFromMain(form);
            backToMain(form);
        }
        if (targets) {
            for (int form = 1; form <= windowCount; ++form)
                bench::writeTargets(form, windows.form(form));
            return 0;
        }
        QList<bench::TableWindow> rows;
        for (int form = 1; form <= windowCount; ++form) {
            const platform::Form *w = windows.form(form);
            bench::TableWindow row { form, w->windowTitle(), w->width(), w->height(),
                w->client()->palette().color(QPalette::Window).rgb(), {}, {} };
            if (form > 1) {
                row.openButton = QString::fromUtf16(programs[form - 2].button.name);
                row.menuButton = QString::fromUtf16(programs[form - 2].frame.menuButton.name);
            }
            rows.append(row);
        }
        std::fputs(bench::windowTableJson(rows).constData(), stdout);
        return 0;
    }
    if (layout) {
        openFromMain(open);
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly))
            return 1;
        bench::writeLayout(windows.form(1), &out);
        bench::writeLayout(windows.form(open), &out);
        return 0;
    }
    if (all) {
        std::vector<int> forms;
        for (const Program &program : programs)
            forms.push_back(program.number);
        return bench::measureMemory(watch, forms, openFromMain, backToMain);
    }
    return bench::measureOpening(watch, open, openFromMain, backToMain);
}
