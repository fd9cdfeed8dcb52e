// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object, what happens when the window system cannot be reached, and what the
// program sets on the application before its first window.
#include "platform/window/application.h"

#include "platform/window/style.h"
#include "platform/workarounds/browser.h"
#include "platform/workarounds/console.h"
#include "platform/workarounds/direction.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <mutex>
#include <optional>
#include <utility>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// A message of Qt's, held back while the window system starts.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex heldLock;
QList<HeldMessage> held;
QtMessageHandler passOn = nullptr;

const char *orNull(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

// The first text in double quotes: Qt names a plugin so.
QString quoted(const QString &text)
{
    const qsizetype open = text.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'"', open + 1);
    return close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

// What Qt said while it failed, as one line for the user: the cause, and what to check.
QString failureLine(const QString &fatal)
{
    std::optional<QString> xDisplay;
    bool wayland = false;
    QString missing, broken;
    constexpr QStringView noX = u"could not connect to display";
    for (const HeldMessage &m : held) {
        if (m.text.startsWith(noX))
            xDisplay = m.text.mid(noX.size()).trimmed();
        else if (m.text.startsWith(u"Failed to create wl_display"))
            wayland = true;
        else if (m.text.startsWith(u"Could not find the Qt platform plugin") && missing.isEmpty())
            missing = quoted(m.text);
        else if (m.text.startsWith(u"Could not load the Qt platform plugin") && broken.isEmpty())
            broken = quoted(m.text);
    }
    if (xDisplay && xDisplay->isEmpty()) {
        return u"Не удалось подключиться к дисплею: переменная DISPLAY не задана; запустите "
               "программу в графическом сеансе или задайте DISPLAY"_s;
    }
    if (xDisplay) {
        return u"Не удалось подключиться к дисплею «%1»: проверьте, что X-сервер запущен и "
               "переменная DISPLAY указывает на него"_s.arg(*xDisplay);
    }
    if (wayland) {
        return u"Не удалось подключиться к дисплею Wayland «%1»: проверьте, что композитор "
               "запущен и переменная WAYLAND_DISPLAY указывает на него"_s.arg(
                   qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s));
    }
    if (!missing.isEmpty()) {
        constexpr QStringView plugins = u"Available platform plugins are:";
        const qsizetype at = fatal.indexOf(plugins);
        QString available
            = at < 0 ? QString() : fatal.mid(at + plugins.size()).section(u'\n', 0, 0).trimmed();
        if (available.endsWith(u'.'))
            available.chop(1);
        return u"Не найден модуль оконной системы «%1»: проверьте %2%3"_s.arg(missing,
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? u"установку Qt"_s
                                                           : u"переменную QT_QPA_PLATFORM"_s,
            available.isEmpty() ? QString() : u" (есть: %1)"_s.arg(available));
    }
    if (!broken.isEmpty()) {
        return u"Не удалось запустить модуль оконной системы «%1»: проверьте установку Qt; "
               "подробности покажет запуск с QT_DEBUG_PLUGINS=1"_s.arg(broken);
    }
    return u"Не удалось запустить оконную систему: проверьте переменные DISPLAY, "
           "WAYLAND_DISPLAY и QT_QPA_PLATFORM"_s;
}

// Qt's messages while the window system starts: they wait until it has started, or make the one
// line when it has failed. A fatal one, where Qt would abort, ends the program with status 1.
// Debug messages, such as those that QT_DEBUG_PLUGINS asks for, pass at once.
void duringStart(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        QString line;
        {
            std::lock_guard lock(heldLock);
            line = failureLine(text) + u'\n';
        }
        writeText(Stream::Error, line);
        showOutputNow();
        _exit(1);
    }
    if (type != QtDebugMsg) {
        std::lock_guard lock(heldLock);
        held.append({ type, context.file, context.line, context.function, context.category, text });
        return;
    }
    passOn(type, context, text);
}

int &watchStart(int &argc)
{
    passOn = qInstallMessageHandler(duringStart);
    return argc;
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(watchStart(argc), argv)
{
    // Started: what Qt said on the way is said now, as it would have been.
    qInstallMessageHandler(passOn);
    std::lock_guard lock(heldLock);
    for (const HeldMessage &m : std::exchange(held, {})) {
        const QMessageLogContext context(
            orNull(m.file), m.line, orNull(m.function), orNull(m.category));
        passOn(m.type, context, m.text);
    }
}

void setUpApplication()
{
    // In the browser: the fonts, the locale and the placing of windows that a desktop gives.
    setUpBrowser();
    // One style, the program's own fonts.
    setUpStyle();
    // The program ends on "Выход" only; hiding windows while going between them must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    keepLeftToRight();
}

} // namespace platform
