// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as Russian users have it: two layouts, the Russian one active most of the time.
// Where: the Russian keyboard layout, and Qt 6.4's menu bar under Fusion, on every platform.
// Symptom: the keypad's decimal key types "," under the Russian layout, which no box reads as a
// decimal point; Alt with a letter types the letter; Alt alone puts the menu bar into a keyboard
// mode that shows nowhere and swallows what is typed next; so does Esc from a drop-down (below).
// Test: tst_keyboard (keysTypedIntoANumberBox, keypadDecimalComputes, menusOpenWithF10AndAlt),
// and keyboard-layouts (tests/installed/layouts.py) on a real X display in both layouts; for the
// drop-downs tst_menus and menu-keys.
// Goes when: the boxes read "," as a decimal point (the decimal key), and Qt's menu bar shows its
// keyboard mode under Fusion or leaves a lone Alt alone (the lone Alt); that Alt with a letter
// types nothing is the program's own choice, and stays.
#include "platform/workarounds/keyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// The keypad's decimal key types "," under the Russian layout (KP_Separator), "." under the
// Latin one (KP_Decimal), and some layouts give the Arabic decimal separator; with Num Lock off
// it is Delete, which has no text and passes.
bool isKeypadDecimal(const QKeyEvent *key)
{
    if (!(key->modifiers() & Qt::KeypadModifier))
        return false;
    const QString text = key->text();
    return text == u","_s || text == u"."_s || text == u"\u066B"_s;
}

// Alt with a key that types: no desktop program types it. Ctrl+Alt stays, the AltGr of some
// keyboards.
bool isAltLetter(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers m = key->modifiers();
    return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !key->text().isEmpty()
        && key->text().front().isPrint();
}

class BoxKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (isAltLetter(key))
            return true;
        if (isKeypadDecimal(key) && key->text() != u"."_s) {
            QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, key->modifiers(), u"."_s,
                key->isAutoRepeat(), ushort(key->count()));
            QCoreApplication::sendEvent(watched, &point);
            return true;
        }
        return false;
    }
};

class LoneAlt : public QObject
{
public:
    using QObject::QObject;

protected:
    // The menu bar learns of a lone Alt from the shortcut check of the Alt key's press, which
    // reaches the window after its focused control has let it pass. This filter, installed after
    // the menu bar's own, sees it first and keeps it from the menu bar.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        return (key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    }
};

// Esc in a drop-down of the menu bar closes it, and Qt (6.4) then leaves the menu bar in its
// keyboard mode: the menu bar takes the keyboard, Fusion marks none of its titles, the screen
// reader finds the menu bar focused, and the next key is lost (a second Esc gives the keyboard
// back). F10 in an open drop-down did nothing. It shows in every window with a menu bar, on every
// platform; tst_menus and the real-display test menu-keys show it. Here Esc, and F10 pressed
// again, close the drop-down as a click outside it does: the menu bar lets its title go, and the
// keyboard goes back to the control that had it before the menu opened. It can go once Qt's Esc
// leaves no keyboard mode behind (or the style marks the title in it, and the README says so).
class DropDownKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool f10 = key->key() == Qt::Key_F10
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!f10 && !key->matches(QKeySequence::Cancel))
            return false;
        static_cast<QMenu *>(watched)->close();
        return true;
    }
};

} // namespace

void typeAsTheBoxReads(QLineEdit *box)
{
    box->installEventFilter(new BoxKeys(box));
}

void leaveMenusToF10(QWidget *window)
{
    window->installEventFilter(new LoneAlt(window));
}

void closeBackToTheControl(QMenu *dropDown)
{
    dropDown->installEventFilter(new DropDownKeys(dropDown));
}

} // namespace platform
