#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The instruction guard of the test run: start-up and each window's first opening, counted.

Counts with valgrind's callgrind, on a private Xvfb display, the instructions
  - of the program's start-up and of the floor's (bench/floor), each from the start of the
    process to its first window on the screen, fully painted;
  - of each mini-program window's first opening, from the click on its button in the main window
    to the window on the screen, painted (bench/drive --open N), and of the same opening in the
    floor (bench/floor --open N --layout FILE): the same window's widgets, and the main window's,
    built by plain Qt code from the layout table that `bench/drive --layout N` writes of the
    program's windows in the same run, without the program's handlers and style.
Fails when the program's start-up takes more than 0.74 times the floor's instructions, or when a
first opening's ratio to its floor's is more than 3 % above the ratio in bench/budgets.txt. Both
sides of every ratio run on the same machine, C library and toolkit, so a dearer allocator or
processor moves both: only what the program itself does moves a ratio. The counts are those of
the main thread, where everything of the program runs: they move by less than 0.5 % from run to
run and do not depend on the machine's load, so the runs go side by side.

  bench/budgets.py --build build            check (scripts/test runs it through CTest)
  bench/budgets.py --build build --print    print the current ratios as budget lines
  bench/budgets.py --build build --write    write them into bench/budgets.txt
  bench/budgets.py --build build --preload build/bench/libdearalloc.so
                                            check with every allocation dearer on both sides
"""
import argparse
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from runner import Runner, start_xvfb  # noqa: E402

# The program's start-up against the floor's, in instructions: 0.711 measured (bench/README.md),
# with 4 % of room.
STARTUP_LIMIT = 0.74
OPENING_MARGIN = 0.03  # a first opening's ratio to its floor may be this much above its budget
BUDGETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "budgets.txt")
# The file's licence header, split so that licence tools do not take it for this script's own.
HEADER = ("# SPDX-" "FileCopyrightText: 2026 Вертилада contributors\n"
          "# SPDX-" "License-Identifier: GPL-3.0-or-later\n") + """\
# Each mini-program window's first opening, from the click on its button in the main window to
# the window painted on the screen, against its floor: the same window's widgets built by plain
# Qt code from its layout table (bench/floor --open N --layout FILE); the instructions of the main
# thread, counted by callgrind on Xvfb in a build of type RelWithDebInfo (bench/budgets.py).
# scripts/test fails when a ratio is more than 3 % above its budget here. A budget is raised only
# by a commit that says why; `bench/budgets.py --build build --write` writes the current ratios.
"""


def read_budgets(path):
    budgets = {}
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                name, value = line.split()
                budgets[name] = float(value)
    return budgets


def count(build, work, runs, preload):
    """The mini-program windows' numbers, and {name: instructions} of the start-up of program
    and floor and of each window's first opening in both, the fewest of `runs` runs of each
    opening. An opening's count moves by up to 0.5 % between runs (timers and events of the
    window system that come in while the window is being built)."""
    bench = Runner(build, 1, work)
    forms = bench.windows().forms
    with ThreadPoolExecutor(max_workers=len(forms)) as pool:
        tables = dict(zip(forms, pool.map(bench.layout_table, forms)))
    if preload:
        os.environ["LD_PRELOAD"] = os.path.abspath(preload)
    jobs = [("startup", bench.program, 0), ("startup-floor", bench.floor, 0)]
    for form in forms:
        # Both mark their first dump after the first opening.
        jobs += [(f"Form{form}", bench.drive + ["--open", str(form)], 1)] * runs
        jobs += [(f"Form{form}-floor",
                  bench.floor + ["--open", str(form), "--layout", tables[form]], 1)] * runs
    workers = max(1, len(os.sched_getaffinity(0)))
    try:
        with ThreadPoolExecutor(max_workers=workers) as pool:
            futures = [(name, pool.submit(bench.callgrind, command, dumps, main_thread=True))
                       for name, command, dumps in jobs]
            counts = {}
            for name, future in futures:
                counts[name] = min(counts.get(name, future.result()[0]), future.result()[0])
            return forms, counts
    finally:
        os.environ.pop("LD_PRELOAD", None)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--budgets", default=BUDGETS)
    parser.add_argument("--runs", type=int, default=1, help="runs of each opening (1)")
    parser.add_argument("--preload", help="a library preloaded into program and floor alike")
    action = parser.add_mutually_exclusive_group()
    action.add_argument("--print", action="store_true", help="print the ratios as budget lines")
    action.add_argument("--write", action="store_true", help="write the ratios as the budgets")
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
            # Budgets are written from the fewest of three runs of each opening.
            runs = max(args.runs, 3) if args.print or args.write else args.runs
            forms, counts = count(os.path.abspath(args.build), work, runs, args.preload)
        finally:
            xvfb.terminate()
            xvfb.wait()

    ratios = {f"Form{form}": counts[f"Form{form}"] / counts[f"Form{form}-floor"]
              for form in forms}
    lines = "".join(f"Form{form} {ratios[f'Form{form}']:.4f}\n" for form in forms)
    if args.print or args.write:
        if args.write:
            with open(args.budgets, "w") as f:
                f.write(HEADER + lines)
            print(f"budgets.py: wrote {args.budgets}")
        for form in forms:
            print(f"# Form{form}: {counts[f'Form{form}'] / 1e6:.2f} M instructions, its floor "
                  f"{counts[f'Form{form}-floor'] / 1e6:.2f} M")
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
    for form in forms:
        name = f"Form{form}"
        have, budget = ratios[name], budgets.get(name)
        if budget is None:
            failures.append(f"{name} has no budget in {args.budgets}")
            continue
        share = have / budget
        verdict = "ok" if share <= 1 + OPENING_MARGIN else "TOO MANY"
        print(f"{name} first opening: {counts[name] / 1e6:.2f} M instructions, its floor "
              f"{counts[name + '-floor'] / 1e6:.2f} M: {have:.4f} of it, budget {budget:.4f}: "
              f"{share:.3f} of the budget (limit {1 + OPENING_MARGIN:.2f}) {verdict}")
        if share > 1 + OPENING_MARGIN:
            failures.append(f"{name}'s first opening takes {(share - 1) * 100:.1f} % more "
                            f"instructions against its floor than its budget, more than "
                            f"{OPENING_MARGIN * 100:.0f} %")
    if failures:
        print()
        for failure in failures:
            print(f"budgets.py: FAILED: {failure}")
        print("Find what made it slower: callgrind_annotate on a callgrind run of the program, or "
              "of bench/drive --open N for a window. Where an opening's extra work is wanted, "
              "raise its budget in bench/budgets.txt in a commit that says why; the current "
              "ratios as budget lines:")
        print(lines, end="")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
