// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the general number text of any double in any of Qt's locales: its form, and that it reads
// back within 15 significant digits.
#include "fuzzinput.h"
#include "platform/conversions/numbers.h"

#include <QList>
#include <QLocale>
#include <QRegularExpression>

#include <cfloat>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QList<QLocale> &locales()
{
    static const QList<QLocale> all
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return all;
}

QString describe(double value, const QLocale &locale, const QString &text)
{
    return u"%1 in %2 (decimal point \"%3\") gives \"%4\""_s.arg(value, 0, 'g', 17)
        .arg(locale.name(), locale.decimalPoint(), text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const double value = fuzz::takeDouble(data, size);
    unsigned index = 0;
    for (size_t i = 0; i < size && i < 4; ++i)
        index = index << 8 | data[i];
    const QLocale locale = locales().at(index % locales().size());
    const QString text = platform::generalNumberText(value, locale);
    const QString input = describe(value, locale, text);
    auto check = [&](bool holds, const char *what) {
        if (!holds)
            fuzz::fail(what, input, QString());
    };

    if (std::isnan(value)) {
        check(text == u"NAN", "not a number shows as NAN");
        return 0;
    }
    if (std::isinf(value)) {
        check(text == (value < 0 ? u"-INF" : u"INF"), "infinity shows as INF or -INF");
        return 0;
    }
    if (value == 0) {
        check(text == u"0", "zero, also -0, shows as 0");
        return 0;
    }

    // The locale decides the separator and nothing else.
    const QString separator = locale.decimalPoint();
    QString pointed = text;
    pointed.replace(separator, u"."_s);
    check(pointed == platform::generalNumberText(value, QLocale::c()),
        "the text is the C locale's with the decimal separator replaced");

    static const QRegularExpression form(u"^-?([0-9]+)(?:\\.([0-9]+))?(?:E([+-])([0-9]{2,3}))?$"_s);
    const QRegularExpressionMatch m = form.match(pointed);
    check(m.hasMatch(), "digits, at most one separator, an optional exponent E+NN, no grouping");
    const QString whole = m.captured(1);
    const QString fraction = m.captured(2);
    const bool exponentForm = m.hasCaptured(3);
    check(!fraction.endsWith(u'0'), "no trailing zeros after the separator");
    QString significant = whole + fraction;
    while (significant.startsWith(u'0'))
        significant.remove(0, 1);
    check(significant.size() <= 15, "at most 15 significant digits");
    check(!exponentForm || whole.size() == 1, "one digit before the separator in exponent form");

    const double magnitude = std::fabs(value);
    if (magnitude < 1e15 && std::trunc(value) == value) {
        check(text == QString::number(qint64(value)), "a whole value below 1E+15 shows exactly");
        return 0;
    }

    const double read = platform::leadingNumber(pointed);
    if (std::isinf(read)) {
        // 15 digits of the largest doubles round past the largest double, 1.79769313486232E+308.
        check(magnitude > DBL_MAX * (1 - 5e-15), "only the largest doubles read back as infinite");
        return 0;
    }
    check(std::signbit(read) == std::signbit(value), "the sign reads back");
    const double shown = std::fabs(read);
    check(exponentForm == (shown < 1e-4 || shown >= 1e15),
        "exponent form exactly below 1E-04 and from 1E+15 on");
    // Rounding to 15 significant digits moves the value by at most half a unit of the 15th digit,
    // 5E-15 of it; reading the digits back adds at most half a unit in the last place of a double.
    const long double error = std::fabs((long double)read - (long double)value);
    const long double halfUlp = ((long double)std::nextafter(shown, INFINITY) - shown) / 2;
    check(error <= 5e-15L * magnitude + halfUlp, "reads back within 15 significant digits");
    return 0;
}
