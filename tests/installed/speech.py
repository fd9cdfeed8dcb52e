#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the installed Вертилада under the Orca screen reader and checks that every press which
# computes a result gets it spoken, with the focus left where it is: the three digits of a draw and
# the prize of a win, the calculator's sum, the restaurant's bill, the calendar's count; and that
# under the arrows the menu bar speaks the highlighted menu item, not the focused button.
#
# Usage: speech.py PROGRAM SCREENSHOT WORK   (inside a D-Bus session, with DISPLAY set; WORK is a
# private folder for Orca's settings)
import datetime
import os
import pty
import re
import signal
import subprocess
import sys
import threading
import time
import tty

import pyatspi

import drive  # the real-display drive: the program, its windows and controls, the keyboard
from drive import Failure, act, keys, one, press, type_into, wait_for

work = sys.argv[3]
QUIET = 0.4  # seconds without a new utterance after which Orca counts as silent
# A line of Orca's debug output that it speaks: SPEECH OUTPUT: 'text' and the voice, if any.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*\}| voice=.*)?$")


# Orca's own launcher refuses to start while any process of the user is named "orca", and names
# itself so: a second run beside this one, or the user's own screen reader, would stop it. Each
# Orca here has a session and buses of its own, so the launcher runs with that check left out and
# under its interpreter's name.
ORCA_LAUNCHER = """
import importlib.machinery, importlib.util, sys
loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher_import = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(launcher_import)
loader.exec_module(launcher)
launcher.setProcessName = lambda name: False
launcher.otherOrcas = lambda: []
sys.argv[0] = "/usr/bin/orca"
sys.exit(launcher.main())
"""


def log(text):
    print(f"screen reader: {text}", flush=True)


class Orca:
    """Orca as a user runs it, with settings of its own. What it speaks is read from its debug
    output, which goes to a pseudo-terminal so that each line arrives as it is written."""

    def __init__(self):
        self.spoken = []  # every utterance so far, in order
        self.lock = threading.Lock()
        master, slave = pty.openpty()
        tty.setraw(slave)
        # Orca in English: its own words (roles) are not what the test reads. Speech Dispatcher is
        # not spawned: the speech is read before it would be sent there, and no daemon outlives
        # the run.
        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", SPEECHD_CMD="/bin/false")
        self.process = subprocess.Popen(
            ["/usr/bin/python3", "-c", ORCA_LAUNCHER, "--user-prefs", os.path.join(work, "orca"),
             "--debug-file", os.ttyname(slave)],
            env=env, stdin=subprocess.DEVNULL, stdout=open(os.path.join(work, "orca.err"), "w"),
            stderr=subprocess.STDOUT, start_new_session=True)
        # The terminal stays open on this side too: until Orca opens it, reading would fail.
        self.terminal = slave
        threading.Thread(target=self._read, args=(master,), daemon=True).start()
        try:
            wait_for("Orca's start", lambda: self.said_since(0, "Screen reader on"), timeout=30)
        except Failure:
            with open(os.path.join(work, "orca.err")) as err:
                raise Failure(f"Orca did not start: {err.read()[-2000:]}") from None

    def _read(self, fd):
        pending = b""
        while True:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                return
            if not chunk:
                return
            *lines, pending = (pending + chunk).split(b"\n")
            for line in lines:
                m = SPEECH.search(line.decode("utf-8", "replace"))
                if m:
                    with self.lock:
                        self.spoken.append(m.group(1))

    def mark(self):
        """Where the next press starts, once Orca has fallen silent."""
        self.silent()
        with self.lock:
            return len(self.spoken)

    def silent(self, timeout=drive.STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        count, since = len(self.spoken), time.monotonic()
        while time.monotonic() - since < QUIET:
            if time.monotonic() > deadline:
                raise Failure(f"Orca did not fall silent within {timeout} s")
            time.sleep(0.05)
            if len(self.spoken) != count:
                count, since = len(self.spoken), time.monotonic()

    def said(self, mark):
        with self.lock:
            return self.spoken[mark:]

    def said_since(self, mark, text):
        return any(text in utterance for utterance in self.said(mark))

    def expect(self, mark, press, text):
        """Fails naming the press unless Orca says text after mark."""
        try:
            wait_for(f'"{text}"', lambda: self.said_since(mark, text))
        except Failure:
            heard = " | ".join(self.said(mark)) or "nothing"
            raise Failure(f'after {press} Orca did not say "{text}"; it said: {heard}') from None

    def stop(self):
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()


def draw_until_won(orca, p, w):
    """Presses "Старт" until a draw has a 7 (one in four draws or so); each draw's digits are
    spoken, a win with its prize, and a loss's box is closed as a user would."""
    cells = [one(w, pyatspi.ROLE_LABEL, description=d)
             for d in ("Первая цифра", "Вторая цифра", "Третья цифра")]
    for attempt in range(1, 61):
        mark = orca.mark()
        keys("space")
        # Orca speaks the notification once the cells hold the new draw.
        orca.expect(mark, f'"Старт" (draw {attempt})', "notification")
        digits = [c.name for c in cells]
        what = f'"Старт" (draw {attempt}: {" ".join(digits)})'
        orca.expect(mark, what, " ".join(digits))
        if "7" in digits:
            orca.expect(mark, what, "Приз: розовые тюльпаны")
            return digits
        box = p.alert("Результат игры")
        orca.expect(mark, what, "Вы проиграли")
        press(box, "OK")
        wait_for("message box closed", lambda: not drive.showing(box))
    raise Failure("60 draws without a 7")


def run(orca):
    p = drive.Program()
    log(f"started {drive.program} under Orca")
    w = drive.main_window(p)
    mark = orca.mark()
    keys("Return")
    w = p.window("Счастливая 7")
    orca.expect(mark, 'Enter on "Счастливая 7"', "Старт")
    digits = draw_until_won(orca, p, w)
    log(f"each draw's digits spoken; {' '.join(digits)} won, and the prize was spoken")

    # F10 opens the first menu; Right the program menu, whose first item is the calculator.
    mark = orca.mark()
    keys("F10")
    orca.expect(mark, "F10", 'Вернуться в "Вертилада"')
    mark = orca.mark()
    keys("Right")
    orca.expect(mark, 'Right from "Файл"', "Калькулятор")
    if orca.said_since(mark, "push button"):
        raise Failure(f'after Right from "Файл" Orca spoke a button: {" | ".join(orca.said(mark))}')
    mark = orca.mark()
    keys("Return")
    w = p.window("Калькулятор")
    log('the arrows in the menu bar spoke "Калькулятор", the highlighted item')
    # The window opens on the first number, which is read with its row.
    orca.expect(mark, 'Enter on "Калькулятор"', "Сложение: первое число")

    # Typed on the keyboard: Tab goes along the row.
    mark = orca.mark()
    keys("7", "Tab", "2", "Tab")
    orca.expect(mark, "Tab", "Сложить")
    mark = orca.mark()
    keys("space")
    orca.expect(mark, '"Сложить" on 7 and 2', "Результат сложения: 9")
    log('7 + 2: "Результат сложения: 9" spoken')
    press(w, "Меню")

    w = drive.main_window(p)
    press(w, 'Ресторан "Атлантида"')
    w = p.window('Ресторан "Атлантида"')
    for item in ("Экспрессо", "Буше"):
        act(one(w, pyatspi.ROLE_CHECK_BOX, item), "Toggle", "Press")
        type_into(one(w, pyatspi.ROLE_TEXT, "Количество", description=item), "1")
    mark = orca.mark()
    press(w, "Заказ сделан!")
    orca.expect(mark, '"Заказ сделан!" on one Экспрессо and one Буше', "Вы сделали заказ на 53 руб!")
    log("the bill of 53 руб spoken")
    drive.choose(w, "Меню программ", "Ваш календарь")

    w = p.window("Ваш календарь")
    type_into(one(w, pyatspi.ROLE_TEXT, "Дата рождения"), "1.1.2000")
    days = str((drive.TODAY - datetime.date(2000, 1, 1)).days)
    # From the birth date, Tab goes to the count and on to "М" and "Д", read with their units.
    mark = orca.mark()
    keys("Tab", "Tab", "Tab")
    orca.expect(mark, 'Tab to "Д"', "дней")
    mark = orca.mark()
    keys("space")
    orca.expect(mark, '"Д" on 1.1.2000', f"Количество прожитых дней: {days}")
    log(f"{days} days lived since 1.1.2000 spoken")

    drive.end_on_exit(p, w)


def main():
    orca = None

    def steps():
        nonlocal orca
        orca = Orca()
        run(orca)
        log("every result was spoken")

    try:
        return drive.main(steps, report=log)
    finally:
        if orca:
            orca.stop()


if __name__ == "__main__":
    sys.exit(main())
