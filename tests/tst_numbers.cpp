// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read from and written as text: the leading number, general number text, to_int16.
#include "platform/conversions/numbers.h"
#include "testlocale.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace platform;

// Checks how numbers are read from text, written as text and rounded to 16 bits. A slot ending in
// _data fills a table, and Qt Test then runs the slot of the same base name once per row, which
// fetches its columns by name and type, so both slots must change together. Expected values are
// mostly written out, so an intended change of behaviour means editing rows. The locale is either
// passed as an argument or pinned by a LocaleOverride object for as long as that object lives.
class tst_Numbers : public QObject
{
    Q_OBJECT
private slots:
    void leadingNumber_data();
    void leadingNumber();
    void leadingNumberOfHugeTexts();
    void generalNumberText_data();
    void generalNumberText();
    void generalNumberTextFollowsLocale_data();
    void generalNumberTextFollowsLocale();
    void wholeNumberText();
    void toInt16_data();
    void toInt16();
};

void tst_Numbers::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const double inf = std::numeric_limits<double>::infinity();

    QTest::addRow("empty reads 0") << u""_s << 0.0;
    QTest::addRow("blanks only read 0") << u"  \t\n "_s << 0.0;
    QTest::addRow("plain whole number") << u"7"_s << 7.0;
    // Space, tab and line feed drop out even between digits, so " 1 2" reads as 12. A carriage
    // return ends the number instead, so "1\r2" reads as 1.
    QTest::addRow("blank inside digits is skipped") << u" 1 2"_s << 12.0;
    QTest::addRow("tab and line feed skipped") << u"\t1\n2"_s << 12.0;
    QTest::addRow("carriage return stops") << u"1\r2"_s << 1.0;
    QTest::addRow("comma is no decimal point") << u"2,5"_s << 2.0;
    QTest::addRow("point is the decimal point") << u"2.5"_s << 2.5;
    QTest::addRow("second point stops") << u"1.2.3"_s << 1.2;
    QTest::addRow("leading point") << u".5"_s << 0.5;
    QTest::addRow("point after eight digits") << u"1234567890123.25"_s << 1234567890123.25;
    // The blank is skipped and the x ends the number: eight digits and seven more join to
    // 111111112222222, then .5 follows. A double holds this value exactly.
    QTest::addRow("blank and point after eight digits")
        << u"11111111 2222222.5x"_s << 111111112222222.5;
    QTest::addRow("trailing point") << u"5."_s << 5.0;
    QTest::addRow("point alone reads 0") << u"."_s << 0.0;
    QTest::addRow("letters stop the number") << u" 12abc"_s << 12.0;
    QTest::addRow("no leading number") << u"abc12"_s << 0.0;
    QTest::addRow("minus sign") << u"-7"_s << -7.0;
    QTest::addRow("plus sign") << u"+7"_s << 7.0;
    QTest::addRow("blank after sign skipped") << u"- 7"_s << -7.0;
    // A sign without digits gives plain 0. The expected value is positive, and the sign bit is
    // compared too, so "-" must not read as minus zero.
    QTest::addRow("lone sign reads 0") << u"-"_s << 0.0;
    QTest::addRow("second sign stops") << u"--7"_s << 0.0;
    QTest::addRow("exponent E") << u"1e3"_s << 1000.0;
    QTest::addRow("exponent capital E with sign") << u"1E-2"_s << 0.01;
    QTest::addRow("exponent D") << u"1D3"_s << 1000.0;
    QTest::addRow("exponent d with plus") << u"2.5d+1"_s << 25.0;
    QTest::addRow("exponent with blanks") << u"1 e 3"_s << 1000.0;
    // An exponent letter counts when digits follow it. In "1e" and "1e+x" there are none, so the
    // mantissa 1 stands alone.
    QTest::addRow("exponent without digits is dropped") << u"1e"_s << 1.0;
    QTest::addRow("exponent sign without digits is dropped") << u"1e+x"_s << 1.0;
    QTest::addRow("second exponent stops") << u"1e2e3"_s << 100.0;
    QTest::addRow("point after exponent stops") << u"1e2.5"_s << 100.0;
    QTest::addRow("huge exponent is infinite") << u"1e999"_s << inf;
    QTest::addRow("huge negative is minus infinite") << u"-1e999"_s << -inf;
    QTest::addRow("tiny exponent is 0") << u"1e-999"_s << 0.0;
    // The exponent is past the range of a signed 64-bit integer, yet the result is still infinity.
    QTest::addRow("very long exponent") << u"1e99999999999999999999"_s << inf;
    QTest::addRow("largest double")
        << u"1.7976931348623157e308"_s << std::numeric_limits<double>::max();
    QTest::addRow("hexadecimal") << u"&HFF"_s << 255.0;
    QTest::addRow("hexadecimal lower case") << u"&hff"_s << 255.0;
    // Eight F digits are 2^32 - 1, not the -1 of a signed 32-bit reading.
    QTest::addRow("hexadecimal read unsigned") << u"&HFFFFFFFF"_s << 4294967295.0;
    QTest::addRow("hexadecimal stops at G") << u"&H1G"_s << 1.0;
    // Between 2^57 and 2^58 neighbouring doubles are 32 apart, so 17 lies just past the middle and
    // goes up. Rounding digit by digit differs: 2^53 + 1 first becomes 2^53, and the last digit
    // then makes 2^57 + 1, which falls to 2^57.
    QTest::addRow("hexadecimal past 2^53 rounds once")
        << u"&H200000000000011"_s << 144115188075855904.0; // 2^57 + 17 to 2^57 + 32
    // 2^53 + 1 lies halfway between 2^53 and 2^53 + 2; the even mantissa belongs to 2^53.
    QTest::addRow("hexadecimal tie to even") << u"&H20000000000001"_s << 9007199254740992.0;
    // This is 2^105 + 2^52 + 1. Doubles here are 2^53 apart, so without its last digit it would be
    // a tie that goes down; that final 1 tips it up to 2^105 + 2^53.
    QTest::addRow("hexadecimal above a tie")
        << u"&H200000000000010000000000001"_s << 0x1.0000000000001p105;
    QTest::addRow("octal") << u"&O17"_s << 15.0;
    // The same 2^57 + 17 as above: 8^19 is 2^57, and octal 21 is 17.
    QTest::addRow("octal past 2^53 rounds once")
        << u"&O10000000000000000021"_s << 144115188075855904.0;
    QTest::addRow("octal stops at 8") << u"&O78"_s << 7.0;
    QTest::addRow("ampersand H alone") << u"&H"_s << 0.0;
    QTest::addRow("ampersand alone") << u"&"_s << 0.0;
    // Digits right after the ampersand, without H or O, are not read as octal.
    QTest::addRow("ampersand and digits") << u"&12"_s << 0.0;
    QTest::addRow("Arabic-Indic digits are no digits") << u"\u0663"_s << 0.0;
    QTest::addRow("full-width digit stops") << u"1\uFF12"_s << 1.0;
    QTest::addRow("Cyrillic letters") << u"пять"_s << 0.0;
    QTest::addRow("emoji after digits") << u"5😀"_s << 5.0;
    QTest::addRow("no-break space stops") << u"1\u00A02"_s << 1.0;
    QTest::addRow("nearest double of 0.1") << u"0.1"_s << 0.1;
    // The text is the exact decimal expansion of the double nearest to 0.1.
    QTest::addRow("many digits round correctly")
        << u"0.1000000000000000055511151231257827021181583404541015625"_s << 0.1;
}

void tst_Numbers::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The qualified name is needed: inside the class the bare name finds the slot, which takes no
    // argument.
    const double read = platform::leadingNumber(text);
    QCOMPARE(read, value);
    // 0.0 and -0.0 compare equal, so the sign is compared separately.
    QCOMPARE(std::signbit(read), std::signbit(value));
}

void tst_Numbers::leadingNumberOfHugeTexts()
{
    // 1 << 20 is 1048576 characters. As a whole number that many nines is far above the largest
    // double, about 1.8E+308; after "0." they are so close to 1 that 1.0 is the nearest double.
    const QString digits(1 << 20, u'9');
    QCOMPARE(platform::leadingNumber(digits), std::numeric_limits<double>::infinity());
    QCOMPARE(platform::leadingNumber(u"0."_s + digits), 1.0);
    QCOMPARE(platform::leadingNumber(QString(1 << 20, u' ') + u"42"_s), 42.0);
    QCOMPARE(platform::leadingNumber(u"&H"_s + QString(1 << 20, u'F')),
        std::numeric_limits<double>::infinity());
    QCOMPARE(platform::leadingNumber(u"7"_s + QString(1 << 20, u'x')), 7.0);
}

// The texts use the Russian decimal comma, at most 15 significant digits and no grouping.
void tst_Numbers::generalNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::addRow("zero") << 0.0 << u"0"_s;
    QTest::addRow("negative zero") << -0.0 << u"0"_s;
    QTest::addRow("whole number") << 9.0 << u"9"_s;
    QTest::addRow("negative whole number") << -4.0 << u"-4"_s;
    QTest::addRow("quarter") << 0.25 << u"0,25"_s;
    QTest::addRow("third to 15 digits") << 1.0 / 3 << u"0,333333333333333"_s;
    QTest::addRow("two thirds rounded") << 2.0 / 3 << u"0,666666666666667"_s;
    // The sum is really 0.30000000000000004; at 15 digits it is 0.300000000000000, and the
    // trailing zeros go.
    QTest::addRow("0.1 + 0.2") << 0.1 + 0.2 << u"0,3"_s;
    QTest::addRow("minus three and a half") << -3.5 << u"-3,5"_s;
    QTest::addRow("999") << 1e3 - 1 << u"999"_s;
    // Fifteen digits still fit without an exponent. 1E+15 would need sixteen, so the exponent form
    // starts there.
    QTest::addRow("largest without exponent") << 999999999999999.0 << u"999999999999999"_s;
    QTest::addRow("1E+15") << 1e15 << u"1E+15"_s;
    QTest::addRow("1E+20") << 1e20 << u"1E+20"_s;
    QTest::addRow("mantissa with exponent") << 1.5e20 << u"1,5E+20"_s;
    QTest::addRow("largest double")
        << std::numeric_limits<double>::max() << u"1,79769313486232E+308"_s;
    QTest::addRow("0.0001 without exponent") << 0.0001 << u"0,0001"_s;
    // Small values change form between 0.0001 and 0.00001. The exponent has at least two digits,
    // hence E-05.
    QTest::addRow("1E-05") << 0.00001 << u"1E-05"_s;
    QTest::addRow("negative small") << -1.25e-7 << u"-1,25E-07"_s;
    QTest::addRow("smallest denormal")
        << std::numeric_limits<double>::denorm_min() << u"4,94065645841247E-324"_s;
    QTest::addRow("no grouping") << 1234567.0 << u"1234567"_s;
    QTest::addRow("rounds up into next digit") << 0.99999999999999999 << u"1"_s;
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << u"INF"_s;
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"NAN"_s;
}

void tst_Numbers::generalNumberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(platform::generalNumberText(value, QLocale(QLocale::Russian, QLocale::Russia)), text);
}

void tst_Numbers::generalNumberTextFollowsLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("English point")
        << QLocale(QLocale::English, QLocale::UnitedStates) << 0.25 << u"0.25"_s;
    QTest::addRow("German comma") << QLocale(QLocale::German, QLocale::Germany) << 1234.5
                                  << u"1234,5"_s;
    QTest::addRow("C locale exponent") << QLocale::c() << -1.5e-20 << u"-1.5E-20"_s;
    // The separator is asked from QLocale instead of being written out, because it comes from Qt's
    // locale data. The digits around it stay 0 and 5, not Arabic-Indic ones.
    QTest::addRow("Arabic separator")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << 0.5
        << u"0"_s + QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint() + u"5"_s;
}

void tst_Numbers::generalNumberTextFollowsLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(platform::generalNumberText(value, locale), text);
    {
        // The overload without a locale must give the same text while the row's locale is pinned.
        // The inner block limits the life of the override to this check.
        LocaleOverride pinned(locale);
        QCOMPARE(platform::generalNumberText(value), text);
    }
}

void tst_Numbers::wholeNumberText()
{
    QCOMPARE(platform::wholeNumberText(0), u"0"_s);
    QCOMPARE(platform::wholeNumberText(53), u"53"_s);
    QCOMPARE(platform::wholeNumberText(-32768), u"-32768"_s);
    // Larger than 2147483647, so the value does not fit a signed 32-bit integer.
    QCOMPARE(platform::wholeNumberText(3155760000LL), u"3155760000"_s);
    // Russian number formatting groups digits by default; the text must come out ungrouped even
    // so.
    LocaleOverride grouped(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(platform::wholeNumberText(1234567), u"1234567"_s);
}

// Halves go to the even neighbour: 13.5 to 14, but 40.5 to 40. Where fits is false, rounded is a
// filler that is not compared.
void tst_Numbers::toInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("rounded");
    const double inf = std::numeric_limits<double>::infinity();

    QTest::addRow("13.5 to even 14") << 13.5 << true << 14;
    QTest::addRow("40.5 to even 40") << 40.5 << true << 40;
    QTest::addRow("25.5 to even 26") << 25.5 << true << 26;
    QTest::addRow("0.5 to 0") << 0.5 << true << 0;
    QTest::addRow("-0.5 to 0") << -0.5 << true << 0;
    QTest::addRow("-1.5 to -2") << -1.5 << true << -2;
    QTest::addRow("-2.5 to -2") << -2.5 << true << -2;
    QTest::addRow("just below a half") << 2.4999999999999996 << true << 2;
    QTest::addRow("just above a half") << 2.5000000000000004 << true << 3;
    QTest::addRow("largest") << 32767.0 << true << 32767;
    QTest::addRow("smallest") << -32768.0 << true << -32768;
    QTest::addRow("32767.4 rounds down") << 32767.4 << true << 32767;
    // The range applies after rounding, so the two ends differ: -32768.5 goes to the even -32768
    // and fits, while 32767.5 goes to the even 32768 and does not.
    QTest::addRow("-32768.5 to even fits") << -32768.5 << true << -32768;
    QTest::addRow("32767.5 to even does not fit") << 32767.5 << false << 0;
    QTest::addRow("32768") << 32768.0 << false << 0;
    QTest::addRow("-32769") << -32769.0 << false << 0;
    QTest::addRow("-32768.6") << -32768.6 << false << 0;
    QTest::addRow("huge") << 1e300 << false << 0;
    QTest::addRow("infinity") << inf << false << 0;
    QTest::addRow("minus infinity") << -inf << false << 0;
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void tst_Numbers::toInt16()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, rounded);
    const std::optional<qint16> result = platform::to_int16(value);
    // QCOMPARE leaves the slot on failure, so the value below is not read from an empty optional
    // when a row expects one.
    QCOMPARE(result.has_value(), fits);
    if (fits)
        QCOMPARE(int(*result), rounded);
}

QTEST_GUILESS_MAIN(tst_Numbers)
#include "tst_numbers.moc"
