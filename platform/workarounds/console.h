// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the answers of the command line (--help, --version, a wrong option) and a failed start
// are seen. On Windows the program is a window program, started without a console. It writes
// into the console of the program that started it, where there is one (cmd.exe, PowerShell), as
// Windows programs do, in UTF-16 (WriteConsoleW): every console shows the Russian texts whatever
// its code page, and the code page stays as the user had it. Into a file or a pipe, where the
// output is redirected, it writes UTF-8. What reaches no console and no stream (started from
// Explorer or "Run", or a stream whose writing fails) it shows in a message box when it ends.
// Elsewhere the terminal is there, and the text goes out as UTF-8.
// Shown by windows-command-line and windows-console (tests/windows/); it stays as long as the
// program is a window program on Windows.
#pragma once

#include <QStringView>

namespace platform {

// Finds, for the program's lifetime, where its standard output and error are seen (the console of
// the program that started it, where they have none); at its end, shows in a message box what
// was seen nowhere. Made once, first thing in main().
class ConsoleOutput
{
public:
    ConsoleOutput();
    ~ConsoleOutput();
    ConsoleOutput(const ConsoleOutput &) = delete;
    ConsoleOutput &operator=(const ConsoleOutput &) = delete;
};

enum class Stream { Output, Error };

// Writes the text to standard output or standard error, where the user sees it (above). Returns
// false where the text is lost: a stream that fails with nowhere else to show it (a full disk
// behind standard output, elsewhere than on Windows).
bool writeText(Stream stream, QStringView text);

// Shows what was written so far where the user sees it, before the program ends at once (after a
// failed start, without the destructors). Nothing happens where it was seen already.
void showOutputNow();

} // namespace platform
