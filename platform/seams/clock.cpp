// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Today's date and the time of day, from the system clock or, in tests, from an override.
#include "platform/seams/clock.h"

#include <QDateTime>

namespace platform {

namespace {
ClockOverride *clockOverride = nullptr;
QDate fixedToday;
} // namespace

QDate today()
{
    if (clockOverride)
        return clockOverride->date;
    if (fixedToday.isValid())
        return fixedToday;
    return QDate::currentDate();
}

void fixToday(QDate date)
{
    fixedToday = date;
}

std::chrono::nanoseconds timeOfDay()
{
    if (clockOverride)
        return std::chrono::milliseconds(clockOverride->time.msecsSinceStartOfDay());
    const auto now = std::chrono::system_clock::now();
    const QDateTime local = QDateTime::currentDateTime();
    const auto sinceEpoch = now.time_since_epoch();
    // Local midnight, as an offset on the system clock, keeps the clock's full resolution.
    const qint64 midnightMs = local.date().startOfDay().toMSecsSinceEpoch();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch)
        - std::chrono::milliseconds(midnightMs);
    if (ns.count() < 0)
        ns = std::chrono::nanoseconds(0);
    return ns;
}

ClockOverride::ClockOverride(QDate d, QTime t)
    : date(d)
    , time(t)
    , previous(clockOverride)
{
    clockOverride = this;
}

ClockOverride::~ClockOverride()
{
    clockOverride = previous;
}

void ClockOverride::set(QDate d, QTime t)
{
    date = d;
    time = t;
}

} // namespace platform
