// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window drivers of the benchmarks share: waiting for a paint, and their figures.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace bench {

// The literals of QString (u"…"_s), for bench/ only.
using namespace Qt::StringLiterals;

// Notes every window that Qt has painted and put on the screen. A widget window paints and
// flushes while it handles its expose event, so the moment that handling returns is the moment
// the window stands on the screen fully painted.
class PaintWatch : public QObject
{
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }

    // Forgets what was painted so far: wait() then waits for a paint from now on.
    void mark() { painted.clear(); }

    // Starts a stretch that the next window painted ends; its nanoseconds are then in
    // stretchNanoseconds(), and under callgrind its instructions are dumped as `name`.
    void startStretch(const char *name)
    {
        stretch = name;
        clock.start();
        CALLGRIND_ZERO_STATS;
    }
    qint64 stretchNanoseconds() const { return stretchNs; }

    // Runs the event loop until the widget's window has been painted since the last mark().
    void wait(const QWidget *widget)
    {
        // Blocks in the event loop, as the program does, rather than polling: a poll would be
        // counted as work.
        while (!painted.contains(widget->windowHandle()))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Expose || !object->isWindowType())
            return false;
        // Let the window handle it now, so that the paint is over when we note it.
        object->event(event);
        auto *window = static_cast<QWindow *>(object);
        if (window->isExposed()) {
            painted.insert(window);
            if (stretch) {
                // The stretch ends here, on the paint, not after whatever other events of the
                // window system came in with it and are handled in the same pass.
                CALLGRIND_DUMP_STATS_AT(stretch);
                stretchNs = clock.nsecsElapsed();
                stretch = nullptr;
            }
        }
        return true;
    }

private:
    QSet<const QWindow *> painted;
    const char *stretch = nullptr;
    QElapsedTimer clock;
    qint64 stretchNs = 0;
};

// The peak resident memory of this process so far, in KiB, as /proc/self/status reports it.
inline long peakResidentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line; !(line = status.readLine()).isEmpty();) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// One figure a line, "name value", for the script that runs the drivers.
inline void report(const char *name, long long value)
{
    std::printf("%s %lld\n", name, value);
    std::fflush(stdout);
}

// The figures both sides take, in the same steps. open(form) and back(form) go there, from the
// main window and back to it, and wait for the paint.

// Each window of forms opened once and left, one after the other; then the peak memory.
template <typename Open, typename Back>
int measureMemory(PaintWatch &watch, const std::vector<int> &forms, Open open, Back back)
{
    for (int form : forms) {
        watch.mark();
        open(form);
        watch.mark();
        back(form);
    }
    report("peak_kib", peakResidentKiB());
    return QCoreApplication::exec();
}

// Window form opened twice, each opening timed (and counted under callgrind) from the click to
// the window painted.
template <typename Open, typename Back>
int measureOpening(PaintWatch &watch, int form, Open open, Back back)
{
    for (const char *opening : { "first_ns", "return_ns" }) {
        watch.mark();
        watch.startStretch(opening);
        open(form);
        report(opening, watch.stretchNanoseconds());
        watch.mark();
        back(form);
    }
    return QCoreApplication::exec();
}

} // namespace bench
