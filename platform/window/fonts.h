// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's fonts, the same on every desktop so that the fixed layouts hold.
#pragma once

#include <QFont>

namespace platform {

// The bold caption font: a Cyrillic-capable sans-serif at 9.75 points, bold.
QFont boldCaptionFont();
// The program's default font.
QFont defaultFont();

} // namespace platform
