// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's fonts, the same on every desktop so that the fixed layouts hold.
#include "platform/window/fonts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

QStringList fontFamilies()
{
    // Liberation Sans has the metrics of the classic interface fonts; DejaVu Sans stands in.
#ifdef Q_OS_WIN
    // Windows has the classic interface font itself, with its Cyrillic letters; where it is
    // missing (under Wine), the same stand-ins as elsewhere.
    return { u"Microsoft Sans Serif"_s, u"Liberation Sans"_s, u"DejaVu Sans"_s, u"Arial"_s };
#else
    return { u"Liberation Sans"_s, u"DejaVu Sans"_s, u"sans-serif"_s };
#endif
}

} // namespace

QFont boldCaptionFont()
{
    QFont font;
    font.setFamilies(fontFamilies());
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

QFont defaultFont()
{
    QFont font;
    font.setFamilies(fontFamilies());
    font.setPointSizeF(8.25);
    return font;
}

} // namespace platform
