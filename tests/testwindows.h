// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the suites that reach the windows through the shell: a row for each window, a window
// opened with its message boxes recorded, the calculator's 7 + 2, and every window's pictures.
#pragma once

#include "platform/window/form.h"
#include "platform/window/messages.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <source_location>

// The windows as the tests know them: the main window is 1, the mini-programs 2 to 6. The tests
// keep this count of their own rather than the program's table (shell/programs.h), which is what
// they check.
inline constexpr int lastWindow = 6;

// A data column of window numbers, named column, with one row for each window from first to the
// last, named FormN: first 1 for every window, 2 for the mini-programs.
inline void addRowPerWindow(int first, const char *column = "form")
{
    QTest::addColumn<int>(column);
    for (int n = first; n <= lastWindow; ++n)
        QTest::addRow("Form%d", n) << n;
}

// A fresh window set with one of its windows shown, and every message box recorded instead of
// opened. Straight, that window is the first one shown; FromMain, the set is started first, so
// that the main window is made and left, as the user reaches a window. Not const: the windows
// reach the set and the recorder through pointers of their own.
struct OpenWindow
{
    enum Start { Straight, FromMain };

    explicit OpenWindow(int number, Start start = Straight)
    {
        if (start == FromMain)
            windows.start();
        windows.goTo(number);
        form = windows.form(number);
    }

    platform::MessageRecorder messages;
    WindowSet windows;
    platform::Form *form = nullptr;
};

// Types 7 and 2 into the calculator's first row and presses «Сложить»: its result reads 9. A
// missing control fails the test at the line that called.
inline void addSevenAndTwo(
    QWidget *calculator, std::source_location where = std::source_location::current())
{
    child<QLineEdit>(calculator, u"Text1", where)->setText(u"7"_s);
    child<QLineEdit>(calculator, u"Text2", where)->setText(u"2"_s);
    child<QPushButton>(calculator, u"Command3", where)->click();
}

// A picture of a window, a menu or a message box, named for the failure that shows it.
struct Picture
{
    QString what;
    QImage image;
};

inline QImage pictureOf(QWidget *w)
{
    return w->grab().toImage();
}

// What a suite does as the pictures are taken: with each window shown, before its picture, and
// with each message box, as it is open.
struct PictureHooks
{
    std::function<void(int number, platform::Form *form)> beforeWindow;
    std::function<void(QMessageBox *box)> onBox;
};

// The message box that a press opens, as it is shown; closed again.
inline QImage messageBoxOf(QObject *context, QPushButton *press, const PictureHooks &hooks = {})
{
    QImage picture;
    closeNextMessageBox(context, [&](QMessageBox *box) {
        if (!box)
            return;
        picture = pictureOf(box);
        if (hooks.onBox)
            hooks.onBox(box);
    });
    press->click();
    return picture;
}

// Every window in its first state, every menu of the menu bars, the restaurant with an order (its
// quantity boxes hold numbers) and the message boxes of the calculator, the calendar and the test,
// in windows made now.
inline QList<Picture> takeWindowPictures(QObject *context, const PictureHooks &hooks = {})
{
    QList<Picture> pictures;
    WindowSet windows;
    for (int n = 1; n <= lastWindow; ++n) {
        windows.goTo(n);
        platform::Form *f = windows.form(n);
        QApplication::setActiveWindow(f);
        if (!QTest::qWaitForWindowActive(f))
            qWarning("window %d did not become active", n);
        if (hooks.beforeWindow)
            hooks.beforeWindow(n, f);
        pictures.append({ u"Form%1"_s.arg(n), pictureOf(f) });
        auto *bar = f->findChild<QMenuBar *>();
        for (QAction *title : bar ? bar->actions() : QList<QAction *> {}) {
            QMenu *menu = title->menu();
            menu->popup(f->mapToGlobal(QPoint(0, 0)));
            pictures.append(
                { u"Form%1 menu %2"_s.arg(n).arg(menu->objectName()), pictureOf(menu) });
            menu->hide();
        }
    }
    windows.goTo(3);
    platform::Form *f = windows.form(3);
    child<QLineEdit>(f, u"Text10")->setText(u"1"_s);
    child<QLineEdit>(f, u"Text11")->setText(u"0"_s);
    pictures.append({ u"Form3 division by zero"_s,
        messageBoxOf(context, child<QPushButton>(f, u"Command6"), hooks) });
    windows.goTo(4);
    f = windows.form(4);
    child<QCheckBox>(f, u"Check1")->click();
    child<QLineEdit>(f, u"Text1")->setText(u"2"_s);
    child<QPushButton>(f, u"Command1")->click();
    pictures.append({ u"Form4 ordered"_s, pictureOf(f) });
    windows.goTo(5);
    pictures.append({ u"Form5 no birth date"_s,
        messageBoxOf(context, child<QPushButton>(windows.form(5), u"Command3"), hooks) });
    windows.goTo(6);
    pictures.append({ u"Form6 answered"_s,
        messageBoxOf(context, child<QPushButton>(windows.form(6), u"Command1"), hooks) });
    return pictures;
}
