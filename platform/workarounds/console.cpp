// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the answers of the command line and a failed start are seen (console.h).
// Where: Windows, where the program is a window program (the GUI subsystem).
// Symptom: Windows gives such a program no console: --help, --version, a wrong option and a
// failed start would write nowhere the user sees.
// Test: windows-console (tests/windows/console.sh, under Wine): started from cmd.exe the answers
// show in its console, started as Explorer starts it they show in a message box; and
// windows-command-line: no console opens beside the program.
// Goes when: never while the program is a window program on Windows; a console program would
// open a console window beside its windows. Elsewhere the answers go to the terminal as they are.
#include "platform/workarounds/console.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

namespace {

std::FILE *cStream(Stream stream)
{
    return stream == Stream::Output ? stdout : stderr;
}

// As UTF-8, into the C library's stream.
bool writeBytes(Stream stream, QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    std::FILE *to = cStream(stream);
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to) == size_t(bytes.size())
        && std::fflush(to) == 0;
}

} // namespace

#ifdef Q_OS_WIN

namespace {

constexpr DWORD standardHandle[2] = { STD_OUTPUT_HANDLE, STD_ERROR_HANDLE };
// The console that each stream shows in, where it is one; none where it goes into a file or a
// pipe, or nowhere.
HANDLE console[2] = {};
// Whether the stream goes anywhere at all.
bool goesSomewhere[2] = {};
// What reached no one, for the message box.
QString unseen;

int index(Stream stream)
{
    return stream == Stream::Output ? 0 : 1;
}

bool usable(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE
        && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool isConsole(HANDLE handle)
{
    DWORD mode;
    return usable(handle) && GetConsoleMode(handle, &mode);
}

// As a console takes it: UTF-16, each line ended by CR LF, in pieces that every console takes in
// one write.
bool writeConsole(HANDLE to, QStringView text)
{
    QString lines = text.toString();
    lines.replace(QChar(u'\n'), QStringLiteral("\r\n"));
    const auto *chars = reinterpret_cast<const wchar_t *>(lines.utf16());
    for (qsizetype left = lines.size(); left > 0;) {
        DWORD written = 0;
        if (!WriteConsoleW(to, chars, DWORD(std::min<qsizetype>(left, 8192)), &written, nullptr)
            || written == 0)
            return false;
        chars += written;
        left -= written;
    }
    return true;
}

} // namespace

ConsoleOutput::ConsoleOutput()
{
    bool all = true;
    for (int i : { 0, 1 }) {
        const HANDLE handle = GetStdHandle(standardHandle[i]);
        goesSomewhere[i] = usable(handle);
        if (isConsole(handle))
            console[i] = handle;
        all = all && goesSomewhere[i];
    }
    if (all)
        return; // a console of its own, or redirected to files or pipes: left so
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return; // no console: shown in the message box at the end
    const HANDLE parent = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (parent == INVALID_HANDLE_VALUE)
        return;
    for (int i : { 0, 1 }) {
        if (goesSomewhere[i])
            continue;
        console[i] = parent;
        goesSomewhere[i] = true;
        // What else writes to the stream (Qt's own messages) goes there too.
        SetStdHandle(standardHandle[i], parent);
        std::freopen("CONOUT$", "w", cStream(i == 0 ? Stream::Output : Stream::Error));
    }
}

ConsoleOutput::~ConsoleOutput()
{
    showOutputNow();
}

bool writeText(Stream stream, QStringView text)
{
    const int i = index(stream);
    if (text.isEmpty())
        return true;
    bool written = false;
    if (console[i]) {
        std::fflush(cStream(stream)); // what the C library holds goes first
        written = writeConsole(console[i], text);
    } else if (goesSomewhere[i]) {
        written = writeBytes(stream, text);
    }
    if (!written)
        unseen += text;
    return true; // seen in the message box, if nowhere else
}

void showOutputNow()
{
    QString text = std::exchange(unseen, {});
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    if (!text.isEmpty())
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()), L"Вертилада", MB_OK);
}

#else

ConsoleOutput::ConsoleOutput() = default;
ConsoleOutput::~ConsoleOutput() = default;

bool writeText(Stream stream, QStringView text)
{
    return writeBytes(stream, text);
}

void showOutputNow()
{ }

#endif

} // namespace platform
