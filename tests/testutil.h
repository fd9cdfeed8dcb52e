// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the tests: controls by name or all of a window's, message boxes closed, the
// look, and a pinned locale (testlocale.h).
#pragma once

#include "platform/seams/timer.h"
#include "platform/window/application.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"
#include "platform/window/messages.h"
#include "testlocale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLocale>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <source_location>
#include <type_traits>

using namespace Qt::StringLiterals;

// The control of that name. A missing control fails the test that asked for it, at the line that
// asked; that test goes on to its end with a stand-in that belongs to no window (and is never
// freed), so that the other tests of the program still run.
template <typename T>
T *child(const QObject *parent, QStringView name,
    std::source_location where = std::source_location::current())
{
    if (T *c = parent->findChild<T *>(name.toString()))
        return c;
    const QString missing = u"no %1 named %2"_s.arg(
        QString::fromLatin1(T::staticMetaObject.className()), name.toString());
    QTest::qFail(qPrintable(missing), where.file_name(), int(where.line()));
    if constexpr (std::is_same_v<T, platform::Timer>)
        return new platform::Timer(nullptr, 0);
    else if constexpr (std::is_same_v<T, platform::Line>)
        return new platform::Line(nullptr, {}, {});
    else
        return new T;
}

// Inspects the modal window that opens next and closes it: with "OK" when it is a message box,
// else by hiding it. inspect gets the message box, or nullptr when something else (or nothing)
// is open. A failed check inside inspect returns from inspect only and the window is closed all
// the same, so that the test fails at once instead of waiting for a box that nobody closes.
template <typename Inspect> void closeNextMessageBox(QObject *context, Inspect inspect)
{
    QTimer::singleShot(0, context, [inspect] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *box = qobject_cast<QMessageBox *>(modal);
        inspect(box);
        if (QAbstractButton *ok = box ? box->button(QMessageBox::Ok) : nullptr)
            ok->click();
        else if (modal)
            modal->hide();
    });
}

// Every control of a window: the client area's children, and those of its frames.
inline QList<QWidget *> controlsOf(QWidget *parent)
{
    QList<QWidget *> controls;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        controls.append(w);
        if (qobject_cast<QGroupBox *>(w))
            controls.append(controlsOf(w));
    }
    return controls;
}

// The program's style and fonts, and Russian regional settings unless a test says otherwise.
inline void setUpTestApplication()
{
    platform::setUpApplication();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}
