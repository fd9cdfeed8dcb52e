// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar window: today's panel, the counts of months, days and seconds, unreadable dates.
#include "platform/conversions/dates.h"
#include "platform/seams/clock.h"
#include "platform/window/controls.h"
#include "platform/window/fonts.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace platform;

namespace {

const QString unreadable
    = u"Дата рождения не распознана. Введите её в формате Д.М.Г, например 15.03.1990"_s;

// The calendar window, created on the given day, with its messages recorded.
struct Calendar
{
    explicit Calendar(QDate date)
        : clock(date)
    {
        windows.goTo(5);
        form = windows.form(5);
    }

    QString label(QStringView name) const { return child<QLabel>(form, name)->text(); }
    QString count() const { return child<QLineEdit>(form, u"Text2")->text(); }
    QStringList panel() const
    {
        return { label(u"Label2"), label(u"Label3"), label(u"Label4"), label(u"Label5") };
    }
    void press(const QString &birth, QStringView button) const
    {
        child<QLineEdit>(form, u"Text1")->setText(birth);
        child<QPushButton>(form, button)->click();
    }

    ClockOverride clock;
    MessageRecorder messages;
    WindowSet windows;
    Form *form = nullptr;
};

// Why a label's text does not fit inside its border, or an empty text when it does.
QString overflow(const QLabel *l)
{
    const QRect box = l->contentsRect();
    const QRect needed = QFontMetrics(l->font()).boundingRect(
        box, int(l->alignment()) | Qt::TextWordWrap, l->text());
    if (needed.width() <= box.width() && needed.height() <= box.height())
        return {};
    return u"%1 \"%2\" needs %3x%4 px, has %5x%6"_s.arg(l->objectName(), l->text())
        .arg(needed.width())
        .arg(needed.height())
        .arg(box.width())
        .arg(box.height());
}

} // namespace

class tst_Calendar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void everyControlUsesTheBoldFont();
    void counts_data();
    void counts();
    void panel_data();
    void panel();
    void panelNamesFit_data();
    void panelNamesFit();
    void unreadableDates_data();
    void unreadableDates();
    void panelKeepsTheDayOfItsCreation();
    void nextPressOverwritesATypedCount();
};

void tst_Calendar::everyControlUsesTheBoldFont()
{
    Calendar cal(QDate(2026, 12, 22));
    const QFont bold = boldCaptionFont();
    for (const char16_t *name : { u"Label1", u"Text1", u"Frame1", u"Label2", u"Label3", u"Label4",
             u"Label5", u"Label6", u"Label7", u"Text2", u"Command3", u"Command4", u"Command5" }) {
        const QFont font = child<QWidget>(cal.form, name)->font();
        QVERIFY2(font.bold() && font.pointSizeF() == bold.pointSizeF()
                && font.families() == bold.families(),
            qPrintable(QString::fromUtf16(name)));
    }
    QCOMPARE(child<QGroupBox>(cal.form, u"Frame1")->title(), u"Сегодня"_s);
    QCOMPARE(child<QLabel>(cal.form, u"Label2")->parentWidget()->objectName(), u"Frame1"_s);
}

void tst_Calendar::counts_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("seconds");

    const QDate dec22(2026, 12, 22);
    QTest::addRow("born today") << dec22 << u"22.12.2026"_s << u"0"_s << u"0"_s << u"0"_s;
    QTest::addRow("31 January to 1 February")
        << QDate(2026, 2, 1) << u"31.01.2026"_s << u"1"_s << u"1"_s << u"86400"_s;
    QTest::addRow("1 to 31 January")
        << QDate(2026, 1, 31) << u"1.1.2026"_s << u"0"_s << u"30"_s << u"2592000"_s;
    QTest::addRow("born after today")
        << dec22 << u"1.1.2027"_s << u"-1"_s << u"-10"_s << u"-864000"_s;
    QTest::addRow("time of day ignored")
        << QDate(1990, 3, 16) << u"15.03.1990 14:30"_s << u"0"_s << u"1"_s << u"86400"_s;
    QTest::addRow("time just before midnight ignored")
        << QDate(1990, 3, 16) << u"15.03.1990 23:59:59"_s << u"0"_s << u"1"_s << u"86400"_s;
    QTest::addRow("leap day to 1 March")
        << QDate(2024, 3, 1) << u"29.02.2024"_s << u"1"_s << u"1"_s << u"86400"_s;
    QTest::addRow("leap day to 28 February next year")
        << QDate(2025, 2, 28) << u"29.2.2024"_s << u"12"_s << u"365"_s << u"31536000"_s;
    QTest::addRow("over 29 February 2000")
        << QDate(2000, 3, 1) << u"28.02.2000"_s << u"1"_s << u"2"_s << u"172800"_s;
    QTest::addRow("over February 1900, no leap day")
        << QDate(1900, 3, 1) << u"28.02.1900"_s << u"1"_s << u"1"_s << u"86400"_s;
    QTest::addRow("31 December to 1 January")
        << QDate(2026, 1, 1) << u"31.12.2025"_s << u"1"_s << u"1"_s << u"86400"_s;
    QTest::addRow("31 March to 30 April")
        << QDate(2026, 4, 30) << u"31.03.2026"_s << u"1"_s << u"30"_s << u"2592000"_s;
    QTest::addRow("two-digit year 96 is 1996")
        << dec22 << u"22.12.96"_s << u"360"_s << u"10957"_s << u"946684800"_s;
    QTest::addRow("last count in 32 bits")
        << dec22 << u"4.12.1958"_s << u"816"_s << u"24855"_s << u"2147472000"_s;
    QTest::addRow("first count beyond 32 bits")
        << dec22 << u"3.12.1958"_s << u"816"_s << u"24856"_s << u"2147558400"_s;
    QTest::addRow("1 January 1900")
        << dec22 << u"1.1.1900"_s << u"1523"_s << u"46376"_s << u"4006886400"_s;
}

void tst_Calendar::counts()
{
    QFETCH(QDate, today);
    QFETCH(QString, birth);
    QFETCH(QString, months);
    QFETCH(QString, days);
    QFETCH(QString, seconds);
    Calendar cal(today);
    cal.press(birth, u"Command3");
    QCOMPARE(cal.label(u"Label7"), u"месяцев"_s);
    QCOMPARE(cal.count(), months);
    cal.press(birth, u"Command4");
    QCOMPARE(cal.label(u"Label7"), u"дней"_s);
    QCOMPARE(cal.count(), days);
    cal.press(birth, u"Command5");
    QCOMPARE(cal.label(u"Label7"), u"секунд"_s);
    QCOMPARE(cal.count(), seconds);
    QCOMPARE(cal.messages.count(), 0);
}

void tst_Calendar::panel_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("texts");
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale en(QLocale::English, QLocale::UnitedKingdom);
    QTest::addRow("Russian, a Tuesday in December")
        << ru << QDate(2026, 12, 22)
        << QStringList { u"22"_s, u"Декабрь"_s, u"2026"_s, u"Вторник"_s };
    QTest::addRow("Russian, the first of the month, no leading zero")
        << ru << QDate(2024, 9, 1)
        << QStringList { u"1"_s, u"Сентябрь"_s, u"2024"_s, u"Воскресенье"_s };
    QTest::addRow("English") << en << QDate(2026, 9, 30)
                             << QStringList { u"30"_s, u"September"_s, u"2026"_s, u"Wednesday"_s };
}

void tst_Calendar::panel()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, today);
    QFETCH(QStringList, texts);
    const LocaleOverride pinned(locale);
    Calendar cal(today);
    QCOMPARE(cal.panel(), texts);
    for (const char16_t *name : { u"Label2", u"Label3", u"Label4", u"Label5" }) {
        const QString problem = overflow(child<QLabel>(cal.form, name));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void tst_Calendar::panelNamesFit_data()
{
    QTest::addColumn<QDate>("today");
    // The last day of each month, and a week: every Russian month and weekday name.
    for (int month = 1; month <= 12; ++month) {
        const QDate d(2026, month, 1);
        QTest::addRow("%s", qPrintable(monthName(month))) << d.addDays(d.daysInMonth() - 1);
    }
    for (QDate d(2026, 12, 21); d <= QDate(2026, 12, 27); d = d.addDays(1))
        QTest::addRow("%s", qPrintable(weekdayName(d.dayOfWeek()))) << d;
}

void tst_Calendar::panelNamesFit()
{
    QFETCH(QDate, today);
    Calendar cal(today);
    for (const char16_t *name : { u"Label2", u"Label3", u"Label4", u"Label5" }) {
        const QString problem = overflow(child<QLabel>(cal.form, name));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void tst_Calendar::unreadableDates_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addRow("31 February") << u"31.02.2001"_s;
    QTest::addRow("29 February 1900") << u"29.02.1900"_s;
    QTest::addRow("month 13") << u"1.13.2000"_s;
    QTest::addRow("letters") << u"пятнадцатое марта"_s;
    QTest::addRow("empty") << u""_s;
}

void tst_Calendar::unreadableDates()
{
    QFETCH(QString, birth);
    Calendar cal(QDate(2026, 12, 22));

    cal.press(birth, u"Command4");
    QCOMPARE(cal.messages.count(), 1);
    QCOMPARE(cal.label(u"Label7"), QString());
    QCOMPARE(cal.count(), QString());

    cal.press(u"15.03.1990"_s, u"Command4");
    for (const char16_t *button : { u"Command3", u"Command4", u"Command5" }) {
        cal.messages.clear();
        cal.press(birth, button);
        QCOMPARE(cal.messages.count(), 1);
        QCOMPARE(cal.messages.last().prompt, unreadable);
        QCOMPARE(cal.messages.last().title, u"Ваш календарь"_s);
        QCOMPARE(cal.messages.last().icon, MsgIcon::Error);
        QCOMPARE(cal.messages.last().over, cal.form);
        QCOMPARE(cal.label(u"Label7"), u"дней"_s);
        QCOMPARE(cal.count(), u"13431"_s);
        QCOMPARE(child<QLineEdit>(cal.form, u"Text1")->text(), birth);
    }
}

void tst_Calendar::panelKeepsTheDayOfItsCreation()
{
    Calendar cal(QDate(2026, 12, 22));
    const QStringList created { u"22"_s, u"Декабрь"_s, u"2026"_s, u"Вторник"_s };
    QCOMPARE(cal.panel(), created);

    cal.clock.set(QDate(2027, 1, 1));
    // A press counts to the day it is made, while the panel keeps its day.
    cal.press(u"22.12.2026"_s, u"Command4");
    QCOMPARE(cal.count(), u"10"_s);
    QCOMPARE(cal.panel(), created);

    cal.windows.goTo(1);
    cal.windows.goTo(5);
    QCOMPARE(cal.windows.form(5), cal.form);
    QCOMPARE(cal.panel(), created);
    QCOMPARE(cal.count(), u"10"_s);
}

void tst_Calendar::nextPressOverwritesATypedCount()
{
    Calendar cal(QDate(2026, 2, 1));
    cal.press(u"31.01.2026"_s, u"Command3");
    auto *count = child<QLineEdit>(cal.form, u"Text2");
    QVERIFY(!count->isReadOnly());
    count->selectAll();
    QTest::keyClicks(count, u"12345"_s);
    QCOMPARE(count->text(), u"12345"_s);
    cal.press(u"31.01.2026"_s, u"Command5");
    QCOMPARE(count->text(), u"86400"_s);
    QCOMPARE(cal.label(u"Label7"), u"секунд"_s);
}

QTEST_MAIN(tst_Calendar)
#include "tst_calendar.moc"
