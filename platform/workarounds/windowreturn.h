// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the program comes back as the user left it: normal, and with its focus where it was.
#pragma once

class QWidget;

namespace platform {

// Once for each window, when it is made: keeps the control inside area that last had the focus
// while the window was on the screen, and gives it the focus again whenever the window is shown.
void keepFocusAcrossHiding(QWidget *window, QWidget *area);

// Before a hidden window is shown: one that was minimised when it was hidden (closed from the
// task bar, say) is shown normal, as every window that the program shows.
void showNormalNextTime(QWidget *window);

} // namespace platform
