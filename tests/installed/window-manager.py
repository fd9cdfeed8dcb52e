#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed Вертилада under a real window manager (real-display.sh with VERTILADA_TEST_WM):
# a window comes back with the keyboard focus where the user left it, whether left through a
# drop-down menu or by "Меню", and a window minimised and then closed from the task bar opens
# normal the next time; a message box opens centred on its window, frames included; the windows'
# class is the one that the desktop entry names.
#
# Usage: window-manager.py PROGRAM SCREENSHOT   (run as drive.py is, by real-display.sh; it uses
# drive.py's helpers, which read the same two arguments)
import os
import subprocess

import pyatspi

import drive
from drive import Failure, expect_text, keys, log, one, press, wait_for, xdotool


def boxes(w):
    """The calculator's first two boxes: the sum's numbers."""
    return (one(w, pyatspi.ROLE_TEXT, "Сложение: первое число"),
            one(w, pyatspi.ROLE_TEXT, "Сложение: второе число"))


def program_menu_item(down):
    """Chooses the item of "Меню программ" that stands down places below its first, with the
    keyboard: the drop-down opens on the screen and closes on Enter."""
    keys("F10", "Right")
    keys(*(["Down"] * down), "Return")


def viewable(title):
    """The program's windows of that title that are on the screen (mapped, not minimised)."""
    return [w for w in xdotool("search", "--onlyvisible", "--classname", "vertilada")
            if xdotool("getwindowname", w) == title.split()]


def type_on_return(p, key, first_text, second_text, how):
    """Types the key into the calculator that has come back, and expects its first two boxes to
    read so; returns the second box."""
    first, second = boxes(p.window("Калькулятор"))
    keys(key)
    expect_text("second number", second, second_text)
    expect_text("first number", first, first_text)
    log(f'"Калькулятор" came back {how}')
    return second


def window_class(p):
    """The windows' WM_CLASS is the command's name and the class that the desktop entry names."""
    window = wait_for("main window on the screen", lambda: viewable("Вертилада"))[0]
    found = subprocess.run(["xprop", "-id", window, "WM_CLASS"], capture_output=True, text=True,
                           timeout=drive.STEP_TIMEOUT).stdout.strip()
    if found != 'WM_CLASS(STRING) = "vertilada", "Vertilada"':
        raise Failure(f"the main window's class reads {found}")
    entry = os.path.join(os.path.dirname(os.path.dirname(drive.program)),
                         "share/applications/vertilada.desktop")
    with open(entry, encoding="utf-8") as f:
        if "StartupWMClass=Vertilada\n" not in f.read():
            raise Failure(f"{entry} names another class than Vertilada")
    log('the windows\' class is "Vertilada", as the desktop entry names it')


def frame(window):
    """The window's frame on the screen as (x, y, width, height): its inner area, from xdotool,
    with the sides that the window manager names in _NET_FRAME_EXTENTS."""
    geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window))
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True,
                             text=True, timeout=drive.STEP_TIMEOUT).stdout
    left, right, top, bottom = ([int(n) for n in extents.split("=")[1].split(",")]
                                if "=" in extents else [0, 0, 0, 0])
    return (int(geometry["X"]) - left, int(geometry["Y"]) - top,
            int(geometry["WIDTH"]) + left + right, int(geometry["HEIGHT"]) + top + bottom)


def centred(box, window):
    """How far the box's frame stands from the window's centre, (x, y); a failure beyond 3 px."""
    centre = lambda f: (f[0] + f[2] / 2, f[1] + f[3] / 2)
    (bx, by), (wx, wy) = centre(box), centre(window)
    if abs(bx - wx) > 3 or abs(by - wy) > 3:
        raise Failure(f"the box's centre is {bx - wx:+.1f}, {by - wy:+.1f} px off the window's")
    return bx - wx, by - wy


def message_box_centred(p):
    """The quiz's verdict box opens centred on the quiz's window, frames included (within 3 px:
    the window manager may give a dialog a thinner bottom edge than a window)."""
    press(drive.main_window(p), "Тест")
    w = p.window("Тест")
    press(w, "Готово")
    box = p.alert("Тест")
    frames = wait_for("the window and its box on the screen",
                      lambda: len(shown := viewable("Тест")) == 2 and sorted(map(frame, shown),
                                                                             key=lambda f: f[2]))
    small, large = frames
    dx, dy = centred(small, large)
    log(f"the message box is centred on its window ({dx:+.1f}, {dy:+.1f} px)")
    press(box, "OK")
    wait_for("message box closed", lambda: not drive.showing(box))
    press(w, "Меню")


# The font of the window manager's title bars (its default theme, as the test starts it with no
# configuration of its own), and the buttons that it puts on a message box's bar, each about as
# wide as the bar is high.
TITLE_BARS = {"openbox": ("sans:bold", 8, 4),  # Clearlooks: icon, minimise, maximise, close
              "icewm": ("DejaVu Sans", 12, 3)}  # default: window menu, depth, close


def title_width(title, font, points):
    """The title's width in pixels in that font at 96 dots per inch, as ImageMagick draws it."""
    path = subprocess.run(["fc-match", "--format=%{file}", font], capture_output=True, text=True,
                          check=True, timeout=drive.STEP_TIMEOUT).stdout
    return int(subprocess.run(["convert", "-density", "96", "-font", path, "-pointsize",
                               str(points), f"label:{title}", "-format", "%w", "info:"],
                              capture_output=True, text=True, check=True,
                              timeout=drive.STEP_TIMEOUT).stdout)


def open_alert(p, title):
    """The program's message box of that title that is shown, if one is."""
    return next((a for a in p.app if a is not None and a.getRole() == pyatspi.ROLE_ALERT
                 and a.name == title and drive.showing(a)), None)


def lost_box_title_fits(p):
    """The lost draw's box, the narrowest of the program, is wide enough for its whole title in
    the window manager's title bar beside the bar's buttons, and centred on its window."""
    press(drive.main_window(p), "Счастливая 7")
    w = p.window("Счастливая 7")
    box = None
    for _ in range(30):  # nine in ten draws are lost
        press(w, "Старт")
        try:
            box = wait_for('message box "Результат игры"',
                           lambda: open_alert(p, "Результат игры"), timeout=2)
            break
        except Failure:
            pass  # a win opens no box
    if box is None:
        raise Failure("30 draws won in a row")
    window, shown = wait_for("the window and its box on the screen",
                             lambda: (found := viewable("Счастливая 7") + viewable("Результат игры"))
                             and len(found) == 2 and found)
    large, small = frame(window), frame(shown)
    extents = subprocess.run(["xprop", "-id", shown, "_NET_FRAME_EXTENTS"],
                             capture_output=True, text=True, timeout=drive.STEP_TIMEOUT).stdout
    bar = int(extents.split("=")[1].split(",")[2])  # the title bar's height
    font, points, buttons = TITLE_BARS[os.environ["VERTILADA_TEST_WM"]]
    needed = title_width("Результат игры", font, points) + buttons * bar
    if small[2] < needed:
        raise Failure(f"the box is {small[2]} px wide; its title and buttons need {needed} px")
    centred(small, large)
    log(f"the lost draw's box is {small[2]} px wide; its title and buttons need {needed} px")
    press(box, "OK")
    wait_for("message box closed", lambda: not drive.showing(box))
    press(w, "Меню")


def run():
    p = drive.Program()
    log(f"started {drive.program} under a window manager")
    w = drive.main_window(p)
    window_class(p)
    press(w, "Калькулятор")
    w = p.window("Калькулятор")
    first, second = boxes(w)
    keys("5")
    expect_text("first number", first, "5")

    # Away through the menu and back through another window's menu: the focus stays on the box.
    program_menu_item(1)  # Ресторан "Атлантида"
    p.window('Ресторан "Атлантида"')
    program_menu_item(1)  # Калькулятор
    second = type_on_return(p, "6", "56", "", "through the menus, on its first box")

    # Tab, then away through the first menu's first item and back by the main window's button:
    # on the second box still.
    keys("Tab", "7")
    expect_text("second number", second, "7")
    keys("F10", "Return")
    press(drive.main_window(p), "Калькулятор")
    type_on_return(p, "8", "56", "78", "through the main window, on its second box")

    # Minimised, then closed as a task bar closes a window: the main window comes back; the
    # calculator opens again on the screen, not minimised.
    calculator = wait_for('"Калькулятор" on the screen', lambda: viewable("Калькулятор"))[0]
    xdotool("windowminimize", "--sync", calculator)
    subprocess.run(["wmctrl", "-i", "-c", calculator], check=True, timeout=drive.STEP_TIMEOUT)
    w = drive.main_window(p)
    press(w, "Калькулятор")
    p.window("Калькулятор")
    wait_for('"Калькулятор" mapped, not minimised', lambda: viewable("Калькулятор"))
    log('"Калькулятор" minimised and closed opened again on the screen')

    press(p.window("Калькулятор"), "Меню")
    message_box_centred(p)
    lost_box_title_fits(p)
    drive.end_on_exit(p, drive.main_window(p))
    log('"Выход" ended the program with status 0')


if __name__ == "__main__":
    raise SystemExit(drive.main(run))
