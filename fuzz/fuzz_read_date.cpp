// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes reading a date: whatever reads as a date is a real calendar date that reads the same when
// its day, month and year are written back.
#include "fuzzinput.h"
#include "platform/conversions/dates.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::text(data, size);
    const std::optional<QDate> date = platform::readDate(text);
    if (!date)
        return 0;
    const QString input = text;
    auto check = [&](bool holds, const char *what, const QString &detail) {
        if (!holds)
            fuzz::fail(what, input, detail);
    };
    check(date->isValid(), "a date read is a valid date", date->toString(Qt::ISODate));
    check(date->year() >= 1 && date->year() <= 9999, "its year has at most four digits",
        QString::number(date->year()));

    // The year with four digits, so that no two-digit year is read into another century.
    const QString day = QString::number(date->day());
    const QString month = QString::number(date->month());
    const QString year = u"%1"_s.arg(date->year(), 4, 10, QLatin1Char('0'));
    const QString writtenBack[] = {
        day + u'.' + month + u'.' + year,
        day + u'/' + month + u'/' + year,
        day + u'-' + month + u'-' + year,
        day + u' ' + month + u' ' + year,
        day + u'.' + month + u'.' + year + u" 23:59:59"_s,
    };
    for (const QString &written : writtenBack) {
        const std::optional<QDate> again = platform::readDate(written);
        check(again && *again == *date, "the date written back reads the same",
            written + u" read as "_s + (again ? again->toString(Qt::ISODate) : u"no date"_s)
                + u", first read as "_s + date->toString(Qt::ISODate));
    }
    return 0;
}
