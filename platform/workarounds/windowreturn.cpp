// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the program comes back as the user left it: normal, and with its focus where it was.
// Where: Qt 6.4 under a window manager of X11.
// Symptom: a window left through a menu item comes back with the focus one control on from where
// it was left; a window closed from the task bar while minimised comes back minimised.
// Test: tst_windowreturn (focusComesBack, with the window manager's late activation;
// minimisedWindowComesBackNormal), and window-manager-openbox and window-manager-icewm.
// Goes when: Qt leaves the focus of a hidden window that the window manager activates late where
// it was, and shows a window hidden while minimised normal again; those tests then pass without
// keepFocusAcrossHiding() and showNormalNextTime().
//
// Under a window manager, the window that a menu item leaves is activated once more after it is
// hidden: the drop-down's close gives the keyboard back to it, and the window manager's word of
// that arrives when the program has already hidden it for the next window. Qt (6.4) then finds
// the window's focused control hidden, as the whole window is, and moves the focus on to the
// next control. So the control that had the focus while the window was on the screen is kept
// here, and it gets the focus again when the window is shown: it is the focused one of the
// window before the window manager activates it.
#include "platform/workarounds/windowreturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

class FocusKeeper : public QObject
{
public:
    FocusKeeper(QWidget *window, QWidget *area)
        : QObject(window)
        , window(window)
        , area(area)
    {
        window->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            // Only what the user sees counts: not what Qt does in a hidden window.
            if (now && this->window->isVisible() && this->area->isAncestorOf(now))
                kept = now;
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::Show && kept && kept->isEnabled()
            && kept->isVisibleTo(window) && window->focusWidget() != kept)
            kept->setFocus(Qt::OtherFocusReason);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window;
    QWidget *area;
    QPointer<QWidget> kept;
};

} // namespace

void keepFocusAcrossHiding(QWidget *window, QWidget *area)
{
    new FocusKeeper(window, area);
}

void showNormalNextTime(QWidget *window)
{
    // A window already on the screen is left as it is: showMinimized() shows it so.
    if (!window->isVisible() && (window->windowState() & Qt::WindowMinimized))
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

} // namespace platform
