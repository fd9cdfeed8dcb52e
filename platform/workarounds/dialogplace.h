// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a dialog of the program opens: centred on its window as the user sees it.
#pragma once

class QWidget;

namespace platform {

// From the dialog's showEvent, once the dialog has its size: moves it so that its frame is
// centred on the frame of window (title bar included), within the screen's free area. Where the
// window is not on the screen, the dialog stays where Qt put it.
void centreOnWindow(QWidget *dialog, const QWidget *window);

} // namespace platform
