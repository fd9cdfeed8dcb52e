// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Today's date and the time of day, from the system clock or, in tests, from an override.
#pragma once

#include <QDate>
#include <QTime>

#include <chrono>

namespace platform {

QDate today();
// From now on, today() answers this date, unless an override lives; the time of day stays the
// clock's. The program's test hook (VERTILADA_TODAY, shell/startup.cpp).
void fixToday(QDate date);
// Time since midnight, local time, as finely as the system clock tells it.
std::chrono::nanoseconds timeOfDay();

// While one lives, today() answers its date and timeOfDay() its time.
class ClockOverride
{
public:
    explicit ClockOverride(QDate date, QTime time = QTime(12, 0));
    ~ClockOverride();
    ClockOverride(const ClockOverride &) = delete;
    ClockOverride &operator=(const ClockOverride &) = delete;
    void set(QDate date, QTime time = QTime(12, 0));

    QDate date;
    QTime time;

private:
    ClockOverride *previous;
};

} // namespace platform
