// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar dates: reading a typed date, names of months and weekdays, differences.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace platform {

// A date written day, month, year, separated by ".", "/", "-" or blanks, with an optional time
// of day after it (dropped). A year of one or two digits means 2000-2029 for 00-29 and
// 1930-1999 for 30-99; three or four digits stand as written. Nothing when the text is no date.
std::optional<QDate> readDate(QStringView text);

// The full names as they stand alone, first letter capitalised ("Декабрь", "Вторник").
QString monthName(int month, const QLocale &locale = QLocale());
// Monday is 1, Sunday 7.
QString weekdayName(int weekday, const QLocale &locale = QLocale());

// Calendar-month boundaries crossed from a to b; the day does not count.
qint64 monthsBetween(QDate a, QDate b);
qint64 daysBetween(QDate a, QDate b);
// From midnight of a to midnight of b.
qint64 secondsBetween(QDate a, QDate b);

} // namespace platform
