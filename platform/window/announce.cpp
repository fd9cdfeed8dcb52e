// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Announcements through an accessible notification of each window.
//
// Qt 6.4 has no call that asks a screen reader to speak. A result label that changes its text is
// not spoken either, as it holds no focus, and a description change on the pressed button is
// dropped by Orca. What screen readers do speak is a notification that appears: Orca reads its
// name when the notification's "showing" state turns on. So each window keeps a child widget of
// no size whose accessible role is a notification; an announcement names it with the text, and
// hides and shows it again, so that the same text twice is spoken twice.
#include "platform/window/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

constexpr auto announcementName = "announcement"_L1;

QAccessibleInterface *notificationAccessible(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    if (object->isWidgetType() && object->objectName() == announcementName
        && object->property("announcement").toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

QWidget *announcementOf(QWidget *window)
{
    return window ? window->findChild<QWidget *>(announcementName, Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void announce(QWidget *from, const QString &text)
{
    static const bool installed = (QAccessible::installFactory(notificationAccessible), true);
    Q_UNUSED(installed);
    QWidget *window = from->window();
    QWidget *notification = announcementOf(window);
    if (!notification) {
        // Named before it joins the window, so that its accessible interface, made on the
        // first event about it, is the notification's.
        notification = new QWidget;
        notification->setObjectName(announcementName);
        notification->setProperty("announcement", true);
        notification->setFocusPolicy(Qt::NoFocus);
        notification->setAttribute(Qt::WA_TransparentForMouseEvents);
        notification->setParent(window);
        notification->setGeometry(0, 0, 0, 0);
    }
    notification->hide();
    notification->setAccessibleName(text);
    notification->show();
#ifdef Q_OS_WIN
    // UI Automation (Narrator, NVDA) hears of no notification that appears; Qt 6.4 raises a UI
    // Automation notification, spoken at once, for a text value that changes.
    QAccessibleValueChangeEvent spoken(notification, text);
    QAccessible::updateAccessibility(&spoken);
#endif
}

} // namespace platform
