// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar under a screen reader: the highlighted menu item keeps the reader's focus.
// Where: Qt 6.4 on X11, with a screen reader (AT-SPI).
// Symptom: the arrows going from one menu of the menu bar to the next, the screen reader speaks
// the window's focused button instead of the menu item highlighted.
// Test: screen-reader (tests/installed/speech.py, under Orca): Right in the menu bar speaks the
// highlighted item.
// Goes when: Qt no longer reports the window's focused control after the second drop-down has
// marked its item; that test then passes without keepMenuFocusForScreenReaders().
//
// When the arrows go from one menu of the menu bar to the next, Qt (6.4, on X11) closes the first
// drop-down and opens the second; the window under them is activated again a moment later, after
// the second drop-down has marked its first item, and Qt then reports the window's focused
// control (a button, say) as focused. A screen reader speaks that control instead of the menu
// item the user now stands on, and Enter would choose an item the user never heard. This works
// round Qt's late report: whenever the focus reaches a widget outside a drop-down that is open
// with an item highlighted, that item is reported as focused once more, after it.
#include "platform/workarounds/menufocus.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace platform {

namespace {

class MenuFocusGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && !pending && watched->isWidgetType()
            && !qobject_cast<QMenu *>(watched) && openMenu()) {
            pending = true;
            QTimer::singleShot(0, this, [this] {
                pending = false;
                reportHighlightedItem();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The drop-down that is open with an item highlighted. Qt does not always count it as the
    // active popup while the window under it is activated again, so it is found by its state.
    static QMenu *openMenu()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *menu = qobject_cast<QMenu *>(w);
            if (menu && menu->isVisible() && menu->activeAction())
                return menu;
        }
        return nullptr;
    }

    static void reportHighlightedItem()
    {
        QMenu *menu = openMenu();
        if (!menu)
            return;
        QAccessibleEvent focus(menu, QAccessible::Focus);
        focus.setChild(int(menu->actions().indexOf(menu->activeAction())));
        QAccessible::updateAccessibility(&focus);
    }

    bool pending = false;
};

// The guard watches the focus only while a screen reader is there; Qt may learn of it after the
// start, or see it go.
class GuardWhileAccessible : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active && !guard) {
            guard = new MenuFocusGuard(qApp);
            qApp->installEventFilter(guard);
        } else if (!active) {
            delete guard;
        }
    }

private:
    QPointer<MenuFocusGuard> guard;
};

} // namespace

void keepMenuFocusForScreenReaders()
{
    static GuardWhileAccessible observer;
    static bool observing = false;
    if (observing || !qApp)
        return;
    observing = true;
    QAccessible::installActivationObserver(&observer);
    observer.accessibilityActiveChanged(QAccessible::isActive());
}

} // namespace platform
