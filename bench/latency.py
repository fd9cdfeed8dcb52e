#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Latencies: from a click's release to the last damage of the window that answers.

On a private Xvfb display, each interaction of a user with the program, in fresh processes of
the program run under `taskset -c 0,1` (the X server too), timed by bench/latency (XTEST presses,
DAMAGE on the root window); the floor's analogs where they exist (bench/floor --clicks N: an
empty window of the same size, from the table of windows that bench/drive --windows writes;
--box: a message box with a short Russian text, with and without an icon), each process of the
floor in turn with the program's. Prints the median and the 90th percentile of each.

  bench/latency.py --build build [--runs 15] [--cores 0,1]

scripts/bench runs it as `scripts/bench --only latency`.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from runner import Runner, end, start_xvfb  # noqa: E402

ESCAPE = "ff1b"
PROGRAMS_MENU = 1  # "Меню программ", the second menu of each mini-program window
FLOOR_TITLE = "Вертилада"  # the floor's own window; its empty windows are "Пустое окно"

# The interaction that answers in place in each window, by its number: (name, steps), a step
# ("type", control, text), ("tap", control) untimed or ("click", control) timed. A window without
# a row here is opened, left and returned to all the same.
ANSWER_IN_PLACE = {
    2: ("a spin (a win in place, or the lost draw's box)", [("click", "Command3")]),
    3: ("a calculation", [("type", "Text1", "7"), ("type", "Text2", "2"), ("click", "Command3")]),
    4: ("an order", [("tap", "Check1"), ("type", "Text1", "2"), ("click", "Command1")]),
    5: ("a calendar date", [("type", "Text1", "15.03.1990"), ("click", "Command4")]),
    6: ("a question of the test", [("click", "Option3")]),
}
# The calculator's division by zero: its window, what is typed, and the button that divides.
DIVISION_BY_ZERO = (3, [("Text10", "1"), ("Text11", "0")], "Command6")


def percentile(values, fraction):
    ordered = sorted(values)
    index = min(len(ordered) - 1, max(0, int(round(fraction * (len(ordered) - 1)))))
    return ordered[index]


class Targets:
    """Where each control and menu of the program's windows is (bench/drive --targets)."""

    def __init__(self, build, env):
        out = subprocess.run([os.path.join(build, "bench", "drive"), "--targets"], env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True,
                             timeout=60).stdout.decode()
        self.title, self.target, self.menu, self.items = {}, {}, {}, {}
        for line in out.splitlines():
            f = line.split()
            if f[0] == "title":
                self.title[int(f[1])] = urllib.parse.unquote(f[2])
            elif f[0] == "target":
                self.target[(int(f[1]), f[2])] = (int(f[3]), int(f[4]))
            elif f[0] == "menu":
                self.menu[(int(f[1]), int(f[2]))] = (int(f[3]), int(f[4]))
            elif f[0] == "item":
                self.items.setdefault((int(f[1]), int(f[2])), []).append(
                    urllib.parse.unquote(f[4]))

    def item_for(self, form, other):
        """The index of the item of form's programs menu that goes to window other."""
        return self.items[(form, PROGRAMS_MENU)].index(self.title[other])


class Session:
    """One fresh process and the probe that drives it."""

    def __init__(self, build, command, cores, env, work):
        pin = ["taskset", "-c", cores] if cores else []
        self.log = tempfile.NamedTemporaryFile("w+", dir=work, suffix=".log")
        self.process = subprocess.Popen(pin + command, env=env, stdout=self.log,
                                        stderr=self.log)
        self.probe = subprocess.Popen([os.path.join(build, "bench", "latency")], env=env,
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=self.log, text=True, encoding="utf-8")

    def ask(self, line):
        self.probe.stdin.write(line + "\n")
        self.probe.stdin.flush()
        reply = self.probe.stdout.readline().split()
        if not reply or reply[0] in ("none", "unknown"):
            self.log.flush()
            self.log.seek(0)
            raise RuntimeError(f"latency probe: no answer to {line!r}; the processes wrote: "
                               + self.log.read()[-2000:])
        return reply

    def window(self, title):
        return [int(x) for x in self.ask(f"window {title}")[1:]]

    def close(self):
        try:
            self.probe.stdin.close()
        except BrokenPipeError:
            pass
        end(self.probe)
        end(self.process)
        self.log.close()


class ProgramRun:
    def __init__(self, session, targets):
        self.s, self.t = session, targets

    def at(self, form, name):
        x, y = self.s.window(self.t.title[form])[:2]
        dx, dy = self.t.target[(form, name)]
        return x + dx, y + dy

    def click(self, form, name, timed=True):
        x, y = self.at(form, name)
        reply = self.s.ask(f"{'click' if timed else 'tap'} {x} {y}")
        return int(reply[1]) if timed else None

    def type(self, form, name, text):
        self.click(form, name, timed=False)
        self.s.ask(f"type {text}")

    def jump(self, form, other):
        """From window form to window other through the programs menu; timed on the item."""
        x, y = self.s.window(self.t.title[form])[:2]
        dx, dy = self.t.menu[(form, PROGRAMS_MENU)]
        self.s.ask(f"tap {x + dx} {y + dy}")
        px, py, pw, ph = [int(v) for v in self.s.ask("popup")[1:]]
        items = self.t.items[(form, PROGRAMS_MENU)]
        index = self.t.item_for(form, other)
        # The items are rows of one height inside the menu's frame of a pixel or two.
        row = (ph - 4) / len(items)
        return int(self.s.ask(f"click {px + pw // 2} {int(py + 2 + row * (index + 0.5))}")[1])

    def answer(self, form):
        name, steps = ANSWER_IN_PLACE[form]
        value = None
        for step in steps:
            if step[0] == "type":
                self.type(form, step[1], step[2])
            elif step[0] == "tap":
                self.click(form, step[1], timed=False)
            else:
                value = self.click(form, step[1])
        # A box that the answer opened goes with Escape; without one, Escape does nothing.
        self.s.ask(f"key {ESCAPE}")
        return name, value


def program_window_run(bench, form, results):
    """Window form: its first opening, the return to the main window, the return to it, its
    answer in place, a jump through the menu to the next window opened for the first time and
    the jump back."""
    windows = bench.windows
    other = windows.after(form)
    s = Session(bench.build, bench.program, bench.cores, bench.env, bench.work)
    try:
        run = ProgramRun(s, bench.targets)
        s.window(windows[1]["title"])
        add = results.setdefault
        opener = windows[form]["openButton"]
        add(f"Form{form} first opening", []).append(run.click(1, opener))
        add(f"Form{form} → the main window (Меню)", []).append(
            run.click(form, windows[form]["menuButton"]))
        add(f"Form{form} return", []).append(run.click(1, opener))
        if form in ANSWER_IN_PLACE:
            name, value = run.answer(form)
            add(f"Form{form} answer in place: {name}", []).append(value)
        add(f"Form{form} → Form{other} through the menu, first opening", []).append(
            run.jump(form, other))
        add(f"Form{other} → Form{form} through the menu, a return", []).append(
            run.jump(other, form))
    finally:
        s.close()


def program_box_run(bench, results):
    """The calculator's division by zero, twice: the process's first message box and a later."""
    form, typed, divide = DIVISION_BY_ZERO
    s = Session(bench.build, bench.program, bench.cores, bench.env, bench.work)
    try:
        run = ProgramRun(s, bench.targets)
        s.window(bench.windows[1]["title"])
        run.click(1, bench.windows[form]["openButton"], timed=False)
        for box, text in typed:
            run.type(form, box, text)
        for which in ("the first message box of the process", "a later message box"):
            results.setdefault(f"Form{form} division by zero: {which}", []).append(
                run.click(form, divide))
            s.ask(f"key {ESCAPE}")
    finally:
        s.close()


def floor_window_run(bench, form, results):
    """The floor's analog of window form: its empty window's first opening, the way back to the
    floor's window and the return."""
    s = Session(bench.build, bench.floor + ["--clicks", str(form)], bench.cores, bench.env,
                bench.work)
    try:
        add = results.setdefault
        for title, what in ((FLOOR_TITLE, "first opening"), ("Пустое окно", "→ the floor window"),
                            (FLOOR_TITLE, "return")):
            x, y, w, h = s.window(title)
            add(f"floor: empty window {form} {what}", []).append(
                int(s.ask(f"click {x + w // 2} {y + h // 2}")[1]))
    finally:
        s.close()


def floor_box_run(bench, icon, results):
    """The floor's message box, with the error icon or without one, twice."""
    s = Session(bench.build, bench.floor + ["--box", icon], bench.cores, bench.env, bench.work)
    try:
        kind = "with an icon" if icon == "icon" else "without an icon"
        for which in ("the first message box of the process", "a later message box"):
            x, y, w, h = s.window(FLOOR_TITLE)
            results.setdefault(f"floor: a message box {kind}, {which}", []).append(
                int(s.ask(f"click {x + w // 2} {y + h // 2}")[1]))
            s.ask(f"key {ESCAPE}")
    finally:
        s.close()


def retried(run):
    """Runs run() again, once, when a process did not answer (a window that never came); the
    figures of the failed run that were taken before it failed stay."""
    try:
        run()
    except RuntimeError as error:
        print(f"latency.py: {error}; once more", file=sys.stderr, flush=True)
        run()


class LatencyBench:
    def __init__(self, build, runs, cores, work):
        self.runner = Runner(build, runs, work)
        self.build = self.runner.build
        self.runs = runs
        self.cores = cores
        self.program = self.runner.program
        self.work = work

    def run(self):
        """{interaction: [nanoseconds, one a process]}; the floor's under names "floor: ...".
        Each of the program's processes has its floor's analog beside it, the floor's first in
        every other run, so that whatever the machine does meanwhile hits both alike."""
        pin = ["taskset", "-c", self.cores] if self.cores else []
        xvfb, display = start_xvfb(self.work, pin)
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, 0o700, exist_ok=True)
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        self.env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
                        LC_ALL="C.UTF-8")
        results = {}
        try:
            self.windows = self.runner.windows(self.env)
            self.floor = self.runner.floor_of_windows(self.env)
            self.targets = Targets(self.build, self.env)
            for run in range(self.runs):
                for program, floor in self.turns(results):
                    for side in (program, floor) if run % 2 == 0 else (floor, program):
                        for one in side:
                            retried(one)
        finally:
            xvfb.terminate()
            xvfb.wait()
        return results

    def turns(self, results):
        """The processes of one run: ([the program's], [its floor's analogs]) in turns."""
        turns = [([lambda f=form: program_window_run(self, f, results)],
                  [lambda f=form: floor_window_run(self, f, results)])
                 for form in self.windows.forms]
        turns.append(([lambda: program_box_run(self, results)],
                      [lambda i=icon: floor_box_run(self, i, results)
                       for icon in ("icon", "plain")]))
        return turns


def report(results, runs, cores, limit_ms=8.3):
    print(f"Latency from the release to the last damage, {runs} fresh processes each, "
          f"under taskset -c {cores}; load average at the end: "
          + " ".join(f"{x:.1f}" for x in os.getloadavg()) + f" on {os.cpu_count()} processors.")
    print(f"{'interaction':<84} {'median':>8} {'p90':>8}")
    ok = True
    # The program's rows first, then the floor's, each in the order they were first taken.
    for name, values in sorted(results.items(), key=lambda row: row[0].startswith("floor")):
        values = [v for v in values if v is not None]
        if not values:
            continue
        median, p90 = statistics.median(values) / 1e6, percentile(values, 0.9) / 1e6
        verdict = ""
        if not name.startswith("floor"):
            verdict = "met" if p90 <= limit_ms else "NOT MET"
            ok = ok and p90 <= limit_ms
        print(f"{name:<84} {median:6.2f} ms {p90:6.2f} ms  {verdict}")
    return ok


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--cores", default="0,1", help="taskset's list for program and X server")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="vertilada-latency.") as work:
        results = LatencyBench(args.build, args.runs, args.cores, work).run()
    return 0 if report(results, args.runs, args.cores) else 1


if __name__ == "__main__":
    sys.exit(main())
