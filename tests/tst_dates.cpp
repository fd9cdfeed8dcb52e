// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar dates: reading a typed date, the names of months and weekdays, differences.
#include "platform/conversions/dates.h"
#include "testlocale.h"

#include <QTest>

using namespace platform;

class tst_Dates : public QObject
{
    Q_OBJECT
private slots:
    void readDate_data();
    void readDate();
    void names_data();
    void names();
    void differences_data();
    void differences();
};

void tst_Dates::readDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // invalid: no date

    QTest::addRow("day.month.year") << u"15.03.1990"_s << QDate(1990, 3, 15);
    QTest::addRow("one-digit day and month") << u"1.2.2003"_s << QDate(2003, 2, 1);
    QTest::addRow("slashes") << u"15/03/1990"_s << QDate(1990, 3, 15);
    QTest::addRow("dashes") << u"15-03-1990"_s << QDate(1990, 3, 15);
    QTest::addRow("blanks") << u"15 03 1990"_s << QDate(1990, 3, 15);
    QTest::addRow("blanks around separators") << u"15 . 03 . 1990"_s << QDate(1990, 3, 15);
    QTest::addRow("leading and trailing blanks") << u"  15.03.1990  "_s << QDate(1990, 3, 15);
    QTest::addRow("time of day dropped") << u"15.03.1990 14:30"_s << QDate(1990, 3, 15);
    QTest::addRow("time with seconds dropped") << u"15.03.1990 14:30:15"_s << QDate(1990, 3, 15);
    QTest::addRow("two-digit year 29 is 2029") << u"1.1.29"_s << QDate(2029, 1, 1);
    QTest::addRow("two-digit year 30 is 1930") << u"1.1.30"_s << QDate(1930, 1, 1);
    QTest::addRow("two-digit year 00") << u"1.1.00"_s << QDate(2000, 1, 1);
    QTest::addRow("one-digit year") << u"1.1.5"_s << QDate(2005, 1, 1);
    QTest::addRow("three-digit year as written") << u"1.1.999"_s << QDate(999, 1, 1);
    QTest::addRow("four-digit year 0099") << u"1.1.0099"_s << QDate(99, 1, 1);
    QTest::addRow("leap day 2000") << u"29.02.2000"_s << QDate(2000, 2, 29);
    QTest::addRow("leap day 2024") << u"29.2.2024"_s << QDate(2024, 2, 29);

    QTest::addRow("31 February") << u"31.02.2001"_s << QDate();
    QTest::addRow("29 February 1900") << u"29.02.1900"_s << QDate();
    QTest::addRow("29 February 2001") << u"29.02.2001"_s << QDate();
    QTest::addRow("month 13") << u"1.13.2000"_s << QDate();
    QTest::addRow("day 0") << u"0.1.2000"_s << QDate();
    QTest::addRow("year 0") << u"1.1.0000"_s << QDate();
    QTest::addRow("five-digit year") << u"1.1.20000"_s << QDate();
    QTest::addRow("three-digit day") << u"001.1.2000"_s << QDate();
    QTest::addRow("empty") << u""_s << QDate();
    QTest::addRow("blanks") << u"   "_s << QDate();
    QTest::addRow("letters") << u"пятнадцатое марта"_s << QDate();
    QTest::addRow("day and month only") << u"15.03"_s << QDate();
    QTest::addRow("trailing separator") << u"15.03.1990."_s << QDate();
    QTest::addRow("trailing words") << u"15.03.1990 год"_s << QDate();
    QTest::addRow("bad time") << u"15.03.1990 25:00"_s << QDate();
    QTest::addRow("time without minutes") << u"15.03.1990 14"_s << QDate();
    QTest::addRow("double separator") << u"15..03.1990"_s << QDate();
    QTest::addRow("negative year") << u"1.1.-5"_s << QDate();
    QTest::addRow("non-ASCII digits") << u"\u0661.\u0661.\u0662\u0660\u0660\u0660"_s << QDate();
    QTest::addRow("megabyte of digits") << QString(1 << 20, u'1') << QDate();
}

void tst_Dates::readDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const std::optional<QDate> read = platform::readDate(text);
    QCOMPARE(read.has_value(), date.isValid());
    if (read)
        QCOMPARE(*read, date);
}

void tst_Dates::names_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("weekday");
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale en(QLocale::English, QLocale::UnitedKingdom);
    QTest::addRow("Russian December") << ru << QDate(2026, 12, 22) << u"Декабрь"_s << u"Вторник"_s;
    QTest::addRow("Russian March") << ru << QDate(1990, 3, 15) << u"Март"_s << u"Четверг"_s;
    QTest::addRow("Russian May Sunday") << ru << QDate(2024, 5, 12) << u"Май"_s << u"Воскресенье"_s;
    QTest::addRow("English") << en << QDate(2026, 12, 22) << u"December"_s << u"Tuesday"_s;
}

void tst_Dates::names()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, month);
    QFETCH(QString, weekday);
    QCOMPARE(platform::monthName(date.month(), locale), month);
    QCOMPARE(platform::weekdayName(date.dayOfWeek(), locale), weekday);
}

void tst_Dates::differences_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<qint64>("months");
    QTest::addColumn<qint64>("days");

    QTest::addRow("same day") << QDate(2026, 12, 22) << QDate(2026, 12, 22) << 0LL << 0LL;
    QTest::addRow("31 January to 1 February")
        << QDate(2026, 1, 31) << QDate(2026, 2, 1) << 1LL << 1LL;
    QTest::addRow("1 to 31 January") << QDate(2026, 1, 1) << QDate(2026, 1, 31) << 0LL << 30LL;
    QTest::addRow("backwards") << QDate(2027, 1, 1) << QDate(2026, 12, 22) << -1LL << -10LL;
    QTest::addRow("over a leap day") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << 1LL << 2LL;
    QTest::addRow("over 1900, no leap day")
        << QDate(1900, 2, 28) << QDate(1900, 3, 1) << 1LL << 1LL;
    QTest::addRow("31 December to 1 January")
        << QDate(2025, 12, 31) << QDate(2026, 1, 1) << 1LL << 1LL;
    QTest::addRow("a century") << QDate(1926, 12, 22) << QDate(2026, 12, 22) << 1200LL << 36525LL;
    QTest::addRow("year 1 to today")
        << QDate(1, 1, 1) << QDate(2026, 12, 22) << 24311LL << 739971LL;
}

void tst_Dates::differences()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(qint64, months);
    QFETCH(qint64, days);
    QCOMPARE(platform::monthsBetween(from, to), months);
    QCOMPARE(platform::daysBetween(from, to), days);
    QCOMPARE(platform::secondsBetween(from, to), days * 86400);
}

QTEST_GUILESS_MAIN(tst_Dates)
#include "tst_dates.moc"
