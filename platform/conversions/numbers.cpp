// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read from and written as text, as the windows show them.
#include "platform/conversions/numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <memory>
#include <string>

// The browser's C++ library (emscripten's libc++) has no floating-point from_chars and to_chars:
// there the C library reads and writes the same texts. Both read a decimal number correctly
// rounded, and printf's %.15g is what to_chars's general format with 15 digits is defined as;
// the C library of the browser has only the C locale's ".", and the texts hold nothing else
// that a locale could change. The conversion suites run in the browser build to hold it.
#ifdef Q_OS_WASM
#define VERTILADA_NUMBERS_BY_C_LIBRARY
#endif

using namespace Qt::StringLiterals;

namespace platform {

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

int digitValue(char16_t c, int base)
{
    int d = -1;
    if (c >= u'0' && c <= u'9')
        d = c - u'0';
    else if (c >= u'a' && c <= u'f')
        d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c - u'A' + 10;
    return d < base ? d : -1;
}

// Reads over blanks and reports the character there, or 0 at the end.
struct Reader
{
    QStringView text;
    qsizetype pos = 0;

    char16_t peek()
    {
        while (pos < text.size() && isBlank(text[pos].unicode()))
            ++pos;
        return pos < text.size() ? text[pos].unicode() : u'\0';
    }
};

// A hexadecimal or octal whole number, rounded once to the nearest double: its first 64
// significant bits are kept, and whether any bit after them is set decides a tie. Adding digit
// by digit in a double would round at every digit past 2^53.
double wholeNumber(Reader &in, int base)
{
    const int bitsPerDigit = base == 16 ? 4 : 3;
    quint64 leading = 0;
    int kept = 0;
    qint64 dropped = 0;
    bool sticky = false;
    for (int d; (d = digitValue(in.peek(), base)) >= 0; ++in.pos) {
        for (int b = bitsPerDigit - 1; b >= 0; --b) {
            const unsigned bit = d >> b & 1;
            if (kept == 64) {
                ++dropped;
                sticky = sticky || bit;
            } else if (kept > 0 || bit) {
                leading = leading << 1 | bit;
                ++kept;
            }
        }
    }
    // Bit 0 lies far below the 53 bits that a double keeps, so setting it only breaks a tie.
    if (sticky)
        leading |= 1;
    return std::ldexp(double(leading), int(std::min<qint64>(dropped, 4096)));
}

double decimalFromChars(const char *begin, const char *end)
{
#ifdef VERTILADA_NUMBERS_BY_C_LIBRARY
    // The number's characters end where the text does: strtod reads all of them.
    return std::strtod(std::string(begin, end).c_str(), nullptr);
#else
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Past the range of a double: strtod in the C locale gives infinity, or the nearest
        // value to zero.
#ifdef Q_OS_WIN
        // The Windows C library has its own names for a locale object and for strtod in one.
        static const _locale_t cLocale = _create_locale(LC_NUMERIC, "C");
        return _strtod_l(std::string(begin, end).c_str(), nullptr, cLocale);
#else
        static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
        return strtod_l(std::string(begin, end).c_str(), nullptr, cLocale);
#endif
    }
    return value;
#endif
}

// Copies the digits from p on, up to the first other character, and returns where it stopped.
const char16_t *copyDigits(const char16_t *p, const char16_t *end, char *&out)
{
    while (p != end && char16_t(*p - u'0') <= 9)
        *out++ = char(*p++);
    return p;
}

} // namespace

double leadingNumber(QStringView text)
{
    Reader in { text };
    if (in.peek() == u'&') {
        ++in.pos;
        const char16_t radix = in.peek();
        if (radix == u'H' || radix == u'h') {
            ++in.pos;
            return wholeNumber(in, 16);
        }
        if (radix == u'O' || radix == u'o') {
            ++in.pos;
            return wholeNumber(in, 8);
        }
        return 0;
    }

    // One pass over the text copies the number's characters, blanks left out, into a buffer
    // that from_chars reads; it never holds more characters than the text has.
    const char16_t *p = text.utf16() + in.pos;
    const char16_t *const end = text.utf16() + text.size();
    char small[64];
    std::unique_ptr<char[]> large;
    char *const buffer = text.size() < qsizetype(sizeof small)
        ? small
        : (large = std::unique_ptr<char[]>(new char[std::size_t(text.size())])).get();
    char *out = buffer;

    if (p != end && (*p == u'+' || *p == u'-')) {
        if (*p == u'-')
            *out++ = '-';
        ++p;
    }
    const char *const mantissa = out;
    bool point = false;
    while (p != end) {
        p = copyDigits(p, end, out);
        if (p == end)
            break;
        if (*p == u'.' && !point) {
            *out++ = '.';
            point = true;
        } else if (!isBlank(*p)) {
            break;
        }
        ++p;
    }
    const bool digits = out - mantissa > (point ? 1 : 0);
    if (!digits)
        return 0;
    if (p != end && (*p == u'E' || *p == u'e' || *p == u'D' || *p == u'd')) {
        // The exponent counts only with digits; "1E" and "1E+" read as 1.
        char *const mantissaEnd = out;
        *out++ = 'e';
        const char16_t *q = p + 1;
        while (q != end && isBlank(*q))
            ++q;
        if (q != end && (*q == u'+' || *q == u'-'))
            *out++ = char(*q++);
        bool expDigits = false;
        for (; q != end; ++q) {
            if (char16_t(*q - u'0') <= 9) {
                *out++ = char(*q);
                expDigits = true;
            } else if (!isBlank(*q)) {
                break;
            }
        }
        if (!expDigits)
            out = mantissaEnd;
    }
    return decimalFromChars(buffer, out);
}

QString generalNumberText(double value, const QLocale &locale)
{
    if (value == 0)
        return u"0"_s;
    if (std::isnan(value))
        return u"NAN"_s;
    if (std::isinf(value))
        return value < 0 ? u"-INF"_s : u"INF"_s;
    char buffer[64];
#ifdef VERTILADA_NUMBERS_BY_C_LIBRARY
    const char *const textEnd = buffer + std::snprintf(buffer, sizeof buffer, "%.15g", value);
#else
    const char *const textEnd
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
#endif
    QString text;
    text.reserve(textEnd - buffer + 2);
    const QString separator = locale.decimalPoint();
    for (const char *p = buffer; p != textEnd; ++p) {
        if (*p == '.')
            text += separator;
        else if (*p == 'e')
            text += QLatin1Char('E');
        else
            text += QLatin1Char(*p);
    }
    return text;
}

QString wholeNumberText(qint64 value)
{
    return QString::number(value);
}

std::optional<qint16> to_int16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double below = std::floor(value);
    const double fraction = value - below; // exact for every double
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        rounded = below + 1;
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return qint16(rounded);
}

} // namespace platform
