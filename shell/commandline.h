// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, read by QCommandLineParser in two steps: --help and --version are answered
// before the application object exists, so they need no display; Qt takes its own options when
// the application object is made, and whatever it leaves ends the program with status 2.
#pragma once

#include <optional>

// Before the application object: prints the help or the version when the command line asks for
// one and returns the status to end with; nothing when the program is to go on.
std::optional<int> answerHelpOrVersion(int argc, char **argv);

// Before the application object, after the help and the version: refuses a -visual that the X
// display does not have, which Qt would take and crash on; returns the status to end with.
std::optional<int> refuseUnknownVisual(int argc, char **argv);

// After the application object has taken Qt's options: says what is wrong with the arguments
// left and returns the status to end with; nothing when none is left.
std::optional<int> refuseArgumentsLeft();
