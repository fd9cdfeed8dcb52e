// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Timer: the windows' timers, which tests fire by hand and the program's end stops together.
#include "platform/seams/timer.h"

#include <QTimer>

namespace platform {

namespace {

QList<Timer *> &allTimers()
{
    static QList<Timer *> timers;
    return timers;
}

} // namespace

Timer::Timer(QObject *parent, int intervalMs)
    : QObject(parent)
    , qtimer(new QTimer(this))
{
    allTimers().append(this);
    // A minute means a minute: coarse timers may fire up to a second early.
    qtimer->setTimerType(Qt::PreciseTimer);
    connect(qtimer, &QTimer::timeout, this, &Timer::timer);
    const auto *holder = dynamic_cast<const HoldsTimers *>(parent);
    held = holder && holder->holdsTimers();
    setInterval(intervalMs);
}

Timer::~Timer()
{
    allTimers().removeOne(this);
}

void Timer::setInterval(int intervalMs)
{
    ms = intervalMs;
    if (ms > 0 && !held)
        qtimer->start(ms);
    else
        qtimer->stop();
}

bool Timer::isRunning() const
{
    return qtimer->isActive();
}

void Timer::startHeld()
{
    if (!held)
        return;
    held = false;
    setInterval(ms);
}

void Timer::fire()
{
    emit timer();
}

void Timer::stopAll()
{
    for (Timer *t : allTimers())
        t->setInterval(0);
}

Timer *timer(QObject *parent, QStringView name, int intervalMs)
{
    auto *t = new Timer(parent, intervalMs);
    t->setObjectName(name.toString());
    return t;
}

} // namespace platform
