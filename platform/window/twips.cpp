// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the unit of every position and size in the windows' layouts: 1440 make an inch.
#include "platform/window/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

int layoutDotsPerInch()
{
    // Kept once read: it is asked for every position and size of every control.
    static int read = 0;
    if (read == 0) {
        if (const QScreen *screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr)
            read = qRound(screen->logicalDotsPerInchY());
    }
    return read > 0 ? read : 96;
}

} // namespace platform
