#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The instruction guard of the test run: start-up and each window's first opening, counted.

Counts with valgrind's callgrind, on a private Xvfb display, the instructions
  - of the program's start-up and of the floor's (bench/floor), each from the start of the
    process to its first window on the screen, fully painted;
  - of each mini-program window's first opening, from the click on its button in the main window
    to the window on the screen, painted (bench/drive --open N).
Fails when the program's start-up takes more than 0.74 times the floor's instructions, or when a
first opening takes more than 3 % above its budget in bench/budgets.txt. The counts are those of
the main thread, where everything of the program runs: they move by less than 0.5 % from run to
run and do not depend on the machine's load, so the runs go side by side.

  bench/budgets.py --build build            check (scripts/test runs it through CTest)
  bench/budgets.py --build build --print    print the current counts as budget lines
  bench/budgets.py --build build --write    write them into bench/budgets.txt
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import Bench  # noqa: E402

# The program's start-up against the floor's, in instructions: 0.711 measured (bench/README.md),
# with 4 % of room.
STARTUP_LIMIT = 0.74
OPENING_MARGIN = 0.03  # a first opening may take this much above its budget
FORMS = range(2, 7)
BUDGETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "budgets.txt")
# The file's licence header, split so that licence tools do not take it for this script's own.
HEADER = ("# SPDX-" "FileCopyrightText: 2026 Вертилада contributors\n"
          "# SPDX-" "License-Identifier: GPL-3.0-or-later\n") + """\
# Instructions of each mini-program window's first opening, from the click on its button in the
# main window to the window painted on the screen, in the main thread, counted by callgrind on
# Xvfb in a build of type RelWithDebInfo (bench/budgets.py). scripts/test fails when an opening
# takes more than 3 % above its budget. A budget is raised only by a commit that says why;
# `bench/budgets.py --build build --write` writes the current counts here.
"""


def read_budgets(path):
    budgets = {}
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                name, value = line.split()
                budgets[name] = int(value)
    return budgets


def start_xvfb(work):
    """A private X display on a free number that Xvfb picks itself; returns (process, DISPLAY)."""
    read_end, write_end = os.pipe()
    log = open(os.path.join(work, "xvfb.log"), "w")
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[write_end], stdout=log, stderr=log)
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


def count(build, work, runs):
    """{name: instructions} of the start-up of program and floor and of each first opening, the
    fewest of `runs` runs of each opening. An opening's count moves by up to 0.8 % between runs
    (timers and events of the window system that come in while the window is being built)."""
    bench = Bench(build, 1, work)
    jobs = [("startup", bench.program, 0), ("startup-floor", bench.floor, 0)]
    for form in FORMS:
        # The driver marks its first dump after the first opening.
        jobs += [(f"Form{form}", bench.drive + ["--open", str(form)], 1)] * runs
    workers = max(1, len(os.sched_getaffinity(0)))
    with ThreadPoolExecutor(max_workers=workers) as pool:
        futures = [(name, pool.submit(bench.callgrind, command, dumps, main_thread=True))
                   for name, command, dumps in jobs]
        counts = {}
        for name, future in futures:
            counts[name] = min(counts.get(name, future.result()[0]), future.result()[0])
        return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--budgets", default=BUDGETS)
    parser.add_argument("--runs", type=int, default=2, help="runs of each opening (2)")
    action = parser.add_mutually_exclusive_group()
    action.add_argument("--print", action="store_true", help="print the counts as budget lines")
    action.add_argument("--write", action="store_true", help="write the counts as the budgets")
    args = parser.parse_args()

    for tool in ("valgrind", "Xvfb"):
        if not shutil.which(tool):
            print(f"budgets.py: FAILED: {tool} is missing (scripts/deps installs it)")
            return 1
    with tempfile.TemporaryDirectory(prefix="vertilada-budgets.") as work:
        xvfb, display = start_xvfb(work)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        home = os.path.join(work, "home")
        os.mkdir(home)
        # The same surroundings on every machine: only what the process does is counted.
        for name in [n for n in os.environ if n.startswith("QT_")]:
            del os.environ[name]
        os.environ.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
                          HOME=home, LC_ALL="C.UTF-8")
        try:
            counts = count(os.path.abspath(args.build), work, args.runs)
        finally:
            xvfb.terminate()
            xvfb.wait()

    lines = "".join(f"Form{form} {counts[f'Form{form}']}\n" for form in FORMS)
    if args.print or args.write:
        if args.write:
            with open(args.budgets, "w") as f:
                f.write(HEADER + lines)
            print(f"budgets.py: wrote {args.budgets}")
        print(lines, end="")
        return 0

    budgets = read_budgets(args.budgets)
    failures = []
    ratio = counts["startup"] / counts["startup-floor"]
    verdict = "ok" if ratio <= STARTUP_LIMIT else "TOO MANY"
    print(f"start-up: {counts['startup'] / 1e6:.2f} M instructions, the floor's "
          f"{counts['startup-floor'] / 1e6:.2f} M: {ratio:.3f} of the floor "
          f"(limit {STARTUP_LIMIT:.2f}) {verdict}")
    if ratio > STARTUP_LIMIT:
        failures.append(f"start-up takes {ratio:.3f} of the floor's instructions, more than "
                        f"{STARTUP_LIMIT:.2f}")
    for form in FORMS:
        name = f"Form{form}"
        have, budget = counts[name], budgets.get(name)
        if budget is None:
            failures.append(f"{name} has no budget in {args.budgets}")
            continue
        share = have / budget
        verdict = "ok" if share <= 1 + OPENING_MARGIN else "TOO MANY"
        print(f"{name} first opening: {have / 1e6:.2f} M instructions, budget "
              f"{budget / 1e6:.2f} M: {share:.3f} of it (limit {1 + OPENING_MARGIN:.2f}) "
              f"{verdict}")
        if share > 1 + OPENING_MARGIN:
            failures.append(f"{name}'s first opening takes {(share - 1) * 100:.1f} % more "
                            f"instructions than its budget, more than "
                            f"{OPENING_MARGIN * 100:.0f} %")
    if failures:
        print()
        for failure in failures:
            print(f"budgets.py: FAILED: {failure}")
        print("Find what made it slower: callgrind_annotate on a callgrind run of the program, or "
              "of bench/drive --open N for a window. Where an opening's extra work is wanted, "
              "raise its budget in bench/budgets.txt in a commit that says why; the current "
              "counts as budget lines:")
        print(lines, end="")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
