#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The menus and the keyboard on a real X display, in every mini-program window, with keys pressed
# as a keyboard presses them (XTEST, as in layouts.py): F10 then Esc, a click on the first menu's
# title then Esc, F10, Right and Esc, F10, Esc, F10 and Esc, and F10 twice each close the menu,
# and the keyboard goes back to the control that had it. The next digit types into the text box
# that had it, the screen reader finds that control focused and the menu bar not, and Tab goes
# on from that control.
#
# Usage: menu-keys.py PROGRAM SCREENSHOT   (run as drive.py is, by real-display.sh)
import pyatspi

import drive
from drive import Failure, log, one, press, text_of, wait_for, xdotool
from layouts import TAB, tap

F10, ESC, RIGHT = 76, 9, 114  # evdev key codes of a pc105 keyboard
DIGITS = [10, 11, 12, 13, 14, 15, 16]  # the main row's 1 to 7

# Each mini-program window, its menus, and the text box whose typing shows where the keyboard is
# (its accessible name and description), or None where the window opens on a button or option.
WINDOWS = [
    ("Счастливая 7", ("Файл", "Меню программ"), None),
    ("Калькулятор", ("Фаил", "Меню программ"), ("Сложение: первое число", None)),
    ('Ресторан "Атлантида"', ("Файл", "Меню программ"), ("Количество", "Экспрессо")),
    ("Ваш календарь", ("Файл", "Меню программ"), ("Дата рождения", None)),
    ("Тест", ("Файл", "Меню программ"), None),
]


def menu_open(w, caption):
    return drive.showing(drive.menu(w, caption))


def no_menu_open(w, captions):
    return not any(menu_open(w, c) for c in captions)


def click_title(w, caption):
    """A click on the menu bar's title of that caption."""
    title = one(w, pyatspi.ROLE_MENU_ITEM, caption)
    box = title.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    drive.give_keyboard("a click")
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")


def ways(w, menus):
    """Each way of opening and closing the menus, as (its name, its steps)."""
    first, second = menus
    opens = lambda caption: (f'"{caption}" open', lambda: menu_open(w, caption))
    closed = ("every menu closed", lambda: no_menu_open(w, menus))
    return [
        ("F10, Esc", [(F10, opens(first)), (ESC, closed)]),
        (f'a click on "{first}", Esc', [(None, opens(first)), (ESC, closed)]),
        ("F10, Right, Esc", [(F10, opens(first)), (RIGHT, opens(second)), (ESC, closed)]),
        ("F10, Esc, F10, Esc", [(F10, opens(first)), (ESC, closed), (F10, opens(first)),
                                (ESC, closed)]),
        ("F10, F10", [(F10, opens(first)), (F10, closed)]),
    ]


def keyboard_on(w, control):
    """The screen reader finds the control focused, and the menu bar not."""
    wait_for(f'focus back on "{control}"',
             lambda: (f := drive.focused(w)) is not None and f.name == control)
    bar = one(w, pyatspi.ROLE_MENU_BAR)
    if pyatspi.STATE_FOCUSED in drive.states(bar):
        raise Failure("the screen reader finds the menu bar focused")


def one_window(p, title, menus, box_name):
    press(drive.main_window(p), title)
    w = p.window(title)
    box = None
    if box_name:
        box = one(w, pyatspi.ROLE_TEXT, *box_name)
        box.queryComponent().grabFocus()
    wait_for("a control focused", lambda: drive.focused(w) is not None
             and (box is None or drive.focused(w).name == box.name))
    control = drive.focused(w).name
    typed = ""
    if box:
        tap(DIGITS[0])
        typed = "1"
        drive.expect_text(f'"{control}"', box, typed)
    for n, (name, steps) in enumerate(ways(w, menus), start=1):
        for code, (what, probe) in steps:
            if code is None:
                click_title(w, menus[0])
            else:
                tap(code)
            wait_for(what, probe)
        keyboard_on(w, control)
        if box:
            tap(DIGITS[n])
            typed += str(n + 1)
            try:
                wait_for(f'"{typed}"', lambda: text_of(box) == typed, timeout=3)
            except Failure:
                raise Failure(f'after {name}, "{control}" reads "{text_of(box)}", not '
                              f'"{typed}"') from None
        log(f'{title}: {name} gave the keyboard back to "{control}"')
    tap(TAB)
    wait_for("Tab to the next control",
             lambda: (f := drive.focused(w)) is not None and f.name != control)
    press(w, "Меню")


def run():
    p = drive.Program()
    for title, menus, box in WINDOWS:
        one_window(p, title, menus, box)
    drive.end_on_exit(p, drive.main_window(p))


if __name__ == "__main__":
    raise SystemExit(drive.main(run))
