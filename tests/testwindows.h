// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the suites that reach the windows through the shell: a row for each window, a window
// opened with its message boxes recorded, and the calculator's 7 + 2.
#pragma once

#include "platform/window/form.h"
#include "platform/window/messages.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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
