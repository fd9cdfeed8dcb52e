// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the suites that reach the windows through the shell: a row for each window.
#pragma once

#include <QTest>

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
