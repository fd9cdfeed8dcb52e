// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Вертилада: the program starts with its main window and ends on "Выход".
#include "platform/window/application.h"
#include "platform/workarounds/console.h"
#include "shell/aheadbuilder.h"
#include "shell/commandline.h"
#include "shell/startup.h"
#include "shell/windowset.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const platform::ConsoleOutput console;
    if (const auto status = answerHelpOrVersion(argc, argv))
        return *status;
    if (const auto status = refuseUnknownVisual(argc, argv))
        return *status;
    platform::Application app(argc, argv);
    if (const auto status = refuseArgumentsLeft())
        return *status;
    setUpProgram();
    WindowSet windows;
    windows.start();
    // The other windows are built while the program waits for the user's first click, so that
    // each opens as fast as a return to it.
    AheadBuilder ahead(windows);
    return QApplication::exec();
}
