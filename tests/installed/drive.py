#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the installed Вертилада on a real X display as a user would, through the screen-reader
# interface (AT-SPI) and the keyboard: every window through the program's own buttons and menus,
# one computation in each mini-program, and the end on "Выход".
#
# Usage: drive.py PROGRAM SCREENSHOT   (inside a D-Bus session, with DISPLAY set; SCREENSHOT is
# where the screen is saved when a step fails)
import datetime
import os
import subprocess
import sys

import pyatspi

# A step's failure, the log, the waits and the run that reports a failure, shared with the drive
# under Wine (tests/driving.py, read from the source tree, where nothing is written).
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), ".."))
from driving import Drive, Failure  # noqa: E402

STEP_TIMEOUT = 10  # seconds for any one thing to appear on the screen
program, screenshot = sys.argv[1], sys.argv[2]
# The date the program takes for today (its test hook VERTILADA_TODAY), so that no run depends on
# the day it runs on, nor fails at midnight.
TODAY = datetime.date(2024, 2, 29)
runner = Drive("real display", STEP_TIMEOUT, poll=0.05)
# wait_for(what, probe, timeout=STEP_TIMEOUT); started: the program's processes, ended whatever
# happens.
log, wait_for, started = runner.log, runner.wait_for, runner.started


def states(acc):
    return set(acc.getState().getStates())


def showing(acc):
    return pyatspi.STATE_SHOWING in states(acc)


def descendants(root, role, name=None, description=None):
    """The descendants of root with that role (and name, description), in the interface's order."""
    return pyatspi.utils.findAllDescendants(
        root,
        lambda a: a is not None
        and a.getRole() == role
        and (name is None or a.name == name)
        and (description is None or a.description == description),
    )


class Program:
    def __init__(self):
        env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   VERTILADA_TODAY=TODAY.isoformat())
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([program], env=env)
        started.append(self.process)
        self.app = wait_for("program on the accessibility bus", self._find_app)

    def _find_app(self):
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.get_process_id() == self.process.pid:
                return a
        return None

    def shown_windows(self):
        return [w for w in self.app
                if w is not None and w.getRole() == pyatspi.ROLE_FRAME and showing(w)]

    def window(self, title):
        """The window of that title, once it is the only one of the program shown."""
        def probe():
            shown = self.shown_windows()
            return shown[0] if len(shown) == 1 and shown[0].name == title else None
        try:
            return wait_for(f'window "{title}" shown alone', probe)
        except Failure as f:
            seen = ", ".join(f'"{w.name}"' for w in self.shown_windows())
            raise Failure(f"{f}; shown: {seen or 'none'}") from None

    def alert(self, title):
        def probe():
            for w in self.app:
                if w is not None and w.getRole() == pyatspi.ROLE_ALERT and w.name == title \
                        and showing(w):
                    return w
            return None
        return wait_for(f'message box "{title}"', probe)


def one(root, role, name=None, description=None, index=0):
    """The control of that role and name or description (the index-th of them), once it is there."""
    kind = str(role).removeprefix("ROLE_").lower().replace("_", " ")  # ROLE_PUSH_BUTTON: push button
    what = " ".join(filter(None, [kind, f'"{name}"' if name else None,
                                  f'described as "{description}"' if description else None]))
    found = wait_for(what, lambda: descendants(root, role, name, description))
    if index >= len(found):
        raise Failure(f"only {len(found)} {what}, wanted number {index + 1}")
    return found[index]


def act(acc, *names):
    """Runs the first of the named actions that the control offers ("Press", "Toggle"...)."""
    action = acc.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for name in names:
        if name in offered:
            action.doAction(offered.index(name))
            return
    raise Failure(f'"{acc.name}" offers {offered}, none of {list(names)}')


def press(window, caption):
    act(one(window, pyatspi.ROLE_PUSH_BUTTON, caption), "Press")


def menu(window, caption):
    """The drop-down of the menu bar's menu of that caption."""
    title = one(window, pyatspi.ROLE_MENU_ITEM, caption)
    return wait_for(f'drop-down of menu "{caption}"',
                    lambda: next((c for c in title if c is not None
                                  and c.getRole() == pyatspi.ROLE_POPUP_MENU), None))


def choose(window, menu_caption, item_caption):
    act(one(menu(window, menu_caption), pyatspi.ROLE_MENU_ITEM, item_caption), "Press", "Click")


def expect_text(what, acc, expected):
    wait_for(f'{what} reading "{expected}"', lambda: acc.name == expected
             or (acc.getRole() == pyatspi.ROLE_TEXT and text_of(acc) == expected))


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def type_into(acc, text):
    acc.queryEditableText().setTextContents(text)
    wait_for(f'"{text}" typed into "{acc.name}"', lambda: text_of(acc) == text)


def xdotool(*args):
    try:
        return subprocess.run(["xdotool", *args], capture_output=True, text=True,
                              timeout=STEP_TIMEOUT).stdout.split()
    except subprocess.TimeoutExpired:
        raise Failure(f"xdotool {' '.join(args)} took longer than {STEP_TIMEOUT} s") from None


def give_keyboard(what):
    """With no window manager on the display, nobody gives the keyboard back to the window when a
    message box closes: then the program's window gets it, for typing what."""
    ours = xdotool("search", "--onlyvisible", "--class", "vertilada")
    if not ours:
        raise Failure(f"no window of the program to type {what} into")
    if not set(xdotool("getwindowfocus")) & set(ours):
        xdotool("windowfocus", "--sync", ours[0])


def keys(*names):
    """Types the keys on the keyboard, into the program's window."""
    give_keyboard(" ".join(names))
    xdotool("key", "--delay", "30", *names)


def focused(window):
    return pyatspi.utils.findDescendant(
        window, lambda a: a is not None and pyatspi.STATE_FOCUSED in states(a))


def main_window(p):
    w = p.window("Вертилада")
    for caption in ["Счастливая 7", "Калькулятор", 'Ресторан "Атлантида"', "Ваш календарь", "Тест",
                    "Выход"]:
        one(w, pyatspi.ROLE_PUSH_BUTTON, caption)
    one(w, pyatspi.ROLE_LABEL, "Автор проекта")
    one(w, pyatspi.ROLE_LABEL, "Тивалена")
    return w


def run():
    p = Program()
    log(f"started {program}")
    w = main_window(p)
    # The window opens with its first button focused; Enter presses it.
    wait_for('focus on "Счастливая 7"',
             lambda: (f := focused(w)) is not None and f.name == "Счастливая 7")
    keys("Return")

    w = p.window("Счастливая 7")
    log('"Счастливая 7" opened with Enter')
    press(w, "Старт")
    cells = [one(w, pyatspi.ROLE_LABEL, description=d)
             for d in ("Первая цифра", "Вторая цифра", "Третья цифра")]
    digits = wait_for("three digits", lambda: all(len(c.name) == 1 and c.name.isdigit()
                                                     for c in cells) and [c.name for c in cells])
    if "7" in digits:
        wait_for("prize picture", lambda: any(showing(i) for i in descendants(w, pyatspi.ROLE_IMAGE)))
        log(f"drew {' '.join(digits)}: won, the prize picture is shown")
    else:
        box = p.alert("Результат игры")
        if box.description != "Вы проиграли":
            raise Failure(f'the loss reads "{box.description}"')
        press(box, "OK")
        wait_for("message box closed", lambda: not showing(box))
        log(f"drew {' '.join(digits)}: lost, and the message box said so")

    # F10 opens the first menu; Right the program menu, whose first item is the calculator.
    keys("F10")
    wait_for('menu "Файл" open', lambda: showing(menu(w, "Файл")))
    keys("Right")
    wait_for('menu "Меню программ" open', lambda: showing(menu(w, "Меню программ")))
    keys("Return")

    w = p.window("Калькулятор")
    log('"Калькулятор" opened from the menu with F10')
    # Typed on the keyboard: the window opens on the first number, Tab goes along the row.
    keys("7", "Tab", "2", "Tab", "space")
    expect_text("sum", one(w, pyatspi.ROLE_LABEL, description="Результат сложения"), "9")
    type_into(one(w, pyatspi.ROLE_TEXT, "Деление: первое число"), "1")
    type_into(one(w, pyatspi.ROLE_TEXT, "Деление: второе число"), "4")
    press(w, "Разделить")
    expect_text("quotient", one(w, pyatspi.ROLE_LABEL, description="Результат деления"), "0,25")
    log("7 + 2 = 9 typed on the keyboard, 1 / 4 = 0,25")
    press(w, "Меню")

    w = main_window(p)
    press(w, 'Ресторан "Атлантида"')
    w = p.window('Ресторан "Атлантида"')
    for item in ("Экспрессо", "Буше"):
        act(one(w, pyatspi.ROLE_CHECK_BOX, item), "Toggle", "Press")
        type_into(one(w, pyatspi.ROLE_TEXT, "Количество", description=item), "1")
    press(w, "Заказ сделан!")
    bill = "Вы сделали заказ на 53 руб! Спасибо за покупку, приходите ещё!!!"
    expect_text("bill", one(w, pyatspi.ROLE_LABEL, description="Сумма заказа"), bill)
    log("one Экспрессо and one Буше: 53 руб")
    choose(w, "Файл", 'Вернуться в "Вертилада"')

    w = main_window(p)
    press(w, "Ваш календарь")
    w = p.window("Ваш календарь")
    expect_text("day of the month", one(w, pyatspi.ROLE_LABEL, description="День"), str(TODAY.day))
    expect_text("year", one(w, pyatspi.ROLE_LABEL, description="Год"), str(TODAY.year))
    type_into(one(w, pyatspi.ROLE_TEXT, "Дата рождения"), "1.1.2000")
    press(w, "Д")
    days = str((TODAY - datetime.date(2000, 1, 1)).days)
    expect_text("count", one(w, pyatspi.ROLE_TEXT, "Количество прожитых"), days)
    one(w, pyatspi.ROLE_LABEL, "дней")
    log(f"{days} days lived since 1.1.2000")
    choose(w, "Меню программ", "Тест")

    w = p.window("Тест")
    for answer in ("шёпот", "фенОмен", "песчаный", "утконос, ехидна", "7 позвонков", "3 камер"):
        act(one(w, pyatspi.ROLE_RADIO_BUTTON, answer), "Press", "Toggle", "Check")
    press(w, "Готово")
    box = p.alert("Тест")
    if box.description != "Поздравляю! Вам присвоено звание профессора!":
        raise Failure(f'the verdict reads "{box.description}"')
    press(box, "OK")
    ready = one(w, pyatspi.ROLE_PUSH_BUTTON, "Готово")
    wait_for('"Готово" disabled', lambda: pyatspi.STATE_ENABLED not in states(ready))
    log("six right answers: the verdict is a professorship")
    press(w, "Меню")

    w = main_window(p)
    end_on_exit(p, w)
    left = xdotool("search", "--onlyvisible", "--class", "vertilada")
    if left:
        raise Failure(f"{len(left)} window(s) left on the screen after the end")
    log('"Выход" ended the program with status 0 and no window left')


def end_on_exit(p, w):
    """Presses "Выход" on window w and waits for the program to end with status 0."""
    press(w, "Выход")
    try:
        status = p.process.wait(STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f'the program still runs {STEP_TIMEOUT} s after "Выход"') from None
    if status != 0:
        raise Failure(f'the program ended with status {status} on "Выход"')


def save_screen():
    """Saves the X display's screen as the failure picture, where ImageMagick is at hand."""
    try:
        subprocess.run(["import", "-window", "root", screenshot], check=False, timeout=10)
        log(f"the screen is in {screenshot}")
    except (OSError, subprocess.TimeoutExpired):
        pass


def main(steps=None, on_failure=None, report=None):
    """Runs steps (this drive's run() by default). A failure is reported through report (this
    drive's log by default) with its step, then on_failure (the X screen saved by default) runs;
    every process started is ended either way. Returns the exit status."""
    return runner.run(steps or run, on_failure or save_screen, report)


if __name__ == "__main__":
    sys.exit(main())
