// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether any font can show the program's Russian captions.
#pragma once

#include <QString>

namespace platform {

// The line that says no font covers Cyrillic and what to install; empty when one does.
QString noCyrillicFontLine();
// Once, before the first window: writes that line on standard error, if there is one. The
// program goes on; its captions show as boxes.
void warnIfNoCyrillicFont();

} // namespace platform
