// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the answers of the command line and a failed start are seen (console.h).
// Where: Windows, where the program is a window program (the GUI subsystem).
// Symptom: Windows gives such a program no console: --help, --version, a wrong option and a
// failed start would write nowhere the user sees.
// Test: windows-command-line (tests/windows/command-line.sh, under Wine): the answers on the
// console that started it, no console opened beside it, a missing platform plugin named.
// Goes when: never while the program is a window program on Windows; a console program would
// open a console window beside its windows. Elsewhere the file does nothing.
#include "platform/workarounds/console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>

#include <io.h>
#include <windows.h>
#endif

namespace platform {

#ifdef Q_OS_WIN

namespace {

// The files that hold what the program writes to each stream while no console shows it.
struct Held
{
    std::FILE *stream;
    std::wstring path;
};
Held held[2];

bool usable(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE
        && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

std::wstring temporaryFile()
{
    wchar_t folder[MAX_PATH + 1];
    wchar_t path[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"vrt", 0, path) == 0)
        return {};
    return path;
}

} // namespace

ConsoleOutput::ConsoleOutput()
{
    const bool outUsable = usable(STD_OUTPUT_HANDLE);
    const bool errUsable = usable(STD_ERROR_HANDLE);
    if (outUsable && errUsable)
        return; // redirected to files or pipes, or a console program's: left so
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        // The answers are UTF-8: the console shows them so, not in its OEM code page.
        SetConsoleOutputCP(CP_UTF8);
        if (!outUsable)
            std::freopen("CONOUT$", "w", stdout);
        if (!errUsable)
            std::freopen("CONOUT$", "w", stderr);
        return;
    }
    // No console: each stream goes into a file of its own, shown in a message box at the end.
    // Descriptors 1 and 2 follow the streams, for what writes to them directly.
    const std::tuple<std::FILE *, int, bool> streams[]
        = { { stdout, 1, outUsable }, { stderr, 2, errUsable } };
    int i = 0;
    for (auto [stream, fd, ok] : streams) {
        if (ok)
            continue;
        std::wstring path = temporaryFile();
        if (path.empty() || !_wfreopen(path.c_str(), L"w+b", stream))
            continue;
        if (_fileno(stream) != fd)
            _dup2(_fileno(stream), fd);
        held[i++] = { stream, std::move(path) };
    }
}

ConsoleOutput::~ConsoleOutput()
{
    showOutputNow();
}

void showOutputNow()
{
    std::string text;
    for (Held &h : held) {
        if (!h.stream)
            continue;
        std::fflush(h.stream);
        std::rewind(h.stream);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, h.stream)) > 0;)
            text.append(buffer, n);
        std::fclose(h.stream);
        DeleteFileW(h.path.c_str());
        h = {};
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty())
        return;
    std::wstring wide(
        size_t(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), int(wide.size()));
    MessageBoxW(nullptr, wide.c_str(), L"Вертилада", MB_OK);
}

#else

ConsoleOutput::ConsoleOutput() = default;
ConsoleOutput::~ConsoleOutput() = default;
void showOutputNow()
{ }

#endif

} // namespace platform
