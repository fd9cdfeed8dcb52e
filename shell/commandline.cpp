// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, read by QCommandLineParser in two steps: --help and --version are answered
// before the application object exists, so they need no display; Qt takes its own options when
// the application object is made, and whatever it leaves ends the program with status 2.
#include "shell/commandline.h"

#include "platform/workarounds/console.h"
#include "platform/workarounds/xvisual.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>
#include <string_view>

#ifndef VERTILADA_VERSION
#error "the build names the version in VERTILADA_VERSION"
#endif

using namespace Qt::StringLiterals;

namespace {

// What the program answers on the terminal instead of starting its windows.
struct Answer
{
    int status = 0;
    QString out; // for standard output
    QString err; // for standard error
};

// Whether the terminal is spoken to in Russian: in every locale but the bare C or POSIX one,
// whose terminal may not show Cyrillic letters. Windows sets none of these variables: its
// console and message box show the Russian texts.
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
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

// The program's own options: -h and --help, -v and --version (-help is --help too, as Qt's
// options take one dash or two).
struct Options
{
    QCommandLineParser parser;
    QCommandLineOption help { { u"h"_s, u"help"_s } };
    QCommandLineOption version { { u"v"_s, u"version"_s } };

    Options()
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
    }
};

// An argument as the terminal may show it: control characters, which would drive the terminal,
// stand as '?'.
QString shown(QString arg)
{
    for (QChar &c : arg) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'?';
    }
    return arg;
}

QString help(bool russian)
{
#ifdef Q_OS_WIN
    // Windows has no manual pages and no X11 display: the README is in the program's folder, and
    // /? asks for the help as it does of every Windows program.
    if (russian) {
        return u"Использование: vertilada [ПАРАМЕТР]...\n"
               "Вертилада — пять мини-программ, каждая в своём окне: игра «Счастливая 7»,\n"
               "калькулятор, ресторан «Атлантида», календарь и тест.\n"
               "\n"
               "  -h, --help, /?  показать эту справку и выйти\n"
               "  -v, --version   показать версию и выйти\n"
               "\n"
               "Понимает и общие параметры Qt, например -platform ИМЯ, -style СТИЛЬ\n"
               "и -reverse. Подробнее: README.md в папке программы.\n"
               "С -reverse окна остаются как есть: слева направо.\n"_s;
    }
    return u"Usage: vertilada [OPTION]...\n"
           "Vertilada: five mini-programs, each in a window of its own: a game of chance,\n"
           "a calculator, a restaurant order, a birthday calendar and a timed quiz.\n"
           "\n"
           "  -h, --help, /?  show this help and exit\n"
           "  -v, --version   show the version and exit\n"
           "\n"
           "Qt's common options are understood too, such as -platform NAME, -style STYLE\n"
           "and -reverse. More: README.md in the program's folder.\n"
           "With -reverse the windows stay as they are: left to right.\n"_s;
#else
    if (russian) {
        return u"Использование: vertilada [ПАРАМЕТР]...\n"
               "Вертилада — пять мини-программ, каждая в своём окне: игра «Счастливая 7»,\n"
               "калькулятор, ресторан «Атлантида», календарь и тест.\n"
               "\n"
               "  -h, --help     показать эту справку и выйти\n"
               "  -v, --version  показать версию и выйти\n"
               "\n"
               "Понимает и общие параметры Qt, например -platform ИМЯ, -display ДИСПЛЕЙ,\n"
               "-style СТИЛЬ и -reverse. Подробнее: man vertilada.\n"
               "С -reverse окна остаются как есть: слева направо.\n"_s;
    }
    return u"Usage: vertilada [OPTION]...\n"
           "Vertilada: five mini-programs, each in a window of its own: a game of chance,\n"
           "a calculator, a restaurant order, a birthday calendar and a timed quiz.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "Qt's common options are understood too, such as -platform NAME,\n"
           "-display DISPLAY, -style STYLE and -reverse. More: man vertilada.\n"
           "With -reverse the windows stay as they are: left to right.\n"_s;
#endif
}

QString version(bool russian)
{
    if (russian) {
        return u"vertilada (Вертилада) " VERTILADA_VERSION "\n"
               "© 2026 Вертилада contributors\n"
               "Лицензия GPLv3+: GNU GPL версии 3 или более поздней "
               "<https://gnu.org/licenses/gpl.html>.\n"
               "Это свободная программа: её можно изменять и распространять.\n"
               "Никаких гарантий в той мере, в какой это допускает закон.\n"_s;
    }
    return u"vertilada (Vertilada) " VERTILADA_VERSION "\n"
           "Copyright (C) 2026 Vertilada contributors\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n"_s;
}

// A wrong command line: what is wrong, then how to ask for the help.
Answer wrong(const QString &what, bool russian)
{
    if (russian) {
        return { 2, {},
            u"vertilada: %1\nИспользование: vertilada [ПАРАМЕТР]...\nПодробнее: vertilada --help\n"_s
                .arg(what) };
    }
    return { 2, {},
        u"vertilada: %1\nUsage: vertilada [OPTION]...\nMore: vertilada --help\n"_s.arg(what) };
}

// The first argument that neither Qt nor the program takes, and why.
Answer wrong(const QStringList &left, bool russian)
{
    QString what;
    bool optionsEnded = false;
    for (const QString &arg : left) {
        if (!optionsEnded && arg == u"--") {
            optionsEnded = true;
            continue;
        }
        const QString quoted = shown(arg);
        if (optionsEnded || arg.size() < 2 || !arg.startsWith(u'-')) {
            what = russian ? u"лишний аргумент «%1»"_s.arg(quoted)
                           : u"unexpected argument '%1'"_s.arg(quoted);
        } else {
            what = russian ? u"неизвестный параметр «%1»"_s.arg(quoted)
                           : u"unknown option '%1'"_s.arg(quoted);
        }
        break;
    }
    return wrong(what, russian);
}

// The one place that shows an answer; returns the status to end with.
int tell(const Answer &answer)
{
    const bool shown = platform::writeText(platform::Stream::Output, answer.out);
    platform::writeText(platform::Stream::Error, answer.err);
    // A full disk or a closed pipe behind standard output is a failure of --help too.
    if (!shown && answer.status == 0)
        return 1;
    return answer.status;
}

} // namespace

std::optional<int> answerHelpOrVersion(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
#ifdef Q_OS_WIN
    // /? is the help on Windows, where it stands as an option: before a "--".
    for (QString &arg : args) {
        if (arg == u"--")
            break;
        if (arg == u"/?")
            arg = u"--help"_s;
    }
#endif
    Options options;
    // Qt's options are unknown here: they are Qt's to take, later. An error that is not about
    // an unknown option is about the program's own (--help=yes), and is told later too.
    if (!options.parser.parse(args) && options.parser.unknownOptionNames().isEmpty())
        return std::nullopt;
    // The first option that answers decides.
    const QStringList found = options.parser.optionNames();
    if (found.isEmpty())
        return std::nullopt;
    const bool russian = terminalSpeaksRussian();
    if (options.help.names().contains(found.first()))
        return tell({ 0, help(russian), {} });
    return tell({ 0, version(russian), {} });
}

std::optional<int> refuseUnknownVisual(int argc, char **argv)
{
    const auto visual = platform::unknownXVisual(argc, argv);
    if (!visual)
        return std::nullopt;
    const QString quoted = shown(QString::fromLocal8Bit(*visual));
    const bool russian = terminalSpeaksRussian();
    return tell(wrong(russian ? u"на дисплее нет визуала «%1» (-visual)"_s.arg(quoted)
                              : u"the display has no visual '%1' (-visual)"_s.arg(quoted),
        russian));
}

std::optional<int> refuseArgumentsLeft()
{
    QStringList left = QCoreApplication::arguments();
    if (!left.isEmpty())
        left.removeFirst(); // the program's name
    if (left.isEmpty())
        return std::nullopt;
    return tell(wrong(left, terminalSpeaksRussian()));
}
