// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help and --version are answered before any window exists, so they need no
// display; Qt's own options are left to Qt; anything else ends the program with status 2.
#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program answers on the terminal instead of starting its windows.
struct CommandLineAnswer
{
    int status = 0;
    std::string out; // for standard output
    std::string err; // for standard error
};

// The answer to the arguments after the program's name, or nothing when the windows are to start.
// The texts are Russian, or English where `russian` is false.
std::optional<CommandLineAnswer> answerCommandLine(
    const std::vector<std::string> &args, bool russian);

// Whether the terminal is spoken to in Russian: in every locale but the bare C or POSIX one,
// whose terminal may not show Cyrillic letters.
bool terminalSpeaksRussian();

// Prints the answer to argv, if there is one, and returns the status to end with; nothing when
// the windows are to start. Called before the application object exists.
std::optional<int> handleCommandLine(int argc, char **argv);
