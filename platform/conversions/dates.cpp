// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar dates: reading a typed date, names of months and weekdays, differences.
#include "platform/conversions/dates.h"

namespace platform {

namespace {

struct Scanner
{
    QStringView text;
    qsizetype pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    char16_t at() const { return atEnd() ? u'\0' : text[pos].unicode(); }

    bool skipBlanks()
    {
        const qsizetype start = pos;
        while (!atEnd() && text[pos].isSpace())
            ++pos;
        return pos > start;
    }

    // maxDigits ASCII digits at the most, one at least; -1 where there are none or too many.
    int number(int maxDigits, int *count = nullptr)
    {
        int value = 0;
        int n = 0;
        while (!atEnd() && at() >= u'0' && at() <= u'9') {
            if (++n > maxDigits)
                return -1;
            value = value * 10 + (at() - u'0');
            ++pos;
        }
        if (count)
            *count = n;
        return n ? value : -1;
    }

    bool separator()
    {
        const bool blanks = skipBlanks();
        if (at() == u'.' || at() == u'/' || at() == u'-') {
            ++pos;
            skipBlanks();
            return true;
        }
        return blanks;
    }

    // H:MM or H:MM:SS, a real time of day.
    bool timeOfDay()
    {
        const int hours = number(2);
        if (hours < 0 || hours > 23 || at() != u':')
            return false;
        ++pos;
        int digits = 0;
        const int minutes = number(2, &digits);
        if (digits != 2 || minutes > 59)
            return false;
        if (at() == u':') {
            ++pos;
            const int seconds = number(2, &digits);
            if (digits != 2 || seconds > 59)
                return false;
        }
        return true;
    }
};

QString capitalised(QString name)
{
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

} // namespace

std::optional<QDate> readDate(QStringView text)
{
    Scanner in { text.trimmed() };
    const int day = in.number(2);
    if (day < 0 || !in.separator())
        return std::nullopt;
    const int month = in.number(2);
    if (month < 0 || !in.separator())
        return std::nullopt;
    int yearDigits = 0;
    int year = in.number(4, &yearDigits);
    if (year < 0)
        return std::nullopt;
    if (yearDigits <= 2)
        year += year < 30 ? 2000 : 1900;
    if (!in.atEnd() && !(in.skipBlanks() && in.timeOfDay() && in.atEnd()))
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString monthName(int month, const QLocale &locale)
{
    return capitalised(locale.standaloneMonthName(month, QLocale::LongFormat));
}

QString weekdayName(int weekday, const QLocale &locale)
{
    return capitalised(locale.standaloneDayName(weekday, QLocale::LongFormat));
}

qint64 monthsBetween(QDate a, QDate b)
{
    return (qint64(b.year()) * 12 + b.month()) - (qint64(a.year()) * 12 + a.month());
}

qint64 daysBetween(QDate a, QDate b)
{
    return a.daysTo(b);
}

qint64 secondsBetween(QDate a, QDate b)
{
    return daysBetween(a, b) * 86400;
}

} // namespace platform
