// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form: a top-level window of the program with a client area laid out in twips.
#pragma once

#include "platform/seams/timer.h"
#include "platform/window/twips.h"

#include <QMainWindow>

namespace platform {

class Form;

// What a window may ask of the program around it: to go to another window or to end.
class Navigator
{
public:
    virtual ~Navigator() = default;
    // Windows are numbered as their names: 1 is the main window, 2 to 6 the mini-programs.
    virtual void goTo(int formNumber) = 0;
    virtual void endProgram() = 0;
    // The title bar's close button was pressed on this window.
    virtual void closeRequested(Form *form) = 0;
};

// Whether a window has a menu bar.
enum MenuBarChoice { NoMenuBar, WithMenuBar };

// A window holds its timers until its first show (its Load), as its other handlers wait for it:
// a window built ahead of time keeps its timers still until then.
class Form : public QMainWindow, public HoldsTimers
{
    Q_OBJECT
public:
    // colour is 0xRRGGBB. The menu bar, where the window has one, stands above the client area.
    Form(Navigator *navigator, const QString &title, TwipSize clientSize, QRgb colour,
        MenuBarChoice menus);

    // The client area: every control of the window lies in it.
    QWidget *client() const { return clientArea; }
    bool isLoaded() const { return loaded; }
    bool holdsTimers() const override { return !loaded; }
    Navigator *navigator() const { return nav; }

    void setVisible(bool visible) override;

    // A window that gives back its pixels drops them as soon as it is hidden, before another
    // window is painted, so that the program holds the pixels of the one window shown and none of
    // those a user has left (what a return pays for it: bench/README.md). Everything in it stays,
    // and it is painted afresh when it is shown again, as every window is.
    void setGivesBackPixelsWhenHidden(bool givesBack) { givesBackPixels = givesBack; }
    // The release itself, run by hiding the window; it does nothing while the window is visible.
    void releaseHiddenPixels();

protected:
    // Runs once, when the window is shown for the first time, before it becomes visible.
    virtual void onLoad() { }
    void closeEvent(QCloseEvent *event) override;

private:
    void openFirstMenu();
    // Tab goes through the controls in reading order.
    void orderTabStops();

    Navigator *nav;
    QWidget *clientArea;
    TwipSize size;
    bool hasMenu;
    bool loaded = false;
    bool givesBackPixels = false;
};

} // namespace platform
