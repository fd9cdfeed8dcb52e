// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What every suite shares, Qt Core only so that the conversions' suites take it too: Qt's string
// literals and a pinned locale.
#pragma once

#include <QLocale>
#include <QString>

using namespace Qt::StringLiterals;

// Pins the locale for one scope.
class LocaleOverride
{
public:
    explicit LocaleOverride(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleOverride() { QLocale::setDefault(previous); }

private:
    QLocale previous = QLocale();
};
