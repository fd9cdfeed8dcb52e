// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window: its four rows, bad input, the rows' independence, locales, the drawing.
#include "platform/window/controls.h"
#include "platform/window/messages.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <memory>

using namespace platform;

namespace {

struct Row
{
    QString first;
    QString second;
    QString result;
    QString button;
};

// Rows 1 to 4: add, subtract, multiply, divide.
const std::array<Row, 5> rows = { {
    {},
    { u"Text1"_s, u"Text2"_s, u"LbResult"_s, u"Command3"_s },
    { u"Text4"_s, u"Text5"_s, u"LbResult2"_s, u"Command4"_s },
    { u"Text7"_s, u"Text8"_s, u"LbResult3"_s, u"Command5"_s },
    { u"Text10"_s, u"Text11"_s, u"LbResult4"_s, u"Command6"_s },
} };

const QString divisionByZero = u"Деление на ноль невозможно"_s;
const QString outOfRange = u"Результат вне допустимого диапазона"_s;

} // namespace

class tst_Calculator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void init();
    void cleanup() { windows.reset(); }

    void rowComputes_data();
    void rowComputes();
    void badInputKeepsTheResult_data();
    void badInputKeepsTheResult();
    void pressChangesOnlyItsOwnRow_data();
    void pressChangesOnlyItsOwnRow();
    void resultFollowsTheLocale_data();
    void resultFollowsTheLocale();
    void longestResultsFitTheirLabel_data();
    void longestResultsFitTheirLabel();
    void operatorAndEqualsSignsAreDrawn_data();
    void operatorAndEqualsSignsAreDrawn();

private:
    // Types both numbers of a row and presses its button; returns what the label shows.
    QString press(int row, const QString &first, const QString &second);
    template <typename T>
    T *control(const QString &name, std::source_location where = std::source_location::current())
    {
        return child<T>(form, name, where);
    }

    std::unique_ptr<WindowSet> windows;
    Form *form = nullptr;
};

void tst_Calculator::init()
{
    windows = std::make_unique<WindowSet>();
    windows->goTo(3);
    form = windows->form(3);
}

QString tst_Calculator::press(int row, const QString &first, const QString &second)
{
    control<QLineEdit>(rows[row].first)->setText(first);
    control<QLineEdit>(rows[row].second)->setText(second);
    control<QPushButton>(rows[row].button)->click();
    return control<QLabel>(rows[row].result)->text();
}

void tst_Calculator::rowComputes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");
    QTest::addRow("two empty boxes add to 0") << 1 << u""_s << u""_s << u"0"_s;
    QTest::addRow("2,5 + 1 = 3: the comma ends the number") << 1 << u"2,5"_s << u"1"_s << u"3"_s;
    QTest::addRow("' 12abc' x 2 = 24") << 3 << u" 12abc"_s << u"2"_s << u"24"_s;
    QTest::addRow("1e3 - 1 = 999") << 2 << u"1e3"_s << u"1"_s << u"999"_s;
    QTest::addRow("1 / 4 = 0,25") << 4 << u"1"_s << u"4"_s << u"0,25"_s;
    QTest::addRow("1 / 3 to 15 digits") << 4 << u"1"_s << u"3"_s << u"0,333333333333333"_s;
    QTest::addRow("0.1 + 0.2 = 0,3") << 1 << u"0.1"_s << u"0.2"_s << u"0,3"_s;
    QTest::addRow("-7 / 2 = -3,5") << 4 << u"-7"_s << u"2"_s << u"-3,5"_s;
    QTest::addRow("2 - 5 = -3: first minus second") << 2 << u"2"_s << u"5"_s << u"-3"_s;
    QTest::addRow("2 / 8 = 0,25: first over second") << 4 << u"2"_s << u"8"_s << u"0,25"_s;
    QTest::addRow("1.5 x 1.5 = 2,25") << 3 << u"1.5"_s << u"1.5"_s << u"2,25"_s;
    QTest::addRow("0 x -1 shows 0, not -0") << 3 << u"0"_s << u"-1"_s << u"0"_s;
    QTest::addRow("0 / -5 shows 0") << 4 << u"0"_s << u"-5"_s << u"0"_s;
    QTest::addRow("blanks inside: '1 2' + 3 = 15") << 1 << u"1 2"_s << u"3"_s << u"15"_s;
    QTest::addRow("&HFF + 1 = 256") << 1 << u"&HFF"_s << u"1"_s << u"256"_s;
    QTest::addRow("&O17 - 1d1 = 5") << 2 << u"&O17"_s << u"1d1"_s << u"5"_s;
    QTest::addRow("in double precision: 2^53 + 1 - 1")
        << 2 << u"9007199254740993"_s << u"1"_s << u"9,00719925474099E+15"_s;
    QTest::addRow("1e200 x 1e100 = 1E+300") << 3 << u"1e200"_s << u"1e100"_s << u"1E+300"_s;
    QTest::addRow("1 / 100000 = 1E-05") << 4 << u"1"_s << u"100000"_s << u"1E-05"_s;
    QTest::addRow("largest double + 0 stays finite")
        << 1 << u"1.7976931348623157e308"_s << u"0"_s << u"1,79769313486232E+308"_s;
    QTest::addRow("1e-300 x 1e-300 underflows to 0") << 3 << u"1e-300"_s << u"1e-300"_s << u"0"_s;
}

void tst_Calculator::rowComputes()
{
    QFETCH(int, row);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    MessageRecorder messages;
    QCOMPARE(press(row, first, second), shown);
    QCOMPARE(messages.count(), 0);
}

void tst_Calculator::badInputKeepsTheResult_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("prompt");
    QTest::addRow("5 / empty") << 4 << u"5"_s << u""_s << divisionByZero;
    QTest::addRow("5 / abc") << 4 << u"5"_s << u"abc"_s << divisionByZero;
    QTest::addRow("5 / 0") << 4 << u"5"_s << u"0"_s << divisionByZero;
    QTest::addRow("5 / -0") << 4 << u"5"_s << u"-0"_s << divisionByZero;
    QTest::addRow("1 / 0,5: the comma makes it 0") << 4 << u"1"_s << u"0,5"_s << divisionByZero;
    QTest::addRow("0 / 0") << 4 << u"0"_s << u"0"_s << divisionByZero;
    QTest::addRow("1e999 / 0: division by zero first")
        << 4 << u"1e999"_s << u"0"_s << divisionByZero;
    QTest::addRow("1 / 1e999: the operand is infinite") << 4 << u"1"_s << u"1e999"_s << outOfRange;
    QTest::addRow("1e300 / 1e-300") << 4 << u"1e300"_s << u"1e-300"_s << outOfRange;
    QTest::addRow("1e308 x 10") << 3 << u"1e308"_s << u"10"_s << outOfRange;
    QTest::addRow("-1e999 x 0") << 3 << u"-1e999"_s << u"0"_s << outOfRange;
    QTest::addRow("1e308 + 1e308") << 1 << u"1e308"_s << u"1e308"_s << outOfRange;
    QTest::addRow("1e999 + 1") << 1 << u"1e999"_s << u"1"_s << outOfRange;
    QTest::addRow("-1e308 - 1e308") << 2 << u"-1e308"_s << u"1e308"_s << outOfRange;
    QTest::addRow("1e999 - 1e999") << 2 << u"1e999"_s << u"1e999"_s << outOfRange;
}

void tst_Calculator::badInputKeepsTheResult()
{
    QFETCH(int, row);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, prompt);
    MessageRecorder messages;
    QCOMPARE(press(row, u"6"_s, u"2"_s).isEmpty(), false);
    const QString before = control<QLabel>(rows[row].result)->text();
    QString shownWhileOpen;
    messages.onMessage = [&](const MessageRecorder::Message &) {
        shownWhileOpen = control<QLabel>(rows[row].result)->text();
    };

    QCOMPARE(press(row, first, second), before);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().prompt, prompt);
    QCOMPARE(messages.last().title, u"Калькулятор"_s);
    QCOMPARE(messages.last().icon, MsgIcon::Error);
    QCOMPARE(messages.last().over, form);
    QCOMPARE(shownWhileOpen, before);
    QCOMPARE(control<QLineEdit>(rows[row].first)->text(), first);
    QCOMPARE(control<QLineEdit>(rows[row].second)->text(), second);
}

void tst_Calculator::pressChangesOnlyItsOwnRow_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("shown");
    QTest::addRow("Сложить") << 1 << u"22"_s;
    QTest::addRow("Вычесть") << 2 << u"18"_s;
    QTest::addRow("Умножить") << 3 << u"40"_s;
    QTest::addRow("Разделить") << 4 << u"10"_s;
}

void tst_Calculator::pressChangesOnlyItsOwnRow()
{
    QFETCH(int, pressed);
    QFETCH(QString, shown);
    MessageRecorder messages;
    const std::array<QString, 5> before = { { {}, u"7"_s, u"5"_s, u"10"_s, u"2,5"_s } };
    QCOMPARE(press(1, u"5"_s, u"2"_s), before[1]);
    QCOMPARE(press(2, u"7"_s, u"2"_s), before[2]);
    QCOMPARE(press(3, u"5"_s, u"2"_s), before[3]);
    QCOMPARE(press(4, u"5"_s, u"2"_s), before[4]);

    // New texts in every row, as typed, blanks and letters included; only one button is pressed.
    const QStringList firsts = { {}, u" 20 apples"_s, u"20"_s, u"20"_s, u"20"_s };
    for (int row = 1; row <= 4; ++row) {
        control<QLineEdit>(rows[row].first)->setText(firsts[row]);
        control<QLineEdit>(rows[row].second)->setText(u"2 "_s);
    }
    control<QPushButton>(rows[pressed].button)->click();

    for (int row = 1; row <= 4; ++row) {
        QCOMPARE(control<QLabel>(rows[row].result)->text(), row == pressed ? shown : before[row]);
        QCOMPARE(control<QLineEdit>(rows[row].first)->text(), firsts[row]);
        QCOMPARE(control<QLineEdit>(rows[row].second)->text(), u"2 "_s);
    }
    QCOMPARE(messages.count(), 0);
}

void tst_Calculator::resultFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::addRow("English 1 / 4 = 0.25") << english << 4 << u"1"_s << u"4"_s << u"0.25"_s;
    QTest::addRow("English 2.5 + 1 = 3.5") << english << 1 << u"2.5"_s << u"1"_s << u"3.5"_s;
    QTest::addRow("English still reads 2,5 as 2") << english << 1 << u"2,5"_s << u"1"_s << u"3"_s;
    QTest::addRow("English 1.5e20 x 1 = 1.5E+20")
        << english << 3 << u"1.5e20"_s << u"1"_s << u"1.5E+20"_s;
}

void tst_Calculator::resultFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(int, row);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    LocaleOverride pinned(locale);
    QCOMPARE(press(row, first, second), shown);
}

void tst_Calculator::longestResultsFitTheirLabel_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shown");
    QTest::addRow("15 digits and a sign") << u"-123456789012345"_s << u"-123456789012345"_s;
    QTest::addRow("small with a sign") << u"-0.000123456789012345"_s << u"-0,000123456789012345"_s;
    QTest::addRow("exponent form with a sign")
        << u"-1.23456789012345e-300"_s << u"-1,23456789012345E-300"_s;
}

void tst_Calculator::longestResultsFitTheirLabel()
{
    QFETCH(QString, number);
    QFETCH(QString, shown);
    MessageRecorder messages;
    QCOMPARE(press(1, number, u"0"_s), shown);
    // The label fills line after line with the number; all of its lines lie inside the border.
    auto *result = control<QLabel>(rows[1].result);
    const QFontMetrics fm(result->font());
    QRect box = result->contentsRect();
    // A framed label indents its text on the left; it gives up the top indent for a tall text.
    box.setLeft(box.left() + fm.horizontalAdvance(u'x') / 2);
    const QRect needed = fm.boundingRect(box, Qt::AlignLeft | Qt::TextWrapAnywhere, shown);
    QVERIFY2(box.contains(needed),
        qPrintable(u"needs %1x%2, has %3x%4"_s.arg(needed.width())
                       .arg(needed.height())
                       .arg(box.width())
                       .arg(box.height())));
    // The text really goes on in a second line: there is ink below the first one.
    const QImage shot = result->grab().toImage();
    bool ink = false;
    for (int y = box.top() + fm.lineSpacing() + 1; y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink = ink || qGray(shot.pixel(x, y)) < 128;
    QVERIFY2(ink, "the number wraps onto a second line");
}

void tst_Calculator::operatorAndEqualsSignsAreDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("from"); // twips
    QTest::addColumn<QPoint>("to");
    QTest::addRow("plus Line1") << u"Line1"_s << QPoint(1320, 600) << QPoint(1800, 600);
    QTest::addRow("plus Line2") << u"Line2"_s << QPoint(1560, 360) << QPoint(1560, 840);
    QTest::addRow("minus Line4") << u"Line4"_s << QPoint(1320, 1680) << QPoint(1800, 1680);
    QTest::addRow("times Line5") << u"Line5"_s << QPoint(1440, 2640) << QPoint(1680, 2880);
    QTest::addRow("times Line6") << u"Line6"_s << QPoint(1680, 2640) << QPoint(1440, 2880);
    QTest::addRow("slash Line7") << u"Line7"_s << QPoint(1680, 3720) << QPoint(1440, 3960);
    for (int i = 0; i < 8; ++i) {
        const int y = std::array { 480, 720, 1560, 1800, 2640, 2880, 3720, 3960 }[i];
        QTest::addRow("equals Line3(%d)", i)
            << u"Line3(%1)"_s.arg(i) << QPoint(3000, y) << QPoint(3360, y);
    }
}

void tst_Calculator::operatorAndEqualsSignsAreDrawn()
{
    QFETCH(QString, name);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    auto *l = control<Line>(name);
    const QPoint a = TwipPoint { from.x(), from.y() }.toPixels();
    const QPoint b = TwipPoint { to.x(), to.y() }.toPixels();
    QCOMPARE(l->from(), a);
    QCOMPARE(l->to(), b);
    // Black at both ends and along the line, the window's colour just beside it.
    const QImage shot = form->client()->grab().toImage();
    const QPoint quarter = (a * 3 + b) / 4;
    for (const QPoint &p : { a, quarter, (a + b) / 2, b })
        QCOMPARE(QColor(shot.pixel(p)), QColor(Qt::black));
    const QPoint beside = quarter + (a.y() == b.y() ? QPoint(0, 3) : QPoint(3, 0));
    QCOMPARE(QColor(shot.pixel(beside)), QColor(0x80FF80));
}

QTEST_MAIN(tst_Calculator)
#include "tst_calculator.moc"
