// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read from and written as text, as the windows show them.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace platform {

// The number at the start of a text. Blanks, tabs and line feeds are skipped wherever they
// stand; then an optional sign, digits with at most one "." and an optional exponent after E
// or D; or &H / &O and a hexadecimal or octal whole number. Reading stops at the first
// character that cannot continue the number; a text without one reads as 0. A number too large
// for a double reads as plus or minus infinity.
double leadingNumber(QStringView text);

// At most 15 significant digits, no trailing zeros, the locale's decimal separator and no
// grouping; exponent form ("1E+20", "1E-05") below 1E-04 and from 1E+15 on. -0 shows as "0".
QString generalNumberText(double value, const QLocale &locale = QLocale());

// Decimal digits with a leading "-" for negatives, no blanks and no grouping.
QString wholeNumberText(qint64 value);

// Rounds to the nearest whole number, halves to the even neighbour; nothing when the result
// lies outside -32768 ... 32767 or the value is not finite.
std::optional<qint16> to_int16(double value);

} // namespace platform
