// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// AheadBuilder: the mini-program windows built hidden while the program waits for the user's
// first click, so that each opens nearly as fast as a return to it.
#pragma once

#include <QObject>

class WindowSet;

// Once the main window of a started window set has been painted, builds the windows not yet
// built, one step a pass of the event loop (each a 0-ms single-shot timer), so that a click that
// comes in meanwhile waits for one step at most: the next window, then its area a strip of rows
// at a time painted into pixels that are thrown away, which pays the style's polish, the fonts'
// glyphs and the controls' text layouts of its first paint. A window built ahead stays hidden,
// without a window of the window system, and unloaded: its Load and its timers start at its first
// show. The steps end once every window is built, or at the program's end.
class AheadBuilder : public QObject
{
    Q_OBJECT
public:
    // Set up after windows.start(); lives no longer than windows.
    explicit AheadBuilder(WindowSet &windows);
    // Whether windows are still to be built.
    bool isBuilding() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void next();
    // One step: the next window not yet built, or a strip of the one built last painted once.
    void buildNext();

    WindowSet &windows;
    bool done = false;
    // The window built last, and the first row of it not yet painted.
    int formNumber = 0;
    int row = 0;
    // 32 rows of the widest window are about 90 KB.
    static constexpr int stripRows = 32;
};
