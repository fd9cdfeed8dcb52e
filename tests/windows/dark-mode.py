#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine in Windows' dark mode looks as in the light one: the same walk
# with the keyboard, first with the prefix as it is (light), then with the user's apps set dark
# (AppsUseLightTheme 0, which dark-mode.sh writes between the two) and the program started with
# -platform windows:darkmode=2, the dark palette that later Qt versions take by default. Every
# window, each window's first menu dropped down, the calculator's four rows, an order, and the
# test's verdict box: the screen in dark mode must be the light one's, pixel for pixel.
#
# Usage: dark-mode.py light|dark PROGRAM.exe OUTPUT_DIR   (DISPLAY set, no window manager;
# VERTILADA_WINE_RUN names tests/windows/wine-run; the light run leaves its pictures in
# OUTPUT_DIR/light, which the dark run is set against)
import os
import subprocess
import sys
import time

from PIL import Image, ImageChops

# A step's failure, the log and the waits, shared with the other drives (tests/driving.py, read
# from the source tree, where nothing is written).
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), ".."))
from driving import Drive, Failure  # noqa: E402

STEP_TIMEOUT = 20  # seconds for any one thing to appear: Wine starts slower than Linux programs
# A text box's caret blinks: a picture is taken again for this long until it is the light one,
# so that both phases of the caret come by.
CARET_TIMEOUT = 4
mode, program, output = sys.argv[1:4]
wine_run = os.environ["VERTILADA_WINE_RUN"]
light_dir = os.path.join(output, "light")
os.makedirs(os.path.join(output, mode), exist_ok=True)


runner = Drive("windows dark mode", STEP_TIMEOUT, poll=0.1)
log, wait_for = runner.log, runner.wait_for
windows_named, gone = runner.windows_named, runner.gone


def window(title):
    return runner.window(title)[0]


def keys(win, *names):
    runner.keys(win, *names, settle=0.4)


def grab(path):
    subprocess.run(["import", "-window", "root", path], check=True, timeout=20,
                   stderr=subprocess.DEVNULL)
    return Image.open(path).convert("RGB")


def same(a, b):
    return a.size == b.size and ImageChops.difference(a, b).getbbox() is None


def photograph(name):
    """The screen as name.png once it has settled: in the light run once it stops changing, in
    the dark run once it is the light run's picture, or a failure after a caret's blink."""
    path = os.path.join(output, mode, name + ".png")
    if mode == "light":
        image = grab(path)
        for _ in range(20):
            time.sleep(0.3)
            again = grab(path)
            if same(again, image):
                return
            image = again
        return
    light = Image.open(os.path.join(light_dir, name + ".png")).convert("RGB")
    deadline = time.monotonic() + CARET_TIMEOUT
    while not same(grab(path), light):
        if time.monotonic() > deadline:
            image = Image.open(path).convert("RGB")
            box = ImageChops.difference(image, light).getbbox()
            raise Failure(f"{name}: the screen in dark mode differs from the light one in {box}; "
                          f"see {path} and {os.path.join(light_dir, name + '.png')}")
        time.sleep(0.2)


def first_menu(win, title, name):
    """Drops the first menu down (F10), photographs it, and goes back to the main window by its
    first item, "Вернуться в "Вертилада""."""
    keys(win, "F10")
    time.sleep(0.5)
    photograph(name + "-menu")
    keys(win, "Return")
    gone(title)
    return window("Вертилада")


def walk(process):
    main = window("Вертилада")
    photograph("main")

    keys(main, "Return")
    w = window("Счастливая 7")
    photograph("lucky7")
    main = first_menu(w, "Счастливая 7", "lucky7")

    keys(main, "Tab", "Return")
    w = window("Калькулятор")
    photograph("calculator")
    for number, second in (("7", "2"), ("1e3", "1"), ("123456", "654321"), ("1", "3")):
        keys(w, *number, "Tab", *second, "Tab", "space", "Tab")
    photograph("calculator-computed")
    main = first_menu(w, "Калькулятор", "calculator")

    keys(main, "Tab", "Return")
    w = window('Ресторан "Атлантида"')
    photograph("restaurant")
    # Tab goes along each row, a coffee and then a pastry: Check1 Text1 Check7 Text7 ...
    order = {1: "2", 2: "1", 6: "1", 8: "3", 10: "1"}
    keys(w, *[k for item in (1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 12)
              for k in (("space", "Tab", *order[item], "Tab") if item in order else ("Tab", "Tab"))],
         "space")
    photograph("restaurant-ordered")
    main = first_menu(w, 'Ресторан "Атлантида"', "restaurant")

    keys(main, "Tab", "Return")
    w = window("Ваш календарь")
    photograph("calendar")
    main = first_menu(w, "Ваш календарь", "calendar")

    keys(main, "Tab", "Return")
    w = window("Тест")
    photograph("test")
    # One stop for each question; Space chooses its first option, Down the next ones.
    keys(w, *[k for answer in (["space", "Down", "Down"], ["space", "Down", "Down"], ["space"],
                               ["space", "Down", "Down"], ["space"], ["space"])
              for k in (*answer, "Tab")])
    photograph("test-answered")
    keys(w, "space")  # "Готово"
    box = wait_for("the verdict's message box", lambda: [x for x in windows_named("Тест") if x != w])[0]
    time.sleep(0.5)
    photograph("test-verdict")
    keys(box, "Return")
    wait_for("the message box closed", lambda: windows_named("Тест") == [w])
    main = first_menu(w, "Тест", "test")

    keys(main, "Tab", "Return")  # "Выход"
    try:
        status = process.wait(STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f'the program still runs {STEP_TIMEOUT} s after "Выход"') from None
    if status != 0:
        raise Failure(f'the program ended with status {status} on "Выход"')


def main():
    arguments = ["-platform", "windows:darkmode=2"] if mode == "dark" else []
    process = subprocess.Popen([wine_run, program, *arguments],
                               env=dict(os.environ, VERTILADA_TODAY="2026-09-27"))
    try:
        walk(process)
        log(f"{mode}: every window, menu and message box"
            + (" as in the light mode, pixel for pixel" if mode == "dark" else " photographed"))
        return 0
    except Failure as e:
        log(f"FAILED: {mode}: {e}")
        subprocess.run(["import", "-window", "root", os.path.join(output, "failure.png")],
                       check=False, timeout=20)
        log(f"the screen is in {output}/failure.png")
        return 1
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


if __name__ == "__main__":
    sys.exit(main())
