// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the answers of the command line (--help, --version, a wrong option) and a failed start
// are seen. On Windows the program is a window program, started without a console: it writes into
// the console of the program that started it, where there is one (cmd.exe, PowerShell), and
// otherwise shows what it wrote in a message box when it ends. Elsewhere the terminal is there.
#pragma once

namespace platform {

class ConsoleOutput
{
public:
    ConsoleOutput();
    ~ConsoleOutput();
    ConsoleOutput(const ConsoleOutput &) = delete;
    ConsoleOutput &operator=(const ConsoleOutput &) = delete;
};

// Shows what was written so far where the user sees it, before the program ends at once (after a
// failed start, without the destructors). Nothing happens where the terminal shows it already.
void showOutputNow();

} // namespace platform
