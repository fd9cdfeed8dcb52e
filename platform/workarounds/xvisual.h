// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's -visual option, checked against the X display before Qt takes it.
#pragma once

#include <QByteArray>

#include <optional>

namespace platform {

// The value of -visual (or --visual) when it names no visual of the X display that the program
// would open (-display, or DISPLAY); nothing when the option is absent, names a visual there, or
// no X display can be reached (the start then goes on to say why). Qt 6.4's X11 platform takes
// such a visual as found and ends on a segmentation fault while opening its first screen.
std::optional<QByteArray> unknownXVisual(int argc, char **argv);

} // namespace platform
