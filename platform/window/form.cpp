// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form: a top-level window of the program with a client area laid out in twips.
#include "platform/window/form.h"

#include "platform/workarounds/keyboard.h"
#include "platform/workarounds/menufocus.h"
#include "platform/workarounds/windowreturn.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// The controls under parent that take the keyboard focus, in reading order: rows from top to
// bottom, each from left to right. The controls of a frame come together, in the same order
// within it, where the frame stands.
void appendInReadingOrder(QWidget *parent, QList<QWidget *> &chain)
{
    QList<QWidget *> children;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow())
            children.append(w);
    }
    std::stable_sort(children.begin(), children.end(), [](const QWidget *a, const QWidget *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (QWidget *w : children) {
        if (w->focusPolicy() != Qt::NoFocus)
            chain.append(w);
        else
            appendInReadingOrder(w, chain);
    }
}

} // namespace

Form::Form(Navigator *navigator, const QString &title, TwipSize clientSize, QRgb colour,
    MenuBarChoice menus)
    : nav(navigator)
    , clientArea(new QWidget(this))
    , size(clientSize)
    , hasMenu(menus == WithMenuBar)
{
    setWindowTitle(title);
    // A minimized window goes by its icon text, for screen readers too: the same title.
    setWindowIconText(title);
    clientArea->setObjectName(u"client"_s);
    QPalette palette = clientArea->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    clientArea->setPalette(palette);
    clientArea->setAutoFillBackground(true);
    setCentralWidget(clientArea);
    if (hasMenu) {
        menuBar()->setObjectName(u"menuBar"_s);
        // F10 opens the first menu; Alt alone does nothing.
        new QShortcut(QKeySequence(Qt::Key_F10), this, this, &Form::openFirstMenu);
        keepMenuFocusForScreenReaders();
        leaveMenusToF10(this);
    }
    resize(size.toPixels());
    keepFocusAcrossHiding(this, clientArea);
}

void Form::openFirstMenu()
{
    const QList<QAction *> menus = menuBar()->actions();
    if (menus.isEmpty())
        return;
    menuBar()->setActiveAction(menus.first());
    // As a menu opened from the keyboard does: its first item is marked, Enter chooses it.
    if (QMenu *first = menus.first()->menu(); first && !first->actions().isEmpty())
        first->setActiveAction(first->actions().constFirst());
}

void Form::orderTabStops()
{
    QList<QWidget *> chain;
    appendInReadingOrder(clientArea, chain);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The chain is a ring that Qt may enter elsewhere: the window opens on its first control.
    if (!chain.isEmpty())
        chain.first()->setFocus(Qt::TabFocusReason);
}

void Form::setVisible(bool visible)
{
    if (visible && !loaded) {
        loaded = true;
        // The menus are complete by now, so the client area can get its exact size.
        const int menuHeight = hasMenu ? menuBar()->sizeHint().height() : 0;
        resize(size.toPixels() + QSize(0, menuHeight));
        // Every control is in place now, the navigation frame's too.
        orderTabStops();
        // The window's timers run from now on, however long ago it was built.
        for (Timer *timer : findChildren<Timer *>(Qt::FindDirectChildrenOnly))
            timer->startHeld();
        onLoad();
    }
    if (visible)
        showNormalNextTime(this);
    QMainWindow::setVisible(visible);
    if (!visible && givesBackPixels)
        releaseHiddenPixels();
}

void Form::releaseHiddenPixels()
{
    // A hidden window's pixels are never seen again: Qt paints all of a window when it is shown.
    // An empty store gives its memory back to the system; before the next paint Qt makes it the
    // window's size again.
    if (!isVisible() && backingStore())
        backingStore()->resize(QSize(0, 0));
}

void Form::closeEvent(QCloseEvent *event)
{
    // The program decides what the close button means; the window itself never closes.
    event->ignore();
    if (nav)
        nav->closeRequested(this);
}

} // namespace platform
