// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help and --version are answered before any window exists, so they need no
// display; Qt's own options are left to Qt; anything else ends the program with status 2.
#include "shell/commandline.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#ifndef VERTILADA_VERSION
#error "the build names the version in VERTILADA_VERSION"
#endif

namespace {

// The options that QGuiApplication, QApplication and the platform plugins read themselves, each
// written with one dash or two. Those that take a value take the next argument; the style, the
// style sheet and the debugger port may also follow an equals sign.
constexpr std::array qtOptionsWithValue {
    "-platform",
    "-platformpluginpath",
    "-platformtheme",
    "-plugin",
    "-qwindowgeometry",
    "-qwindowicon",
    "-qwindowtitle",
    "-session",
    "-display",
    "-geometry",
    "-title",
    "-icon",
    "-name",
    "-visual",
    "-style",
    "-stylesheet",
    "-qmljsdebugger",
};
constexpr std::array qtOptionsAlone {
    "-reverse",
    "-widgetcount",
    "-nograb",
    "-dograb",
    "-sync",
    "-testability",
};
constexpr std::array qtOptionsWithEquals { "-style=", "-stylesheet=", "-qmljsdebugger=" };

template <size_t N>
bool isOneOf(std::string_view option, const std::array<const char *, N> &options)
{
    for (const char *known : options) {
        if (option == known)
            return true;
    }
    return false;
}

bool startsWithOneOf(std::string_view option, const std::array<const char *, 3> &prefixes)
{
    for (const char *prefix : prefixes) {
        if (option.starts_with(prefix))
            return true;
    }
    return false;
}

// An argument as the terminal may show it: control characters, which would drive the terminal,
// stand as '?'.
std::string shown(std::string_view arg)
{
    std::string text(arg);
    for (char &c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return text;
}

std::string help(bool russian)
{
    if (russian) {
        return "Использование: vertilada [ПАРАМЕТР]...\n"
               "Вертилада — пять мини-программ, каждая в своём окне: игра «Счастливая 7»,\n"
               "калькулятор, ресторан «Атлантида», календарь и тест.\n"
               "\n"
               "  -h, --help     показать эту справку и выйти\n"
               "  -v, --version  показать версию и выйти\n"
               "\n"
               "Понимает и общие параметры Qt, например -platform ИМЯ, -display ДИСПЛЕЙ,\n"
               "-style СТИЛЬ и -reverse. Подробнее: man vertilada.\n"
               "С -reverse окна остаются как есть: слева направо.\n";
    }
    return "Usage: vertilada [OPTION]...\n"
           "Vertilada: five mini-programs, each in a window of its own: a game of chance,\n"
           "a calculator, a restaurant order, a birthday calendar and a timed quiz.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "Qt's common options are understood too, such as -platform NAME,\n"
           "-display DISPLAY, -style STYLE and -reverse. More: man vertilada.\n"
           "With -reverse the windows stay as they are: left to right.\n";
}

std::string version(bool russian)
{
    if (russian) {
        return "vertilada (Вертилада) " VERTILADA_VERSION "\n"
               "© 2026 Вертилада contributors\n"
               "Лицензия GPLv3+: GNU GPL версии 3 или более поздней "
               "<https://gnu.org/licenses/gpl.html>.\n"
               "Это свободная программа: её можно изменять и распространять.\n"
               "Никаких гарантий в той мере, в какой это допускает закон.\n";
    }
    return "vertilada (Vertilada) " VERTILADA_VERSION "\n"
           "Copyright (C) 2026 Vertilada contributors\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

CommandLineAnswer wrong(const std::string &what, bool russian)
{
    if (russian) {
        return { 2, {},
            "vertilada: " + what + "\n"
                + "Использование: vertilada [ПАРАМЕТР]...\n"
                  "Подробнее: vertilada --help\n" };
    }
    return { 2, {},
        "vertilada: " + what + "\n" + "Usage: vertilada [OPTION]...\n"
            + "More: vertilada --help\n" };
}

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(
    const std::vector<std::string> &args, bool russian)
{
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            return wrong(russian ? "лишний аргумент «" + shown(arg) + "»"
                                 : "unexpected argument '" + shown(arg) + "'",
                russian);
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help")
            return CommandLineAnswer { 0, help(russian), {} };
        if (arg == "-v" || arg == "--version")
            return CommandLineAnswer { 0, version(russian), {} };
        // Qt reads --platform as -platform.
        const std::string_view option = arg.starts_with("--") ? arg.substr(1) : arg;
        if (isOneOf(option, qtOptionsAlone) || startsWithOneOf(option, qtOptionsWithEquals))
            continue;
        if (isOneOf(option, qtOptionsWithValue)) {
            if (i + 1 == args.size()) {
                return wrong(russian ? "параметру «" + shown(arg) + "» нужно значение"
                                     : "option '" + shown(arg) + "' needs a value",
                    russian);
            }
            ++i;
            continue;
        }
        return wrong(russian ? "неизвестный параметр «" + shown(arg) + "»"
                             : "unknown option '" + shown(arg) + "'",
            russian);
    }
    return std::nullopt;
}

bool terminalSpeaksRussian()
{
    // The locale of messages, found the way setlocale() finds it.
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char *value = std::getenv(name);
        if (value && *value) {
            const std::string_view locale = value;
            return locale != "C" && locale != "POSIX";
        }
    }
    return false;
}

std::optional<int> handleCommandLine(int argc, char **argv)
{
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto answer = answerCommandLine(args, terminalSpeaksRussian());
    if (!answer)
        return std::nullopt;
    std::fputs(answer->out.c_str(), stdout);
    std::fputs(answer->err.c_str(), stderr);
    // A full disk or a closed pipe behind standard output is a failure of --help too.
    if (std::fflush(stdout) != 0 && answer->status == 0)
        return 1;
    return answer->status;
}
