#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Latencies: from a click's release to the last damage of the window that answers.

On a private Xvfb display, each interaction of a user with the program, in fresh processes of
the program run under `taskset -c 0,1` (the X server too), timed by bench/latency (XTEST presses,
DAMAGE on the root window); the floor's analogs where they exist (bench/floor --clicks N: an
empty window of the same size; --box: a message box with a short Russian text, with and without
an icon). Prints the median and the 90th percentile of each.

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
from budgets import start_xvfb  # noqa: E402
from measure import end  # noqa: E402

ESCAPE = "ff1b"
# The main window's button that opens each mini-program window, and that window's "Меню".
OPEN_BUTTON = {2: "Command2", 3: "Command3", 4: "Command4", 5: "Command5", 6: "Command6"}
MENU_BUTTON = {2: "Command1", 3: "Command1", 4: "Command3", 5: "Command1", 6: "Command2"}
PROGRAMS_MENU = 1  # "Меню программ", the second menu of each mini-program window


def answer_in_place(form):
    """(name, steps) of the interaction that answers in place in window form; a step is
    ("type", control, text) or ("click", control)."""
    return {
        2: ("a spin (a win in place, or the lost draw's box)", [("click", "Command3")]),
        3: ("a calculation", [("type", "Text1", "7"), ("type", "Text2", "2"),
                              ("click", "Command3")]),
        4: ("an order", [("tap", "Check1"), ("type", "Text1", "2"), ("click", "Command1")]),
        5: ("a calendar date", [("type", "Text1", "15.03.1990"), ("click", "Command4")]),
        6: ("a question of the test", [("click", "Option3")]),
    }[form]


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
        name, steps = answer_in_place(form)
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
    other = 2 + (form - 1) % 5
    s = Session(bench.build, bench.program, bench.cores, bench.env, bench.work)
    try:
        run = ProgramRun(s, bench.targets)
        s.window(bench.targets.title[1])
        add = results.setdefault
        add(f"Form{form} first opening", []).append(run.click(1, OPEN_BUTTON[form]))
        add(f"Form{form} → the main window (Меню)", []).append(
            run.click(form, MENU_BUTTON[form]))
        add(f"Form{form} return", []).append(run.click(1, OPEN_BUTTON[form]))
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
    s = Session(bench.build, bench.program, bench.cores, bench.env, bench.work)
    try:
        run = ProgramRun(s, bench.targets)
        s.window(bench.targets.title[1])
        run.click(1, OPEN_BUTTON[3], timed=False)
        run.type(3, "Text10", "1")
        run.type(3, "Text11", "0")
        for which in ("the first message box of the process", "a later message box"):
            results.setdefault(f"Form3 division by zero: {which}", []).append(
                run.click(3, "Command6"))
            s.ask(f"key {ESCAPE}")
    finally:
        s.close()


def floor_runs(bench, results):
    for form in range(2, 7):
        for _ in range(bench.runs):
            s = Session(bench.build, bench.floor + ["--clicks", str(form)], bench.cores,
                        bench.env, bench.work)
            try:
                x, y, w, h = s.window("Вертилада")
                add = results.setdefault
                add(f"floor: empty window {form} first opening", []).append(
                    int(s.ask(f"click {x + w // 2} {y + h // 2}")[1]))
                x, y, w, h = s.window("Пустое окно")
                add(f"floor: empty window {form} → the floor window", []).append(
                    int(s.ask(f"click {x + w // 2} {y + h // 2}")[1]))
                x, y, w, h = s.window("Вертилада")
                add(f"floor: empty window {form} return", []).append(
                    int(s.ask(f"click {x + w // 2} {y + h // 2}")[1]))
            finally:
                s.close()
    for icon in ("icon", "plain"):
        for _ in range(bench.runs):
            s = Session(bench.build, bench.floor + ["--box", icon], bench.cores, bench.env,
                        bench.work)
            try:
                for which in ("the first message box of the process", "a later message box"):
                    x, y, w, h = s.window("Вертилада")
                    kind = "with an icon" if icon == "icon" else "without an icon"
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
        self.build = os.path.abspath(build)
        self.runs = runs
        self.cores = cores
        self.program = [os.path.join(self.build, "vertilada")]
        self.floor = [os.path.join(self.build, "bench", "floor", "floor")]
        self.work = work

    def run(self):
        """{interaction: [nanoseconds, one a process]}; the floor's under names "floor: ..."."""
        pin = ["taskset", "-c", self.cores] if self.cores else []
        xvfb, display = start_xvfb(self.work, pin)
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, 0o700, exist_ok=True)
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        self.env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
                        LC_ALL="C.UTF-8")
        results = {}
        try:
            self.targets = Targets(self.build, self.env)
            for _ in range(self.runs):
                for form in range(2, 7):
                    retried(lambda: program_window_run(self, form, results))
                retried(lambda: program_box_run(self, results))
            retried(lambda: floor_runs(self, results))
        finally:
            xvfb.terminate()
            xvfb.wait()
        return results


def report(results, runs, cores, limit_ms=8.3):
    print(f"Latency from the release to the last damage, {runs} fresh processes each, "
          f"under taskset -c {cores}; load average at the end: "
          + " ".join(f"{x:.1f}" for x in os.getloadavg()) + f" on {os.cpu_count()} processors.")
    print(f"{'interaction':<84} {'median':>8} {'p90':>8}")
    ok = True
    for name, values in results.items():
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
