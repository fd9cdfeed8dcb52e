#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the Windows program under Wine on a private X display with the keyboard, as a user
# without a mouse would: every window opened from the main window's buttons and left again by its
# menu "Файл", a game, the calculator's four operations, an order, the quiz's six answers and its
# message box answered, and the end on "Выход" with status 0. Each window is photographed as Wine
# shows it and set against the Linux screenshot of the same state in docs/screenshots/: the same
# size, and within a share of differing pixels that the fonts' differences need (Wine draws the
# bold captions in regular Liberation Sans).
#
# Usage: drive.py PROGRAM.exe REFERENCE_DIR OUTPUT_DIR   (DISPLAY set; VERTILADA_WINE_RUN names
# tests/windows/wine-run)
import os
import subprocess
import sys
import time

from PIL import Image

# A step's failure, the log, the waits and the run that reports a failure, shared with the drive
# of the installed program (tests/driving.py, read from the source tree, where nothing is written).
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), ".."))
from driving import Drive, Failure  # noqa: E402

STEP_TIMEOUT = 20  # seconds for any one thing to appear: Wine starts slower than Linux programs
# The share of a window's pixels that may differ from the Linux screenshot (each colour channel
# within 25 %): the bold captions drawn regular and Wine's font smoothing.
TOLERANCE = 0.05
program, reference, output = sys.argv[1:4]
wine_run = os.environ["VERTILADA_WINE_RUN"]
os.makedirs(output, exist_ok=True)
runner = Drive("windows drive", STEP_TIMEOUT, poll=0.1)
log, wait_for = runner.log, runner.wait_for
windows_named, gone, keys = runner.windows_named, runner.gone, runner.keys


def window(title):
    """The program's window of that title, once it is shown and no other window of that title."""
    found = runner.window(title)
    answers_ui_automation(title, len(found))
    return found[0]


# UI Automation, which Windows' screen readers read the windows through: the windows of a title,
# each time their number changes, answer as Qt's provider, as many windows (control type 50032)
# of that name as are shown. Only each window's own element is read (uia-window.cpp).
uia_window = os.environ["VERTILADA_UIA_WINDOW"]
uia_read = set()


def answers_ui_automation(title, count):
    if (title, count) in uia_read:
        return
    # A window that the X display shows may reach Windows' list of windows a moment later.
    for _ in range(20):
        result = subprocess.run([wine_run, uia_window, title], capture_output=True, timeout=30)
        lines = result.stdout.decode("utf-8", "replace").replace("\r", "").splitlines()
        if result.returncode == 0 and len(lines) == count:
            break
        time.sleep(0.25)
    if result.returncode != 0 or len(lines) != count:
        raise Failure(f'UI Automation reads {len(lines)} windows "{title}", not {count} '
                      f'(status {result.returncode}): '
                      + result.stderr.decode("utf-8", "replace").strip())
    for line in lines:
        if line.split("\t") != ["50032", "Qt", title]:
            raise Failure(f'UI Automation reads a window "{title}" as {line!r}, not as a '
                          "window of Qt's provider of that name")
    uia_read.add((title, count))
    log(f'"{title}": {count} of Qt\'s windows of that name, as UI Automation reads them')


def grab(win, name):
    path = os.path.join(output, name + ".png")
    subprocess.run(["import", "-window", win, path], check=True, timeout=20,
                   stderr=subprocess.DEVNULL)
    return path


def load(path):
    return list(Image.open(path).convert("RGB").getdata()), Image.open(path).size


def differs(a, b):
    """Whether two colours differ by more than a quarter in one channel."""
    return max(abs(x - y) for x, y in zip(a, b)) > 64


def photograph(win, name, not_like=None):
    """Photographs window win as name.png once it has stopped changing, and sets it against
    the Linux screenshot of that name. Where not_like names the Linux screenshot of the window
    before what the user did, what it changed there must have changed here too."""
    path = grab(win, name)
    for _ in range(20):
        time.sleep(0.25)
        again = grab(win, name)
        if load(again) == load(path):
            break
        path = again
    ours, size = load(path)
    theirs, linux_size = load(os.path.join(reference, name + ".png"))
    if size != linux_size:
        raise Failure(f"{name}: Wine shows the window at {size}, Linux at {linux_size}")
    share = sum(differs(a, b) for a, b in zip(ours, theirs)) / len(ours)
    if share > TOLERANCE:
        raise Failure(f"{name}: {share:.1%} of the pixels differ from the Linux screenshot")
    detail = ""
    if not_like:
        # In blocks of 6 × 6 pixels, as grey: the letters of both fonts fill a block alike, where
        # they hardly meet pixel for pixel. Of the blocks that the user's change darkens or
        # lightens on Linux, nearly all must be nearer to the Linux picture after than before.
        def blocks(p):
            image = Image.open(p).convert("L")
            return list(image.resize((image.width // 6, image.height // 6), Image.BOX).getdata())
        after = blocks(os.path.join(reference, name + ".png"))
        before = blocks(os.path.join(reference, not_like + ".png"))
        here = blocks(path)
        changed = [i for i in range(len(after)) if abs(after[i] - before[i]) > 24]
        nearer = sum(abs(here[i] - after[i]) < abs(here[i] - before[i]) for i in changed)
        if nearer < 0.9 * len(changed):
            raise Failure(f"{name}: only {nearer} of the {len(changed)} blocks that the change "
                          f"turns on Linux are turned here")
        detail = f"; {nearer} of the {len(changed)} blocks changed as on Linux"
    log(f"{name}: {share:.2%} of the pixels differ from the Linux screenshot{detail}")


def back_to_main(win, title):
    """Leaves the window by its menu "Файл", first item "Вернуться в "Вертилада"" (F10)."""
    keys(win, "F10")
    keys(win, "Return")
    gone(title)
    return window("Вертилада")


def open_next(main, title, shot):
    """Opens the window of the main window's next button, and photographs it."""
    keys(main, "Tab", "Return")
    w = window(title)
    photograph(w, shot)
    return w


def run(process):
    main = window("Вертилада")
    log(f"started {program}")
    photograph(main, "form1-main")

    # The window opens with "Счастливая 7" focused: Enter presses it; the window opens on
    # "Старт", which Space presses.
    keys(main, "Return")
    w = window("Счастливая 7")
    photograph(w, "form2-lucky7")
    keys(w, "space")
    try:
        box = window("Результат игры")
        keys(box, "Return")
        gone("Результат игры")
        log("a game lost, and its message box answered with Enter")
    except Failure:
        log("a game won")
    main = back_to_main(w, "Счастливая 7")

    # Each window from the main window's next button: the main window keeps its focus on the
    # button that opened the last one.
    w = open_next(main, "Калькулятор", "form3-calculator")
    for number, second in (("7", "2"), ("1e3", "1"), ("123456", "654321"), ("1", "3")):
        keys(w, *number, "Tab", *second, "Tab", "space", "Tab")
    photograph(w, "form3-calculator-computed", not_like="form3-calculator")
    log("7 + 2, 1e3 - 1, 123456 * 654321 and 1 / 3 as on Linux")
    main = back_to_main(w, "Калькулятор")

    w = open_next(main, 'Ресторан "Атлантида"', "form4-restaurant")
    # Tab goes along each row, a coffee and then a pastry: Check1 Text1 Check7 Text7 Check2 ...
    order = {1: "2", 2: "1", 6: "1", 8: "3", 10: "1"}
    for item in (1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 12):
        if item in order:
            keys(w, "space", "Tab", *order[item], "Tab")
        elif item == 12:
            keys(w, "Tab", "4", "Tab")
        else:
            keys(w, "Tab", "Tab")
    keys(w, "space")
    photograph(w, "form4-restaurant-order", not_like="form4-restaurant")
    log("an order of five dishes as on Linux")
    main = back_to_main(w, 'Ресторан "Атлантида"')

    # Today's date in place of the Linux screenshot's: only the date's few letters differ.
    w = open_next(main, "Ваш календарь", "form5-calendar")
    main = back_to_main(w, "Ваш календарь")

    w = open_next(main, "Тест", "form6-test")
    # One stop for each question; Space chooses its first option, Down the next ones.
    for answer in (["space", "Down", "Down"], ["space", "Down", "Down"], ["space"],
                   ["space", "Down", "Down"], ["space"], ["space"]):
        keys(w, *answer, "Tab")
    photograph(w, "form6-test-answers", not_like="form6-test")
    keys(w, "space")  # "Готово"
    box = window("Тест")
    if box == w:
        box = wait_for("message box", lambda: [x for x in windows_named("Тест") if x != w])[0]
    answers_ui_automation("Тест", 2)
    keys(box, "Return")
    wait_for("message box closed", lambda: windows_named("Тест") == [w])
    log("six answers, and the verdict's message box answered with Enter")
    main = back_to_main(w, "Тест")

    keys(main, "Tab", "Return")  # "Выход"
    try:
        status = process.wait(STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f'the program still runs {STEP_TIMEOUT} s after "Выход"') from None
    if status != 0:
        raise Failure(f'the program ended with status {status} on "Выход"')
    log('"Выход" ended the program with status 0')


def save_screen():
    """Saves the X display's screen as OUTPUT_DIR/failure.png, where ImageMagick is at hand."""
    try:
        subprocess.run(["import", "-window", "root", os.path.join(output, "failure.png")],
                       check=False, timeout=20)
        log(f"the screen is in {output}/failure.png")
    except (OSError, subprocess.TimeoutExpired):
        pass


def main():
    process = subprocess.Popen([wine_run, program])
    runner.started.append(process)
    return runner.run(lambda: run(process), save_screen)


if __name__ == "__main__":
    sys.exit(main())
