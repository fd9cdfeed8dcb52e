#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the installed Вертилада on a Wayland compositor as a user would, through the
# screen-reader interface (AT-SPI) alone, since nothing can type into a Wayland window from
# outside: every window through the program's own buttons and menus, the message box of a lost
# draw (saved as a picture of the screen), and the end on "Выход".
#
# Usage: wayland.py PROGRAM PICTURES   (inside a D-Bus session, with WAYLAND_DISPLAY set to a
# weston started with --debug, so that weston-screenshooter may take the screen; PICTURES is the
# folder for wayland-message-box.png, and for wayland-failure.png when a step fails)
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

# The helpers of the run on X11: the program on the accessibility bus, its windows and controls
# (read from the source tree, where nothing is written).
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
import drive  # noqa: E402
from drive import Failure, choose, descendants, one, press, showing, wait_for  # noqa: E402

pictures = sys.argv[2]


def log(text):
    print(f"wayland: {text}", flush=True)


def screenshot(name):
    """Saves the whole screen of the compositor as PICTURES/name."""
    with tempfile.TemporaryDirectory() as folder:
        try:
            shooter = subprocess.run(["weston-screenshooter"], cwd=folder, capture_output=True,
                                     text=True, timeout=drive.STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"weston-screenshooter took longer than {drive.STEP_TIMEOUT} s") from None
        shots = os.listdir(folder)
        if shooter.returncode != 0 or len(shots) != 1:
            raise Failure(f"weston-screenshooter took no picture: {shooter.stderr.strip()}")
        target = os.path.join(pictures, name)
        os.replace(os.path.join(folder, shots[0]), target)
        return target


def open_alert(p, title):
    for w in p.app:
        if w is not None and w.getRole() == pyatspi.ROLE_ALERT and w.name == title and showing(w):
            return w
    return None


def draw_until_lost(p, w):
    """Presses "Старт" until a draw is lost (nine in ten draws are lost at least once in three);
    returns the message box of the loss."""
    def digits():
        """The captions of the three cells once they hold a draw: the window's one-digit labels."""
        return [label.name for label in descendants(w, pyatspi.ROLE_LABEL)
                if len(label.name) == 1 and label.name.isdigit()]

    for draw in range(1, 31):
        before = digits()
        press(w, "Старт")
        # A loss opens its box; a win shows new digits with a 7, or, once in a thousand wins,
        # the same digits as the win before, taken as a win when no box has opened in 2 s.
        start = time.monotonic()
        deadline = start + drive.STEP_TIMEOUT
        while time.monotonic() < deadline:
            box = open_alert(p, "Результат игры")
            if box is not None:
                log(f"draw {draw}: {' '.join(digits())}, lost")
                return box
            now = digits()
            if len(now) == 3 and "7" in now and (now != before or time.monotonic() > start + 2):
                break
            time.sleep(0.05)
        else:
            raise Failure(f'draw {draw}: neither a 7 nor the box "Результат игры" after '
                          f"{drive.STEP_TIMEOUT} s (digits {' '.join(digits())})")
        log(f"draw {draw}: {' '.join(digits())}, won")
    raise Failure("30 draws won in a row")


def run():
    p = drive.Program()
    log(f"started {drive.program}")
    w = drive.main_window(p)
    press(w, "Счастливая 7")

    w = p.window("Счастливая 7")
    box = draw_until_lost(p, w)
    if box.description != "Вы проиграли":
        raise Failure(f'the loss reads "{box.description}"')
    time.sleep(0.5)  # the box's first frame reaches the screen
    log(f"the message box is in {screenshot('wayland-message-box.png')}")
    press(box, "OK")
    wait_for("message box closed", lambda: not showing(box))
    choose(w, "Меню программ", "Калькулятор")

    w = p.window("Калькулятор")
    first, second = descendants(w, pyatspi.ROLE_TEXT)[:2]
    drive.type_into(first, "7")
    drive.type_into(second, "2")
    press(w, "Сложить")
    one(w, pyatspi.ROLE_LABEL, "9")
    log('"Калькулятор": 7 + 2 = 9')
    choose(w, "Меню программ", 'Ресторан "Атлантида"')

    w = p.window('Ресторан "Атлантида"')
    choose(w, "Меню программ", "Ваш календарь")
    w = p.window("Ваш календарь")
    choose(w, "Меню программ", "Тест")
    w = p.window("Тест")
    log('"Ресторан "Атлантида"", "Ваш календарь" and "Тест" opened from the menus')
    press(w, "Меню")

    w = drive.main_window(p)
    drive.end_on_exit(p, w)
    log('"Выход" ended the program with status 0')


def save_failure_screen():
    try:
        log(f"the screen is in {screenshot('wayland-failure.png')}")
    except Failure as f:
        log(str(f))


if __name__ == "__main__":
    sys.exit(drive.main(run, save_failure_screen, log))
