#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed Вертилада on a real X display under Qt's gtk3 platform theme, as GNOME's users have
# it, on a light desktop (Adwaita) and on two dark ones: Adwaita-dark named by GTK_THEME, and GTK's
# "prefer dark" setting in gtk-3.0/settings.ini. On each, the same walk with the keyboard: every
# window, each window's first menu dropped down, the calculator's four rows, an order, the
# test's answers and its verdict's message box, and "Выход". The screen at every step on a dark
# desktop must be the light desktop's, pixel for pixel; on both, each window in the states that
# docs/screenshots/ shows must be that screenshot, pixel for pixel.
#
# Usage: dark-desktop.py PROGRAM REFERENCE_DIR OUTPUT_DIR   (DISPLAY set, no window manager;
# a differing picture is left in OUTPUT_DIR beside what it was set against)
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops

# A step's failure, the log and the waits, shared with the other drives (tests/driving.py, read
# from the source tree, where nothing is written).
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), ".."))
from driving import Drive, Failure  # noqa: E402

STEP_TIMEOUT = 10  # seconds for any one thing to appear on the screen
# A text box's caret blinks (GTK's 1.2 s): a picture is taken again for this long until it is
# the one it is set against, so that both phases of the caret come by.
CARET_TIMEOUT = 3
program, reference, output = sys.argv[1:4]
os.makedirs(output, exist_ok=True)
# The date the program takes for today (its test hook), the screenshots' own.
TODAY = "2026-09-27"


runner = Drive("dark desktop", STEP_TIMEOUT, poll=0.05)
log, wait_for = runner.log, runner.wait_for


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, timeout=20).stdout


def shown():
    """The program's windows on the screen, as (title, X window id); a drop-down menu has no
    title."""
    found = []
    for win in run("xdotool", "search", "--onlyvisible", "--class", "vertilada").split():
        line = run("xprop", "-id", win, "_NET_WM_NAME")
        title = line.split("=", 1)[1].strip()[1:-1].replace('\\"', '"') if "=" in line else ""
        found.append((title, win))
    return found


def window(title):
    """The window of that title, once it is the only one on the screen."""
    return wait_for(f'window "{title}" alone',
                    lambda: len(s := shown()) == 1 and s[0][0] == title and s[0][1])


def keys(*names):
    """Types the keys. Without a window manager nobody gives a window the keyboard back when a
    message box closes: it is given here, as a window manager would."""
    windows = [win for title, win in shown() if title]
    if len(windows) == 1 and run("xdotool", "getwindowfocus").strip() != windows[0]:
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], timeout=10, check=False)
    subprocess.run(["xdotool", "key", "--delay", "40", *names], timeout=20, check=True)
    time.sleep(0.3)


def grab(win):
    with tempfile.NamedTemporaryFile(suffix=".png", dir=output, delete=False) as f:
        path = f.name
    subprocess.run(["import", "-window", win, path], check=True, timeout=20,
                   stderr=subprocess.DEVNULL)
    image = Image.open(path).convert("RGB")
    os.unlink(path)
    return image


def same(a, b):
    return a.size == b.size and ImageChops.difference(a, b).getbbox() is None


def photograph(desktop, name, win, against):
    """Takes the picture of win (an X window id, or "root") until it is the picture against, for
    a caret's blink at most; keeps it, and fails with both left in OUTPUT_DIR if it never is."""
    deadline = time.monotonic() + CARET_TIMEOUT
    while True:
        image = grab(win)
        if against is None or same(image, against):
            return image
        if time.monotonic() > deadline:
            stem = os.path.join(output, f"{desktop}-{name}")
            image.save(stem + ".png")
            against.save(stem + "-expected.png")
            share = "another size" if image.size != against.size else "{:.2%} of the pixels".format(
                sum(1 for p in ImageChops.difference(image, against).convert("L").getdata() if p)
                / (image.width * image.height))
            raise Failure(f"{desktop}: {name} differs ({share}); see {stem}.png and "
                          f"{stem}-expected.png")
        time.sleep(0.1)


def walk(desktop, env, light):
    """The walk on one desktop. Returns its pictures by name; light holds the light desktop's,
    which every one must equal (None on the light desktop itself)."""
    pictures = {}
    steps = []

    def shot(name, win="root", screenshot=None):
        against = light[name] if light is not None else None
        pictures[name] = photograph(desktop, name, win, against)
        steps.append(name)
        if screenshot:
            expected = Image.open(os.path.join(reference, screenshot + ".png")).convert("RGB")
            photograph(desktop, screenshot, win, expected)

    def first_menu(name):
        keys("F10")
        wait_for("menu", lambda: len(shown()) > 1)
        shot(name + " menu")
        keys("Return")  # "Вернуться в "Вертилада""
        return window("Вертилада")

    process = subprocess.Popen([program], env=env)
    try:
        main = window("Вертилада")
        shot("main", main, "form1-main")

        keys("Return")
        w = window("Счастливая 7")
        shot("lucky7", w, "form2-lucky7")
        first_menu("lucky7")

        keys("Tab", "Return")
        w = window("Калькулятор")
        shot("calculator", w, "form3-calculator")
        keys(*[k for number, second in (("7", "2"), ("1e3", "1"), ("123456", "654321"), ("1", "3"))
               for k in (*number, "Tab", *second, "Tab", "space", "Tab")])
        shot("calculator computed", w)
        first_menu("calculator")

        keys("Tab", "Return")
        w = window('Ресторан "Атлантида"')
        shot("restaurant", w, "form4-restaurant")
        # Tab goes along each row, a coffee and then a pastry: Check1 Text1 Check7 Text7 ...
        order = {1: "2", 2: "1", 6: "1", 8: "3", 10: "1"}
        keys(*[k for item in (1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 12)
               for k in (("space", "Tab", *order[item], "Tab") if item in order else ("Tab", "Tab"))],
             "space")
        shot("restaurant ordered", w)
        first_menu("restaurant")

        keys("Tab", "Return")
        w = window("Ваш календарь")
        shot("calendar", w, "form5-calendar")
        first_menu("calendar")

        keys("Tab", "Return")
        w = window("Тест")
        shot("test", w, "form6-test")
        # One stop for each question; Space chooses its first option, Down the next ones.
        keys(*[k for answer in (["space", "Down", "Down"], ["space", "Down", "Down"], ["space"],
                                ["space", "Down", "Down"], ["space"], ["space"])
               for k in (*answer, "Tab")])
        shot("test answered", w)
        keys("space")  # "Готово"
        wait_for("the verdict's message box", lambda: len(shown()) > 1)
        time.sleep(0.3)
        shot("test verdict")
        keys("Return")
        wait_for("the message box closed", lambda: len(shown()) == 1)
        first_menu("test")

        keys("Tab", "Return")  # "Выход"
        try:
            status = process.wait(STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f'{desktop}: the program still runs after "Выход"') from None
        if status != 0:
            raise Failure(f'{desktop}: the program ended with status {status} on "Выход"')
        log(f"{desktop}: {len(pictures)} pictures"
            + (" as on the light desktop" if light is not None else "")
            + ", and the six windows as their screenshots")
        return pictures
    except Failure as e:
        grab("root").save(os.path.join(output, "failure.png"))
        raise Failure(f"{e}, after {' '.join(steps[-1:]) or 'the start'}; the screen is in "
                      f"{output}/failure.png") from None
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    home = tempfile.mkdtemp()
    base = dict(os.environ, LANG="ru_RU.UTF-8", VERTILADA_TODAY=TODAY,
                QT_QPA_PLATFORMTHEME="gtk3", HOME=home, XDG_CONFIG_HOME=os.path.join(home, "light"))
    base.pop("QT_QPA_PLATFORM", None)
    base.pop("GTK_THEME", None)
    prefer_dark = os.path.join(home, "prefer-dark")
    os.makedirs(os.path.join(prefer_dark, "gtk-3.0"))
    with open(os.path.join(prefer_dark, "gtk-3.0", "settings.ini"), "w") as f:
        f.write("[Settings]\ngtk-application-prefer-dark-theme=1\n")
    try:
        light = walk("Adwaita", dict(base, GTK_THEME="Adwaita"), None)
        walk("Adwaita-dark", dict(base, GTK_THEME="Adwaita:dark"), light)
        walk("prefer-dark", dict(base, XDG_CONFIG_HOME=prefer_dark), light)
        return 0
    except Failure as e:
        log(f"FAILED: {e}")
        return 1
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
