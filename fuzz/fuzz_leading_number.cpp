// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the leading number of a text against the same number written by its characters alone.
#include "fuzzinput.h"
#include "platform/conversions/numbers.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(char c, int base)
{
    if (base == 16)
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    return c >= '0' && c < '0' + base;
}

double cRead(const std::string &text)
{
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// Octal digits as hexadecimal ones of the same value.
std::string octalToHex(const std::string &octal)
{
    std::string bits;
    for (char c : octal)
        for (int b = 2; b >= 0; --b)
            bits += ((c - '0') >> b & 1) ? '1' : '0';
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string hex;
    for (size_t i = 0; i < bits.size(); i += 4)
        hex += "0123456789abcdef"[(bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4
            + (bits[i + 2] - '0') * 2 + (bits[i + 3] - '0')];
    return hex;
}

// The number at the start of the text with every blank taken out: its characters alone
// ("&H1F", "-12.5E+3"), and its value as the C library reads them, exactly rounded.
struct Number
{
    QString characters;
    double value = 0;
};

Number reference(const QString &text)
{
    std::string s; // the text without blanks, up to the first character that is not ASCII
    for (QChar c : text) {
        if (isBlank(c))
            continue;
        if (c.unicode() >= 128)
            break;
        s += char(c.unicode());
    }
    Number n;
    size_t i = 0;
    if (i < s.size() && s[i] == '&') {
        if (i + 1 >= s.size())
            return n;
        const char radix = s[i + 1];
        const int base = (radix == 'H' || radix == 'h') ? 16
            : (radix == 'O' || radix == 'o')            ? 8
                                                        : 0;
        if (!base)
            return n;
        std::string digits;
        for (i += 2; i < s.size() && isDigit(s[i], base); ++i)
            digits += s[i];
        n.characters = QString::fromLatin1(std::string(1, '&') + radix + digits);
        if (!digits.empty())
            n.value = cRead("0x" + (base == 16 ? digits : octalToHex(digits)));
        return n;
    }
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number += s[i++];
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i], 10))
            digits = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
        number += s[i];
    }
    if (!digits)
        return n;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "E";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        const size_t first = j;
        for (; j < s.size() && isDigit(s[j], 10); ++j)
            exponent += s[j];
        if (j > first)
            number += exponent;
    }
    n.characters = QString::fromLatin1(number);
    n.value = cRead(number);
    return n;
}

bool same(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

QString describe(double read, double expected, const QString &characters)
{
    return u"read %1, expected %2 from \"%3\""_s.arg(read, 0, 'g', 17)
        .arg(expected, 0, 'g', 17)
        .arg(characters);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::text(data, size);
    const double read = platform::leadingNumber(text);
    const Number expected = reference(text);
    if (!same(read, expected.value))
        fuzz::fail("the leading number is the exactly rounded value of its characters", text,
            describe(read, expected.value, expected.characters));
    const double alone = platform::leadingNumber(expected.characters);
    if (!same(read, alone))
        fuzz::fail("the text reads as its number's characters alone", text,
            describe(alone, read, expected.characters));
    return 0;
}
