// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program as Explorer and "Run" do: from a window program, without a console and
// without standard handles. Whatever message box of the program opens meanwhile is read (its
// title and text go to standard output, in UTF-8, a line "title: …" and then the text) and
// answered with OK. Ends with the program's status, or 100 when it cannot be started or does not
// end within 60 s.
//   no-console.exe PROGRAM.exe ARG...
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <windows.h>

static DWORD child;
static HWND box;

static BOOL CALLBACK findBox(HWND window, LPARAM unused)
{
    (void)unused;
    DWORD process = 0;
    wchar_t kind[16];
    GetWindowThreadProcessId(window, &process);
    // A message box is a dialog of the standard class.
    if (process == child && IsWindowVisible(window) && GetClassNameW(window, kind, 16)
        && wcscmp(kind, L"#32770") == 0) {
        box = window;
        return FALSE;
    }
    return TRUE;
}

static void print(const wchar_t *text)
{
    char bytes[65536];
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    if (n > 0)
        fputs(bytes, stdout);
}

int main(void)
{
    // The command line after this program's own name.
    const wchar_t *rest = GetCommandLineW();
    const int quoted = *rest == L'"';
    for (rest += quoted; *rest && (quoted ? *rest != L'"' : *rest != L' '); ++rest)
        ;
    rest += quoted && *rest;
    while (*rest == L' ')
        ++rest;
    wchar_t line[32768];
    wcsncpy(line, rest, 32767);
    line[32767] = 0;

    STARTUPINFOW start {};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION started;
    if (!CreateProcessW(
            NULL, line, NULL, NULL, TRUE, DETACHED_PROCESS, NULL, NULL, &start, &started)) {
        fprintf(stderr, "no-console: cannot start the program (error %lu)\n", GetLastError());
        return 100;
    }
    child = started.dwProcessId;
    for (int i = 0; i < 600; ++i) {
        if (WaitForSingleObject(started.hProcess, 100) == WAIT_OBJECT_0)
            break;
        box = NULL;
        EnumWindows(findBox, 0);
        if (!box)
            continue;
        wchar_t text[16384];
        GetWindowTextW(box, text, 16384);
        fputs("title: ", stdout);
        print(text);
        fputs("\n", stdout);
        // The text of a message box is its static control 0xFFFF.
        text[0] = 0;
        GetDlgItemTextW(box, 0xFFFF, text, 16384);
        print(text);
        fputs("\n", stdout);
        fflush(stdout);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        Sleep(300);
    }
    DWORD status = 100;
    if (WaitForSingleObject(started.hProcess, 0) != WAIT_OBJECT_0) {
        fprintf(stderr, "no-console: the program still runs after 60 s\n");
        TerminateProcess(started.hProcess, 100);
    } else {
        GetExitCodeProcess(started.hProcess, &status);
    }
    return (int)status;
}
