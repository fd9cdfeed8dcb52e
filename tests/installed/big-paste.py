#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# A paste of 10 MB with Ctrl+V into every text box of every window of the installed Вертилада,
# from a clipboard that another program (xclip) owns: each box keeps the first 32,767 characters,
# each window's buttons answer what the program reads from those, the process's peak memory stays
# under 150 MB, and with the caret left in a full box it stays idle (under 5 % of a core over
# 10 s).
#
# Usage: big-paste.py PROGRAM SCREENSHOT   (run as drive.py is, by real-display.sh; it uses
# drive.py's helpers, which read the same two arguments)
import datetime
import os
import shutil
import subprocess
import tempfile
import time

import pyatspi

import drive
from drive import Failure, act, descendants, log, one, press, states, text_of, wait_for, xdotool

BOUND = 32767  # the most a text box holds
SIZE = 10 * 1000 * 1000  # what is pasted: 10 MB
PEAK_LIMIT = 150 * 1000 * 1000  # bytes of VmHWM
IDLE_SECONDS = 10
IDLE_LIMIT = 0.05  # of one core
PASTE_TIMEOUT = 20  # seconds for one paste to arrive
PRICES = [27, 23, 33, 25, 28, 30, 15, 26, 23, 35, 22, 20]  # the restaurant's, items 1 to 12
BORN = datetime.date(1990, 3, 15)
# The sanitizer build is slower and bigger by its nature: there only the answers count.
SANITIZED = os.environ.get("VERTILADA_SANITIZED") == "1"

NUMBER = "0." + "3" * (SIZE - 2)
DATE = BORN.strftime("%d.%m.%Y") + " " * (SIZE - 10)


def general_number_text(value):
    """The program's text of a number, for the plain values of this test."""
    text = f"{value:.15g}"
    if "e" in text:
        raise ValueError(f"{value} is shown in exponent form")
    return text.replace(".", ",")  # under Russian regional settings


def round_half_even_int16(value):
    rounded = round(value)  # Python rounds halves to the even neighbour, as the program does
    if not -32768 <= rounded <= 32767:
        raise ValueError(f"{value} does not fit")
    return rounded


class Clipboard:
    """The clipboard, owned by xclip in the foreground, as another program holds a copied text."""

    def __init__(self, folder):
        self.folder = folder
        self.process = None

    def hold(self, text):
        self.release()
        path = os.path.join(self.folder, "clipboard")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        self.process = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard", "-in", path],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        drive.started.append(self.process)
        wait_for("xclip holding the clipboard", lambda: b"UTF8_STRING" in subprocess.run(
            ["xclip", "-out", "-selection", "clipboard", "-target", "TARGETS"],
            capture_output=True, timeout=drive.STEP_TIMEOUT).stdout)

    def release(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


def focus_window():
    """The keyboard to the program's window: with no window manager nobody else gives it."""
    ours = xdotool("search", "--onlyvisible", "--class", "vertilada")
    if not ours:
        raise Failure("no window of the program on the screen")
    if not set(xdotool("getwindowfocus")) & set(ours):
        xdotool("windowfocus", "--sync", ours[0])


def focus(box):
    box.queryComponent().grabFocus()
    wait_for("the keyboard focus in a text box", lambda: pyatspi.STATE_FOCUSED in states(box))


def paste_into(box, text):
    """Ctrl+V in the box, which held nothing: it holds what fits of the text."""
    focus(box)
    focus_window()
    xdotool("key", "ctrl+v")
    wait_for(f"{BOUND} characters pasted", lambda: box.queryText().characterCount == BOUND,
             PASTE_TIMEOUT)
    if text_of(box) != text[:BOUND]:
        raise Failure("a box holds other than the pasted text's first characters")


def text_boxes(window, count):
    boxes = descendants(window, pyatspi.ROLE_TEXT)
    if len(boxes) != count:
        raise Failure(f'"{window.name}" shows {len(boxes)} text boxes, not {count}')
    return boxes


def status_of(pid):
    with open(f"/proc/{pid}/status") as f:
        return dict(line.split(":", 1) for line in f)


def peak_memory(pid):
    """VmHWM, the most memory the process has held at any time, in bytes."""
    return int(status_of(pid)["VmHWM"].split()[0]) * 1024


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")  # utime + stime


def calculator(p, clipboard):
    w = p.window("Калькулятор")
    clipboard.hold(NUMBER)
    started = time.monotonic()
    for box in text_boxes(w, 8):
        paste_into(box, NUMBER)
    log(f"10 MB pasted into the 8 boxes of the calculator in {time.monotonic() - started:.1f} s")
    for caption in ("Сложить", "Вычесть", "Умножить", "Разделить"):
        press(w, caption)
    q = float(NUMBER[:BOUND])
    expected = [general_number_text(v) for v in (q + q, q - q, q * q, q / q)]
    wait_for(f"the results {expected}",
             lambda: [label.name for label in descendants(w, pyatspi.ROLE_LABEL)] == expected)
    log(f"the four rows read 0,333… from every box: {', '.join(expected)}")
    press(w, "Меню")


def restaurant(p, clipboard):
    w = p.window('Ресторан "Атлантида"')
    for check in descendants(w, pyatspi.ROLE_CHECK_BOX):
        act(check, "Toggle", "Press")
    started = time.monotonic()
    for box in text_boxes(w, 12):
        paste_into(box, NUMBER)
    log(f"10 MB pasted into the 12 quantities in {time.monotonic() - started:.1f} s")
    press(w, "Заказ сделан!")
    q = float(NUMBER[:BOUND])
    total = 0
    for price in PRICES:
        total = round_half_even_int16(total + q * price)
    bill = f"Вы сделали заказ на {total} руб! Спасибо за покупку, приходите ещё!!!"
    one(w, pyatspi.ROLE_LABEL, bill)
    log(f"every item ticked, each a third: {total} руб")
    press(w, "Меню")


def calendar(p, clipboard):
    w = p.window("Ваш календарь")
    clipboard.hold(DATE)
    boxes = text_boxes(w, 2)
    for box in boxes:
        paste_into(box, DATE)
    log("10 MB pasted into both boxes of the calendar: a date and blanks")
    today = drive.TODAY
    days = (today - BORN).days
    counts = {"М": ("месяцев", (today.year * 12 + today.month) - (BORN.year * 12 + BORN.month)),
              "Д": ("дней", days), "С": ("секунд", days * 86400)}
    for caption, (unit, count) in counts.items():
        press(w, caption)
        one(w, pyatspi.ROLE_LABEL, unit)
        wait_for(f"the count {count}",
                 lambda: sorted(text_of(b) for b in boxes) == sorted([str(count), DATE[:BOUND]]))
    log(f"since {BORN:%d.%m.%Y}: " + ", ".join(f"{c} {u}" for u, c in counts.values()))
    return w, next(b for b in boxes if text_of(b) == DATE[:BOUND])


def run():
    if not shutil.which("xclip"):
        raise Failure("xclip is missing (scripts/deps desktop installs it)")
    folder = tempfile.mkdtemp(dir=os.environ.get("XDG_RUNTIME_DIR"))
    clipboard = Clipboard(folder)
    p = drive.Program()
    log(f"started {drive.program}")
    pid = p.process.pid
    w = drive.main_window(p)
    at_start = peak_memory(pid)

    press(w, "Калькулятор")
    calculator(p, clipboard)
    press(drive.main_window(p), 'Ресторан "Атлантида"')
    restaurant(p, clipboard)
    press(drive.main_window(p), "Ваш календарь")
    w, full = calendar(p, clipboard)
    clipboard.release()

    peak = peak_memory(pid)
    log(f"VmHWM {at_start / 1e6:.1f} MB at the start, {peak / 1e6:.1f} MB after 22 pastes of "
        f"10 MB (limit {PEAK_LIMIT / 1e6:.0f} MB)")
    if peak >= PEAK_LIMIT and not SANITIZED:
        raise Failure(f"VmHWM {peak / 1e6:.1f} MB, not under {PEAK_LIMIT / 1e6:.0f} MB")

    if not SANITIZED:
        focus(full)
        focus_window()
        wait_for("the calendar active", lambda: pyatspi.STATE_ACTIVE in states(w))
        time.sleep(0.5)  # the box is drawn anew with its caret
        before = cpu_seconds(pid)
        time.sleep(IDLE_SECONDS)
        share = (cpu_seconds(pid) - before) / IDLE_SECONDS
        log(f"with the caret in a full box: {share * 100:.1f} % of a core over {IDLE_SECONDS} s "
            f"(limit {IDLE_LIMIT * 100:.0f} %)")
        if share >= IDLE_LIMIT:
            raise Failure(f"{share * 100:.1f} % of a core with the caret in a full box")

    drive.end_on_exit(p, w)
    log('"Выход" ended the program with status 0')


if __name__ == "__main__":
    raise SystemExit(drive.main(run))
