// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of a long day's use: round trips through all six windows on a real X display, each
// from the main window's button into a mini-program, on through its "Меню программ" to another,
// and back by "Вернуться в "Вертилада"" or "Меню". The drop-downs open on the screen and take the
// keyboard, as when the user clicks a menu's title, and Enter chooses the item. After a warm-up,
// neither the heap in use nor the resident memory may grow with the trips.
//   menu-soak [WARM-UP TRIPS] [MEASURED TRIPS]   (1000 and 2000 unless given; DISPLAY names the
//   display)
#include "shell/startup.h"
#include "shell/windowset.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "menu soak: FAILED: %s\n", qPrintable(what));
    std::exit(1);
}

// Lets the program run until ready() holds; a state not reached within 5 s is a failure.
template <typename Ready> void waitFor(const QString &what, Ready ready)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > 5000)
            fail(u"no "_s + what + u" after 5 s"_s);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void waitActive(QWidget *window)
{
    waitFor(u"active window \""_s + window->windowTitle() + u'"', [window] {
        return window->isVisible() && QGuiApplication::focusWindow() == window->windowHandle();
    });
}

long residentKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        fail(u"no /proc/self/status"_s);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    fail(u"no VmRSS in /proc/self/status"_s);
}

QPushButton *button(QWidget *window, const QString &caption)
{
    for (auto *b : window->findChildren<QPushButton *>()) {
        if (b->text() == caption)
            return b;
    }
    fail(u"no button \""_s + caption + u"\" in \""_s + window->windowTitle() + u'"');
}

// Opens the drop-down that holds the item of that caption, as a click on its title does, and
// chooses the item with Enter.
void choose(QWidget *window, const QString &caption)
{
    for (auto *menu : window->findChildren<QMenu *>()) {
        for (QAction *item : menu->actions()) {
            if (item->text() != caption)
                continue;
            auto *bar = static_cast<QMenuBar *>(menu->parentWidget());
            bar->setActiveAction(menu->menuAction());
            waitFor(u"open menu \""_s + menu->title() + u'"', [menu] {
                return menu->isVisible() && QGuiApplication::focusWindow() == menu->windowHandle();
            });
            menu->setActiveAction(item);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &press);
            return;
        }
    }
    fail(u"no menu item \""_s + caption + u"\" in \""_s + window->windowTitle() + u'"');
}

// The mini-programs in the main window's order, captioned as its buttons and menu items.
const QString captions[] = { u"Счастливая 7"_s, u"Калькулятор"_s, u"Ресторан \"Атлантида\""_s,
    u"Ваш календарь"_s, u"Тест"_s };

// The growth per 1,000 trips of the least-squares line through the samples (trip, kB).
double slopePer1000(const std::vector<std::pair<double, double>> &samples)
{
    double n = double(samples.size()), sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto &[x, y] : samples) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx) * 1000;
}

} // namespace

int main(int argc, char *argv[])
{
    const int warmUp = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int trips = argc > 2 ? std::max(std::atoi(argv[2]), 200) : 2000;
    // What each may grow by, in kB per 1,000 round trips. A drop-down that kept 88 bytes at each
    // choice of an item made both grow by 150 to 170. Without it, both lines rise by 2 to 15 on
    // a busy machine: the heap's use swings by some 20 kB with the windows' own cycle, and the
    // resident memory also counts the heap pages that the allocator touches as its free blocks
    // shift. The limits stay well below the leak and above that noise.
    const double heapAllowed = 30;
    const double residentAllowed = 40;

    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != u"xcb"_s)
        fail(u"runs on an X display, not on "_s + QGuiApplication::platformName());
    setUpProgram();
    WindowSet windows;
    windows.start();
    QWidget *main = windows.form(1);
    waitActive(main);

    // Trip n: window 2 + n % 5 from its button, then the next of the six through the menu, back
    // through the first menu on even trips and by "Меню" on odd ones.
    auto trip = [&](int n) {
        const int from = 2 + n % 5;
        const int to = 2 + (n + 1) % 5;
        button(main, captions[from - 2])->click();
        waitActive(windows.form(from));
        choose(windows.form(from), captions[to - 2]);
        waitActive(windows.form(to));
        if (n % 2 == 0)
            choose(windows.form(to), u"Вернуться в \"Вертилада\""_s);
        else
            button(windows.form(to), u"Меню"_s)->click();
        waitActive(main);
    };

    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < warmUp; ++n)
        trip(n);
    // A sample every 50 trips, each after a whole cycle of the ten kinds of trip.
    std::vector<std::pair<double, double>> resident, heap;
    for (int n = 0; n <= trips; ++n) {
        if (n % 50 == 0) {
            resident.emplace_back(n, double(residentKb()));
            heap.emplace_back(n, double(mallinfo2().uordblks) / 1024);
        }
        if (n < trips)
            trip(warmUp + n);
    }
    const double residentGrowth = slopePer1000(resident);
    const double heapGrowth = slopePer1000(heap);
    std::printf(
        "menu soak: %d round trips after %d of warm-up in %.1f s: resident %.0f -> %.0f kB, "
        "%+.1f kB per 1000 (at most %+.0f); heap in use %+.1f kB per 1000 (at most %+.0f)\n",
        trips, warmUp, double(clock.elapsed()) / 1000, resident.front().second,
        resident.back().second, residentGrowth, residentAllowed, heapGrowth, heapAllowed);
    std::fflush(stdout);
    if (heapGrowth > heapAllowed || residentGrowth > residentAllowed)
        fail(u"the memory grows with the round trips"_s);
    windows.endProgram();
    return 0;
}
