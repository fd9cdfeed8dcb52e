// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the conversions make of a fixed set of many inputs, one line each, so that the
// desktop's build and the browser's, which read and write numbers through other libraries
// (platform/conversions/numbers.cpp), can be compared line for line (conversions-agree.sh):
// doubles of every magnitude, bit patterns and short decimals, written as general number text
// and read back as leading numbers; texts of number-like characters read as leading numbers;
// values about the edges of to_int16.
//   conversionsdigest [COUNT]   COUNT inputs of each kind (20000)
#include "platform/conversions/numbers.h"

#include <QLocale>
#include <QString>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double fromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A double written as general number text in both locales, and read back as a leading number
// from the first text and from its 17 significant digits.
void writeDouble(double value)
{
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    static const QLocale c = QLocale::c();
    const QString text = platform::generalNumberText(value, c);
    const QString comma = platform::generalNumberText(value, russian);
    char exact[40];
    std::snprintf(exact, sizeof exact, "%.17g", value);
    std::printf("%016" PRIx64 " %s %s %016" PRIx64 " %016" PRIx64 "\n", bitsOf(value),
        qPrintable(text), qPrintable(comma), bitsOf(platform::leadingNumber(text)),
        bitsOf(platform::leadingNumber(QString::fromLatin1(exact))));
}

} // namespace

int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
    std::mt19937_64 random(20260927);

    // The edges: the smallest and largest of each kind, powers of ten about the switch to the
    // exponent form, halves.
    for (double value : { 0.0, -0.0, 5e-324, 2.2250738585072009e-308, 2.2250738585072014e-308,
             1.7976931348623157e308, 1e-5, 9.99999999999999e-5, 1e-4, 1e14, 999999999999999.0, 1e15,
             0.1, 0.5, 1.5, 2.5, 1.0 / 3, 123456.0 * 654321.0 })
        writeDouble(value);
    // Every finite double is as likely as another bit pattern.
    for (int i = 0; i < count;) {
        const double value = fromBits(random());
        if (std::isfinite(value)) {
            writeDouble(value);
            ++i;
        }
    }
    // Short decimals of every magnitude, as people type them. The generator's own numbers only:
    // its distributions differ between the C++ libraries of the two builds.
    const auto below = [&random](int n) { return int(random() % std::uint64_t(n)); };
    for (int i = 0; i < count; ++i) {
        char text[48];
        const int n = 1 + below(17);
        int at = 0;
        for (int d = 0; d < n; ++d)
            text[at++] = char('0' + random() % 10);
        std::snprintf(text + at, sizeof text - at, "e%d", below(641) - 330);
        writeDouble(std::strtod(text, nullptr));
    }
    // Texts of the characters that a number may hold, read as leading numbers.
    static const char alphabet[] = "0123456789.eEdD+- \t&HhOoAF";
    for (int i = 0; i < count; ++i) {
        QString text;
        for (int n = 1 + below(40); n > 0; --n)
            text += QLatin1Char(alphabet[below(int(sizeof alphabet) - 1)]);
        std::printf("%016" PRIx64 "\n", bitsOf(platform::leadingNumber(text)));
    }
    // to_int16 about its range and its halves.
    for (int i = 0; i < count; ++i) {
        // -33000 to 33000, in steps of 1/1024, every other one a half.
        const double step = double(below(33000 * 2 * 1024)) / 1024 - 33000;
        const double value = i % 2 ? step : std::floor(step) + 0.5;
        const std::optional<qint16> rounded = platform::to_int16(value);
        std::printf("%d\n", rounded ? int(*rounded) : 99999);
    }
    return 0;
}
