// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Announcements: what a press produced, spoken by a screen reader without moving the focus.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Speaks text through the accessible notification of from's window. The notification has no
// size and takes no focus: a sighted user sees nothing of it, and the focus stays where it is.
void announce(QWidget *from, const QString &text);

// The notification of a window, once it has announced something; null before that.
QWidget *announcementOf(QWidget *window);

} // namespace platform
