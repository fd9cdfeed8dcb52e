// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object, what happens when the window system cannot be reached, and what the
// program sets on the application before its first window.
#pragma once

#include <QApplication>

namespace platform {

// The program's QApplication. When the window system cannot start (no display, a display that
// does not answer, a window-system plugin missing or failing) the program writes one line in
// Russian to the standard error, naming the cause and what to check, and ends with status 1:
// no abort and no core file. Otherwise Qt's messages of the start pass on as they came.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);
};

// Sets up the application once, before the first window, in the order of the lines of its body.
void setUpApplication();

} // namespace platform
