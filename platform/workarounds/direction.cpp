// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows are Russian: laid out left to right under every locale and with -reverse too.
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
