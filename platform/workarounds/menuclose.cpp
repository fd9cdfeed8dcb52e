// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down menu closed by the choice of an item leaves nothing of itself behind.
// Where: Qt 6.4 on X11.
// Symptom: every choice of a menu item keeps 88 bytes more, for as long as the program runs.
// Test: menu-soak (tests/menusoak.cpp): without forgetFocusLinkOnClose() its heap and resident
// lines rise by 150 to 170 kB per 1,000 round trips through the menus.
// Goes when: Qt unties a window from its focus tracking as it destroys the native window; the
// menu soak then stays flat without this file.
//
// Qt (6.4, on X11) ties each window that becomes the focus window to the application, so as to
// follow the focused control within it, and unties it when the focus goes to another window. A
// drop-down menu that closes because an item was chosen is closed, not just hidden, and Qt then
// destroys its native window and forgets that it had the focus without untying it. The next
// opening ties it again: every choice of a menu item left one more tie (88 bytes) in the menu's
// window, for as long as the program ran. Here the tie is undone when the native window goes;
// a drop-down closed with Esc or a click outside is only hidden, and keeps its single tie.
#include "platform/workarounds/menuclose.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace platform {

namespace {

class FocusLinkRelease : public QObject
{
public:
    explicit FocusLinkRelease(QMenu *menu)
        : QObject(menu)
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !window) {
            // The drop-down's window is made on its first showing and stays, native or not.
            window = static_cast<QWidget *>(watched)->windowHandle();
            if (window)
                window->installEventFilter(this);
        } else if (event->type() == QEvent::PlatformSurface && watched == window
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            // Qt's own untying, which its destruction of the native window leaves out.
            QObject::disconnect(window, SIGNAL(focusObjectChanged(QObject *)), qApp,
                SLOT(_q_updateFocusObject(QObject *)));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow *window = nullptr;
};

} // namespace

void forgetFocusLinkOnClose(QMenu *menu)
{
    new FocusLinkRelease(menu);
}

} // namespace platform
