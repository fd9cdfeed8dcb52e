// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether any font can show the program's Russian captions.
// Where: any system without a font that covers Cyrillic (fontconfig on Linux), with Qt 6.4.
// Symptom: every caption shows as boxes, and nothing says why.
// Test: tst_fontcheck and tst_fontcheck-no-font (tests/fonts/none.conf, a fontconfig that finds
// no font): the one line that says what to install, and the calculator still adds.
// Goes when: the toolkit says itself that no font covers the text it draws; the package's
// dependency on the fonts does not, as the program also runs from a build folder.
#include "platform/workarounds/fontcheck.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace platform {

QString noCyrillicFontLine()
{
    if (!QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty())
        return {};
    // The fonts that the package depends on, either of which the layouts are measured with.
    return u"Не найден ни один шрифт с кириллицей: вместо надписей будут квадраты; установите "
           "пакет fonts-liberation2 или fonts-dejavu-core"_s;
}

void warnIfNoCyrillicFont()
{
    const QString line = noCyrillicFontLine();
    if (line.isEmpty())
        return;
    std::fputs((line.toUtf8() + '\n').constData(), stderr);
    std::fflush(stderr);
}

} // namespace platform
