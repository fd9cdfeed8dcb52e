// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Timer: the windows' timers, which tests fire by hand and the program's end stops together.
#pragma once

#include <QObject>

class QTimer;

namespace platform {

// A timer that raises timer() every interval milliseconds. It runs from its creation, or, on a
// window not yet shown, from the window's first show (its Load), as the window's other
// handlers do: a window built ahead of time keeps its timers still until then.
class Timer : public QObject
{
    Q_OBJECT
public:
    Timer(QObject *parent, int intervalMs);
    ~Timer() override;
    int interval() const { return ms; }
    // 0 stops the timer.
    void setInterval(int intervalMs);
    bool isRunning() const;
    // Raises the Timer event at once, as if the interval had passed.
    void fire();
    // The window's first show: a timer held until then starts with its interval.
    void startHeld();
    // Stops every timer of the program; used when the program ends.
    static void stopAll();

signals:
    void timer();

private:
    QTimer *qtimer;
    int ms = 0;
    bool held = false;
};
Timer *timer(QObject *parent, QStringView name, int intervalMs);

} // namespace platform
