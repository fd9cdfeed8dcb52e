// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the tests: controls by name or all of a window's, the look, a pinned locale.
#pragma once

#include "platform/application.h"
#include "platform/form.h"
#include "platform/messages.h"

#include <QGroupBox>
#include <QLocale>
#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

// The control of that name; a missing control stops the test run with its name.
template <typename T> T *child(const QObject *parent, QStringView name)
{
    T *c = parent->findChild<T *>(name.toString());
    if (!c)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name.toString()));
    return c;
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

// Pins the locale for one scope.
class LocaleOverride
{
public:
    explicit LocaleOverride(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleOverride() { QLocale::setDefault(previous); }

private:
    QLocale previous = QLocale();
};
