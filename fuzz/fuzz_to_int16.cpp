// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes to_int16 against the C library's exact rounding to nearest, halves to even.
#include "fuzzinput.h"
#include "platform/conversions/numbers.h"

#include <cfenv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

void check(double value)
{
    const std::optional<qint16> result = platform::to_int16(value);
    // nearbyint rounds exactly, in the rounding mode in force: to nearest, halves to even.
    const double rounded = std::nearbyint(value);
    const bool fits = std::isfinite(value) && rounded >= -32768 && rounded <= 32767;
    if (result.has_value() != fits)
        fuzz::fail(
            fits ? "a value that fits gives a result" : "a value that does not fit gives none",
            QString::number(value, 'g', 17), u"rounds to %1"_s.arg(rounded, 0, 'g', 17));
    if (fits && *result != rounded)
        fuzz::fail("the result is the value rounded to nearest, halves to even",
            QString::number(value, 'g', 17),
            u"gave %1 instead of %2"_s.arg(*result).arg(rounded, 0, 'g', 17));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (std::fegetround() != FE_TONEAREST)
        std::abort();
    const double value = fuzz::takeDouble(data, size);
    check(value);
    // The same bits near the ends of the range, where fitting is decided, and every half.
    if (std::isfinite(value)) {
        check(std::fmod(value, 65540.0));
        check(std::fmod(value, 4.0) + 32766.0);
        check(-std::fmod(std::fabs(value), 4.0) - 32767.0);
    }
    if (size >= 2)
        check(qint16(data[0] << 8 | data[1]) + 0.5);
    return 0;
}
