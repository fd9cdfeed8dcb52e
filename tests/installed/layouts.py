#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard as Russian users have it, on a real X display: the Russian and Latin layouts in
# both orders (ru,us and us,ru, Alt+Shift between them), the Russian one active, keys pressed as
# a keyboard presses them (XTEST key codes of a pc105 keyboard, through libXtst). In the
# calculator, the keypad's decimal key enters a decimal point (1.5 + 1 makes 2,5), Alt with a
# letter types nothing, and Alt alone loses none of the digits typed after it.
#
# Usage: layouts.py PROGRAM SCREENSHOT   (run as drive.py is, by real-display.sh)
import ctypes
import os
import subprocess
import time

import pyatspi

import drive
from drive import Failure, log, one, press, text_of, type_into, wait_for

# Key codes (evdev) of a pc105 keyboard.
ALT, SHIFT, TAB, SPACE = 64, 50, 23, 65
MAIN_ROW = {"1": 10, "2": 11, "3": 12}
KEYPAD = {"1": 87, "5": 84, "decimal": 91}
LETTER_A = 38  # "ф" under the Russian layout, "a" under the Latin one
LETTER_F = 41  # "а" and "f"
XKB_USE_CORE_KBD, MOD2 = 0x100, 1 << 4

xlib = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XkbLockModifiers.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint, ctypes.c_uint]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
display = xlib.XOpenDisplay(os.environ["DISPLAY"].encode())
if not display:
    raise SystemExit("layouts: cannot open the display")


def key_event(code, down):
    xtst.XTestFakeKeyEvent(display, code, 1 if down else 0, 0)
    xlib.XSync(display, 0)
    time.sleep(0.03)


def tap(*codes):
    """Each key pressed and released in turn."""
    drive.give_keyboard("keys")
    for code in codes:
        key_event(code, True)
        key_event(code, False)


def chord(held, code):
    """A key pressed while another is held down (Alt+F, Alt+Shift)."""
    drive.give_keyboard("keys")
    key_event(held, True)
    key_event(code, True)
    key_event(code, False)
    key_event(held, False)


def set_layouts(layouts):
    subprocess.run(["setxkbmap", "-option", "", "-layout", layouts, "-option",
                    "grp:alt_shift_toggle"], check=True, timeout=10)
    # Num Lock on (Mod2), as for typing numbers on the keypad.
    xlib.XkbLockModifiers(display, XKB_USE_CORE_KBD, MOD2, MOD2)
    xlib.XSync(display, 0)
    log(f"layouts {layouts}, Alt+Shift between them, Num Lock on")


def expect_box(what, box, expected):
    try:
        wait_for(f'{what} reading "{expected}"', lambda: text_of(box) == expected, timeout=3)
    except Failure:
        raise Failure(f'{what} reads "{text_of(box)}", not "{expected}"') from None


def one_run(layouts, switches):
    set_layouts(layouts)
    p = drive.Program()
    w = drive.main_window(p)
    press(w, "Калькулятор")
    w = p.window("Калькулятор")
    first = one(w, pyatspi.ROLE_TEXT, "Сложение: первое число")
    second = one(w, pyatspi.ROLE_TEXT, "Сложение: второе число")
    wait_for("focus on the first number", lambda: drive.focused(w) is not None
             and drive.focused(w).name == first.name)
    for _ in range(switches):
        chord(ALT, SHIFT)
    # The Russian layout is active: the key of "a" types "ф".
    tap(LETTER_A)
    expect_box("the first number", first, "ф")
    type_into(first, "")
    tap(KEYPAD["1"], KEYPAD["decimal"], KEYPAD["5"], TAB, KEYPAD["1"])
    expect_box("the first number", first, "1.5")
    expect_box("the second number", second, "1")
    tap(TAB, SPACE)
    drive.expect_text("sum", one(w, pyatspi.ROLE_LABEL, description="Результат сложения"), "2,5")
    log(f"{layouts}: 1.5 + 1 = 2,5 typed on the keypad")

    third = one(w, pyatspi.ROLE_TEXT, "Вычитание: первое число")
    third.queryComponent().grabFocus()
    wait_for("focus on the subtraction", lambda: drive.focused(w) is not None
             and drive.focused(w).name == third.name)
    tap(MAIN_ROW["1"])
    chord(ALT, LETTER_F)
    chord(ALT, LETTER_A)
    expect_box("the subtraction's first number", third, "1")
    log(f"{layouts}: Alt+а and Alt+ф typed nothing")
    tap(ALT, MAIN_ROW["2"], MAIN_ROW["3"])
    expect_box("the subtraction's first number", third, "123")
    log(f"{layouts}: 1, Alt, 2, 3 typed 123")
    # The layout switch itself is no lone Alt either.
    chord(ALT, SHIFT)
    chord(ALT, SHIFT)
    tap(MAIN_ROW["1"])
    expect_box("the subtraction's first number", third, "1231")
    press(w, "Меню")
    drive.end_on_exit(p, drive.main_window(p))


def run():
    one_run("ru,us", 0)
    one_run("us,ru", 1)


if __name__ == "__main__":
    raise SystemExit(drive.main(run))
