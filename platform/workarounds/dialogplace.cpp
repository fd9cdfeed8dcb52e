// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a dialog of the program opens: centred on its window as the user sees it.
// Where: Qt 6.4 under a window manager of X11.
// Symptom: a message box opens 20 to 50 px above the middle of its window.
// Test: window-manager-openbox and window-manager-icewm (tests/installed/window-manager.py,
// message_box_centred): the box's frame centred on its window's.
// Goes when: Qt places a dialog by the frame that the window manager gives it rather than by a
// guess; without centreOnWindow() (platform/window/messages.cpp) those tests pass.
//
// Qt (6.4) centres a dialog's inner area on its parent's inner area and then lifts it by what it
// takes for the frame of its own, which is not there before the window manager decorates the
// dialog: it guesses that frame from the program's windows, and takes 40 px for the title bar
// whenever a window's sides are 0 px or 10 px wide or more, as under most window managers. The
// box then stood 20 to 50 px above the middle of its window. Here the frame that the window
// manager gave the window itself is taken for the dialog's too (the same manager decorates both
// alike), and the dialog's frame is centred on the window's.
#include "platform/workarounds/dialogplace.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

void centreOnWindow(QWidget *dialog, const QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    // The window's frame on each side: nothing where no window manager decorates it.
    const QPoint frameTopLeft = inner.topLeft() - outer.topLeft();
    const QSize frameSize = outer.size() - inner.size();
    const QSize boxOuter = dialog->size() + frameSize;
    QPoint boxFrame(outer.x() + (outer.width() - boxOuter.width()) / 2,
        outer.y() + (outer.height() - boxOuter.height()) / 2);
    if (const QScreen *screen = window->screen()) {
        const QRect free = screen->availableGeometry();
        boxFrame.setX(std::clamp(boxFrame.x(), free.left(),
            std::max(free.left(), free.x() + free.width() - boxOuter.width())));
        boxFrame.setY(std::clamp(boxFrame.y(), free.top(),
            std::max(free.top(), free.y() + free.height() - boxOuter.height())));
    }
    // move() places the dialog's inner area at the point plus the frame it has now (none yet
    // before it is first mapped); the window manager then draws the frame around that area.
    const QPoint dialogFrame = dialog->geometry().topLeft() - dialog->pos();
    dialog->move(boxFrame + frameTopLeft - dialogFrame);
}

} // namespace platform
