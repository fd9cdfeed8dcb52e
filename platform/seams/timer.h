// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Timer: the windows' timers, which tests fire by hand and the program's end stops together.
#pragma once

#include <QObject>

class QTimer;

namespace platform {

// What a timer's parent says of its timers: while holdsTimers() is true, a timer made under it
// keeps still until the parent starts it with startHeld(). A window holds them until its first
// show (platform/window/form.h).
class HoldsTimers
{
public:
    virtual bool holdsTimers() const = 0;

protected:
    ~HoldsTimers() = default;
};

// A timer that raises timer() every interval milliseconds. It runs from its creation, or, under
// a parent that holds its timers, from the parent's startHeld().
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
    // A timer held by its parent starts with its interval.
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
