# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the scripts of bench/ share: a private X display, the processes they start and end by
their PIDs, the runner of the program's and the floor's processes side by side, and the table of
the program's windows that bench/drive writes (bench/windowtable.h).

measure.py, latency.py and budgets.py import this module and nothing of one another but
measure.py's use of latency.py.
"""
import json
import os
import select
import signal
import subprocess
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

FIRST_PAINT_SYMBOL = "QBackingStore::flush*"


def end(proc):
    """Ends a process that was started here, by its PID, and reaps it."""
    if proc.poll() is None:
        os.kill(proc.pid, signal.SIGTERM)
        try:
            proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            os.kill(proc.pid, signal.SIGKILL)
            proc.wait()


def read_line(fd, timeout):
    """One line from a pipe, or None after timeout seconds."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            return None
        chunk = os.read(fd, 256)
        if not chunk:
            return None
        data += chunk
    return data.decode()


def start_xvfb(work, prefix=()):
    """A private X display on a free number that Xvfb picks itself, its command behind prefix
    (as taskset's); returns (process, DISPLAY)."""
    read_end, write_end = os.pipe()
    log = open(os.path.join(work, "xvfb.log"), "w")
    proc = subprocess.Popen([*prefix, "Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write_end], stdout=log, stderr=log)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        proc.kill()
        proc.wait()
        raise RuntimeError("Xvfb did not open a display: "
                           + open(os.path.join(work, "xvfb.log")).read())
    return proc, ":" + number.decode().strip()


class WindowTable:
    """The program's windows as `bench/drive --windows` writes them: rows of number, title,
    width, height and colour, and for the mini-program windows openButton (on the main window)
    and menuButton (their "Меню"). The floor reads the same file (`floor --windows FILE`)."""

    def __init__(self, path):
        self.path = path
        with open(path, encoding="utf-8") as f:
            self.rows = {row["number"]: row for row in json.load(f)["windows"]}
        # The mini-program windows' numbers, in the main window's order.
        self.forms = [number for number, row in self.rows.items() if "openButton" in row]

    def __getitem__(self, number):
        return self.rows[number]

    def after(self, form):
        """The mini-program window after form, the first after the last."""
        return self.forms[(self.forms.index(form) + 1) % len(self.forms)]


class Runner:
    """The program's and the floor's processes, run, timed and counted alike."""

    def __init__(self, build, runs, work):
        self.build = os.path.abspath(build)
        self.runs = runs
        self.work = work
        self.program = [os.path.join(self.build, "vertilada")]
        self.floor = [os.path.join(self.build, "bench", "floor", "floor")]
        self.drive = [os.path.join(self.build, "bench", "drive")]
        self.probe = os.path.join(self.build, "bench", "libfirstpaint.so")
        self._windows = None

    def windows(self, env=None):
        """The table of windows, written once by bench/drive on the display of env (or of this
        process) into the work folder."""
        if self._windows is None:
            fd, path = tempfile.mkstemp(prefix="windows.", suffix=".json", dir=self.work)
            with os.fdopen(fd, "w") as out:
                subprocess.run(self.drive + ["--windows"], env=env, stdout=out,
                               stderr=subprocess.DEVNULL, check=True, timeout=60)
            self._windows = WindowTable(path)
        return self._windows

    def floor_of_windows(self, env=None):
        """The floor's command with the table of windows, for its empty windows."""
        return self.floor + ["--windows", self.windows(env).path]

    def layout_table(self, form):
        """Writes the layout table of window form, with the main window's, as the program builds
        them now, for `floor --open N --layout FILE` (bench/layout.h); returns its path."""
        path = os.path.join(self.work, f"layout{form}.txt")
        with open(path, "w") as out:
            subprocess.run(self.drive + ["--layout", str(form)], stdout=out,
                           stderr=subprocess.DEVNULL, check=True, timeout=60)
        return path

    # --- one process each -------------------------------------------------------------

    def startup(self, command):
        """Nanoseconds from the start of the process to its first painted window on the screen,
        and its peak resident memory then (KiB), through the first-paint probe."""
        read_end, write_end = os.pipe()
        env = dict(os.environ, LD_PRELOAD=self.probe, FIRSTPAINT_FD=str(write_end))
        start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        proc = subprocess.Popen(command, env=env, pass_fds=[write_end],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            line = read_line(read_end, 30)
        finally:
            end(proc)
            os.close(read_end)
        if line is None:
            raise RuntimeError(f"{command[0]}: no window painted within 30 s")
        painted, kib = (int(x) for x in line.split())
        return painted - start, kib

    def driven(self, command, keys, timeout=60):
        """Runs a window driver until it has printed every key; returns {key: value}."""
        proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        values = {}
        try:
            while len(values) < len(keys):
                line = read_line(proc.stdout.fileno(), timeout)
                if line is None:
                    raise RuntimeError(f"{' '.join(command)}: no figures within {timeout} s")
                for row in line.splitlines():
                    key, value = row.split()
                    values[key] = int(value)
        finally:
            end(proc)
        return values

    def callgrind(self, command, dumps, timeout=300, main_thread=False):
        """Instructions counted by callgrind: from the process start to its first painted
        window (dumps=0: callgrind dumps after the first flush), or in each of `dumps` stretches
        that the driver marks itself. With main_thread, those of the main thread only: the
        thread that reads the window system's events runs as often as the events come, which
        moves the count of all threads by up to 2 % from run to run."""
        out = tempfile.mkdtemp(dir=self.work)
        args = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}/cg.%p"]
        if dumps == 0:
            args.append(f"--dump-after={FIRST_PAINT_SYMBOL}")
        if main_thread:
            args.append("--separate-threads=yes")
        proc = subprocess.Popen(args + command, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        thread = "-01" if main_thread else ""
        wanted = [f"{out}/cg.{proc.pid}.{i}{thread}" for i in range(1, max(dumps, 1) + 1)]
        counts = []
        try:
            deadline = time.monotonic() + timeout
            for path in wanted:
                while (total := self.total(path)) is None:
                    if time.monotonic() > deadline or proc.poll() is not None:
                        raise RuntimeError(f"{' '.join(command)}: no callgrind dump {path}")
                    time.sleep(0.05)
                counts.append(total)
        finally:
            end(proc)
        return counts

    @staticmethod
    def total(path):
        try:
            with open(path) as f:
                for line in f:
                    if line.startswith("totals:"):
                        return int(line.split()[1])
        except FileNotFoundError:
            pass
        return None

    # --- side by side -------------------------------------------------------------------

    def pairs(self, measure, a, b):
        """Runs measure(a) and measure(b) in turn, runs times, the first of each pair
        alternating; returns ([a results], [b results])."""
        ra, rb = [], []
        for run in range(self.runs):
            if run % 2 == 0:
                ra.append(measure(a))
                rb.append(measure(b))
            else:
                rb.append(measure(b))
                ra.append(measure(a))
        return ra, rb

    def parallel_pairs(self, measure, a, b):
        """Instruction counts do not depend on the machine's load: run them all at once."""
        with ThreadPoolExecutor(max_workers=max(2, min(16, os.cpu_count() or 2))) as pool:
            fa = [pool.submit(measure, a) for _ in range(self.runs)]
            fb = [pool.submit(measure, b) for _ in range(self.runs)]
            return [f.result() for f in fa], [f.result() for f in fb]
