// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What UI Automation, the interface of Windows' screen readers, reads of every shown top-level
// window of a title: one line for each, its control type, its framework and its name, in UTF-8,
// tab-separated ("50032\tQt\tВертилада" for a window of Qt's provider). Only the window's own
// element is read: Wine 8 deadlocks on a walk into its children. Ends with 0, with 1 when no
// window has the title, with 2 when UI Automation cannot be asked.
//   uia-window.exe TITLE
#include <cstdio>
#include <cwchar>
#include <windows.h>

// From uiautomationcoreapi.h, without its import library (MinGW has none): the client's calls of
// uiautomationcore.dll.
typedef void *Node;
typedef HRESULT(WINAPI *NodeFromHandle)(HWND, Node *);
typedef HRESULT(WINAPI *GetPropertyValue)(Node, int, VARIANT *);
typedef BOOL(WINAPI *NodeRelease)(Node);
enum { ControlTypeProperty = 30003, NameProperty = 30005, FrameworkIdProperty = 30024 };

static const wchar_t *title;
static NodeFromHandle nodeFromHandle;
static GetPropertyValue getPropertyValue;
static NodeRelease nodeRelease;
static int found, failed;

static void print(const wchar_t *text, int length)
{
    char bytes[4096];
    const int n
        = WideCharToMultiByte(CP_UTF8, 0, text, length, bytes, sizeof bytes - 1, NULL, NULL);
    bytes[n > 0 ? n : 0] = 0;
    fputs(bytes, stdout);
}

static void printProperty(Node node, int property)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(getPropertyValue(node, property, &value))) {
        fputs("(failed)", stdout);
        failed = 1;
    } else if (value.vt == VT_I4) {
        printf("%ld", (long)value.lVal);
    } else if (value.vt == VT_BSTR) {
        print(value.bstrVal, (int)SysStringLen(value.bstrVal));
    } else {
        printf("(type %d)", value.vt);
    }
    VariantClear(&value);
}

static BOOL CALLBACK visit(HWND window, LPARAM unused)
{
    (void)unused;
    wchar_t text[512];
    if (!IsWindowVisible(window) || !GetWindowTextW(window, text, 512) || wcscmp(text, title))
        return TRUE;
    ++found;
    Node node = NULL;
    if (FAILED(nodeFromHandle(window, &node)) || !node) {
        puts("(no node)");
        failed = 1;
        return TRUE;
    }
    printProperty(node, ControlTypeProperty);
    fputs("\t", stdout);
    printProperty(node, FrameworkIdProperty);
    fputs("\t", stdout);
    printProperty(node, NameProperty);
    fputs("\n", stdout);
    nodeRelease(node);
    return TRUE;
}

int main(void)
{
    int count = 0;
    wchar_t **args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!args || count != 2) {
        fputs("usage: uia-window.exe TITLE\n", stderr);
        return 2;
    }
    title = args[1];
    CoInitializeEx(NULL, COINIT_MULTITHREADED);
    const HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    if (core) {
        nodeFromHandle = (NodeFromHandle)(void *)GetProcAddress(core, "UiaNodeFromHandle");
        getPropertyValue = (GetPropertyValue)(void *)GetProcAddress(core, "UiaGetPropertyValue");
        nodeRelease = (NodeRelease)(void *)GetProcAddress(core, "UiaNodeRelease");
    }
    if (!nodeFromHandle || !getPropertyValue || !nodeRelease) {
        fputs("uia-window: uiautomationcore.dll has no UI Automation client\n", stderr);
        return 2;
    }
    EnumWindows(visit, 0);
    fflush(stdout);
    return failed ? 2 : found ? 0 : 1;
}
