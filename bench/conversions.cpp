// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the conversions against the C library on the same inputs.
// Reading a leading number against strtod and from_chars, general number text against
// snprintf("%.15G") with the decimal separator put in; over lengths, to show that the cost grows
// linearly.
#include "platform/conversions/numbers.h"

#include <benchmark/benchmark.h>

#include <QLocale>
#include <QString>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What people type into the calculator, in forms that strtod reads alike.
const std::vector<std::string> typicalTexts
    = { "7", "2", "3.14159", "-2.5E+10", "1234567.891", "0.000125", "100", "99.99" };

// A number of n characters that a double holds: four digits, a point, then decimals.
std::string numberOfLength(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += char('1' + i % 9);
    if (n > 5)
        text[4] = '.';
    return text;
}

std::vector<QString> asQStrings(const std::vector<std::string> &texts)
{
    std::vector<QString> out;
    for (const std::string &t : texts)
        out.push_back(QString::fromLatin1(t));
    return out;
}

void BM_leadingNumber(benchmark::State &state)
{
    const std::vector<QString> texts = asQStrings(typicalTexts);
    for (auto _ : state) {
        for (const QString &t : texts)
            benchmark::DoNotOptimize(platform::leadingNumber(t));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_leadingNumber);

void BM_strtod(benchmark::State &state)
{
    for (auto _ : state) {
        for (const std::string &t : typicalTexts)
            benchmark::DoNotOptimize(std::strtod(t.c_str(), nullptr));
    }
    state.SetItemsProcessed(state.iterations() * typicalTexts.size());
}
BENCHMARK(BM_strtod);

void BM_fromChars(benchmark::State &state)
{
    for (auto _ : state) {
        for (const std::string &t : typicalTexts) {
            double value = 0;
            std::from_chars(t.data(), t.data() + t.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * typicalTexts.size());
}
BENCHMARK(BM_fromChars);

void BM_leadingNumberLength(benchmark::State &state)
{
    const QString text = QString::fromLatin1(numberOfLength(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::leadingNumber(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_leadingNumberLength)->RangeMultiplier(4)->Range(4, 16384)->Complexity();

void BM_strtodLength(benchmark::State &state)
{
    const std::string text = numberOfLength(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_strtodLength)->RangeMultiplier(4)->Range(4, 16384)->Complexity();

// Values people get from the calculator: whole, fractions, very large and very small.
const std::vector<double> typicalValues
    = { 9, -4, 0.25, 1.0 / 3, 1e20, 1e-5, 123456.789, 2.5e15, -0.1 + 0.2, 65536 };

// A value with n significant digits and a fraction: 1.2, 12.34, ...
double valueOfDigits(int n)
{
    std::string digits;
    for (int i = 0; i < n; ++i)
        digits += char('1' + i % 9);
    if (n > 1)
        digits.insert(digits.begin() + (n + 1) / 2, '.');
    return std::strtod(digits.c_str(), nullptr);
}

// The C library's way to the same text: 15 significant digits, then the locale's separator.
QString snprintfText(double value, const QLocale &locale)
{
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%.15G", value);
    QString text = QString::fromLatin1(buffer, n);
    text.replace(u'.', locale.decimalPoint());
    return text;
}

void BM_generalNumberText(benchmark::State &state)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (auto _ : state) {
        for (double v : typicalValues)
            benchmark::DoNotOptimize(platform::generalNumberText(v, russian));
    }
    state.SetItemsProcessed(state.iterations() * typicalValues.size());
}
BENCHMARK(BM_generalNumberText);

void BM_snprintf(benchmark::State &state)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (auto _ : state) {
        for (double v : typicalValues)
            benchmark::DoNotOptimize(snprintfText(v, russian));
    }
    state.SetItemsProcessed(state.iterations() * typicalValues.size());
}
BENCHMARK(BM_snprintf);

void BM_generalNumberTextDigits(benchmark::State &state)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const double value = valueOfDigits(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::generalNumberText(value, russian));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_generalNumberTextDigits)->DenseRange(1, 15, 2)->Complexity();

void BM_snprintfDigits(benchmark::State &state)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const double value = valueOfDigits(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(snprintfText(value, russian));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_snprintfDigits)->DenseRange(1, 15, 2)->Complexity();

} // namespace

BENCHMARK_MAIN();
