// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows are Russian: laid out left to right under every locale and with -reverse too.
// Where: Qt 6.4's translations of right-to-left languages (Hebrew, Arabic, Persian), and its
// -reverse option, on every platform.
// Symptom: the menu bar, the marks of check boxes and options and the labels' alignment are
// mirrored while the controls keep their places, and the Russian texts are laid out right to left.
// Test: tst_direction, run by CTest under he_IL, ar_EG, fa_IR and ru_RU with -reverse
// (tst_direction-LOCALE): every window, menu and message box as under ru_RU.
// Goes when: the program's texts are translated into a right-to-left language, whose layouts
// would then be mirrored on purpose; a toolkit upgrade alone does not let it go.
//
// The toolkit takes its layout direction from its own translation ("QT_LAYOUT_DIRECTION"), so
// loading the Hebrew one would mirror the menu bar, the marks of check boxes and options and the
// alignment of labels, while the controls keep their places, and would lay the Russian texts out
// with a right-to-left base direction ("!!!Выберите кофе и пирожное"). A direction set by the
// program stays when a translation is loaded later; it also overrides -reverse, which would
// mirror half a window too.
#include "platform/workarounds/direction.h"

#include <QGuiApplication>

namespace platform {

void keepLeftToRight()
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace platform
