#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every measurement of the program against the floor and prints each ratio.

Called by scripts/bench, which builds, starts a private X display and sets DISPLAY. Program and
floor runs take turns, so that whatever the machine does hits both alike; every process is ended
by its PID. Instructions are counted by valgrind's callgrind, the rest is timed.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import latency  # noqa: E402
from runner import Runner  # noqa: E402


class Bench(Runner):
    def __init__(self, build, runs, work):
        super().__init__(build, runs, work)
        self.results = []  # (section, goal, limit, program values, floor values, unit)

    def add(self, section, goal, limit, program, floor, unit):
        self.results.append((section, goal, limit, program, floor, unit))

    # --- the goals ----------------------------------------------------------------------

    def measure_startup(self):
        print("start-up: instructions (callgrind) ...", file=sys.stderr, flush=True)
        p, f = self.parallel_pairs(lambda c: self.callgrind(c, 0)[0], self.program, self.floor)
        self.add("start-up", "start-up to the main window painted, instructions", 0.80, p, f, "Ir")
        print("start-up: times and memory ...", file=sys.stderr, flush=True)
        p, f = self.pairs(self.startup, self.program, self.floor)
        self.add("start-up", "start-up to the main window painted, time", 1.10,
                 [x[0] for x in p], [x[0] for x in f], "ns")
        self.add("memory", "VmHWM with the main window shown", 1.10,
                 [x[1] for x in p], [x[1] for x in f], "KiB")

    def measure_all_windows(self):
        print("memory after every window: ...", file=sys.stderr, flush=True)
        def peak(command):
            return self.driven(command, ["peak_kib"])["peak_kib"]
        # Each window gives back its pixels as it is hidden. --ahead: the windows are built and
        # painted once while the main window waits, as the program does it.
        p, f = self.pairs(peak, self.drive + ["--all", "--ahead"],
                          self.floor_of_windows() + ["--all"])
        count = len(self.windows().rows)
        self.add("memory", f"VmHWM after all {count} windows were opened once, one after the other",
                 0.95, p, f, "KiB")

    def measure_openings(self, forms):
        keys = ["first_ns", "return_ns"]
        for form in forms:
            print(f"openings of window {form} ...", file=sys.stderr, flush=True)
            args = ["--open", str(form)]
            p, f = self.parallel_pairs(lambda c: self.callgrind(c + args, 2), self.drive,
                                       self.floor_of_windows())
            # The instructions of a first opening are held by the guard's budgets
            # (bench/budgets.py); against the empty window they are a figure to know.
            self.add("openings", f"Form{form} first opening, instructions", None,
                     [x[0] for x in p], [x[0] for x in f], "Ir")
            # A return has no goal: plain Qt's own return of the same widgets costs several
            # times an empty window's (bench/README.md).
            self.add("openings", f"Form{form} return, instructions", None,
                     [x[1] for x in p], [x[1] for x in f], "Ir")
            p, f = self.pairs(lambda c: self.driven(c + args, keys), self.drive,
                              self.floor_of_windows())
            self.add("openings", f"Form{form} first opening, time", 2.0,
                     [x["first_ns"] for x in p], [x["first_ns"] for x in f], "ns")
            self.add("openings", f"Form{form} return, time", None,
                     [x["return_ns"] for x in p], [x["return_ns"] for x in f], "ns")
            # What plain Qt's own return of the same widgets costs against the empty window's:
            # the floor of the instruction guard (floor --open N --layout FILE). No limit.
            plain = self.floor + args + ["--layout", self.layout_table(form)]
            p, e = self.parallel_pairs(lambda c: self.callgrind(c, 2)[1], plain,
                                       self.floor_of_windows() + args)
            self.add("returns", f"Form{form} return, plain Qt's same widgets / an empty window, "
                     "instructions", None, p, e, "Ir")
            p, e = self.pairs(lambda c: self.driven(c, keys), plain,
                              self.floor_of_windows() + args)
            self.add("returns", f"Form{form} return, plain Qt's same widgets / an empty window, "
                     "time", None, [x["return_ns"] for x in p], [x["return_ns"] for x in e], "ns")
            # What giving back the pixels of a hidden window costs a return: the same driver
            # with the windows keeping theirs (--keep). No limit: a figure to know.
            p, k = self.parallel_pairs(lambda c: self.callgrind(c, 2)[1], self.drive + args,
                                       self.drive + args + ["--keep"])
            self.add("returns", f"Form{form} return, the pixels given back / kept, "
                     "instructions", None, p, k, "Ir")
            p, k = self.pairs(lambda c: self.driven(c, keys), self.drive + args,
                              self.drive + args + ["--keep"])
            self.add("returns", f"Form{form} return, the pixels given back / kept, time", None,
                     [x["return_ns"] for x in p], [x["return_ns"] for x in k], "ns")

    def measure_latency(self):
        """Click to the last damage of the window that answers, on 2 cores (bench/latency.py)."""
        print("latency of every interaction (bench/latency.py) ...", file=sys.stderr, flush=True)
        self.latency = latency.LatencyBench(self.build, max(self.runs, 15), "0,1",
                                            self.work).run()

    def google_benchmark(self, name, extra=(), reps=None):
        path = os.path.join(self.build, "bench", name)
        if not os.path.exists(path):
            print(f"{name}: not built (Google Benchmark missing)", file=sys.stderr)
            return []
        print(f"{name} (Google Benchmark) ...", file=sys.stderr, flush=True)
        out = os.path.join(self.work, name + ".json")
        reps = reps or max(self.runs, 3)
        subprocess.run([path, f"--benchmark_repetitions={reps}",
                        "--benchmark_enable_random_interleaving=true",
                        f"--benchmark_out={out}", "--benchmark_out_format=json", *extra],
                       check=True, stdout=subprocess.DEVNULL,
                       stderr=open(os.path.join(self.work, name + ".log"), "w"))
        with open(out) as f:
            return json.load(f)["benchmarks"]

    def measure_conversions(self):
        rows = self.google_benchmark("conversions", ["--benchmark_min_time=0.05"])
        if not rows:
            return

        def reps(name):
            return [r["real_time"] for r in rows
                    if r["name"] == name and r["run_type"] == "iteration"]

        # The leading number has no goal against the C library, only that it stays linear in
        # the text's length (below); strtod and from_chars are there for comparison.
        self.add("conversions", "general number text vs snprintf(\"%.15G\") + separator, "
                 "typical values", 1.5, reps("BM_generalNumberText"), reps("BM_snprintf"), "ns")
        self.add("conversions", "(for comparison) leading number vs strtod, typical texts", None,
                 reps("BM_leadingNumber"), reps("BM_strtod"), "ns")
        self.add("conversions", "(for comparison) leading number vs from_chars", None,
                 reps("BM_leadingNumber"), reps("BM_fromChars"), "ns")
        for n in (16, 1024, 16384):
            self.add("conversions",
                     f"(for comparison) leading number vs strtod, a number of {n} characters",
                     None, reps(f"BM_leadingNumberLength/{n}"), reps(f"BM_strtodLength/{n}"),
                     "ns")
        for n in (1, 15):
            self.add("conversions", f"general number text vs snprintf, {n} significant digits",
                     1.5, reps(f"BM_generalNumberTextDigits/{n}"), reps(f"BM_snprintfDigits/{n}"),
                     "ns")

        self.linearity = []
        for family in ("BM_leadingNumberLength", "BM_strtodLength",
                       "BM_generalNumberTextDigits", "BM_snprintfDigits"):
            points = {}
            for r in rows:
                if r["run_type"] == "iteration" and r["name"].startswith(family + "/"):
                    n = int(r["name"].split("/")[1])
                    points.setdefault(n, []).append(r["real_time"])
            fit = next((r for r in rows if r["name"] == family + "_BigO"), None)
            rms = next((r for r in rows if r["name"] == family + "_RMS"), None)
            self.linearity.append((family, {n: statistics.median(v) for n, v in points.items()},
                                   fit, rms))

    def measure_windows_offscreen(self):
        rows = self.google_benchmark("windows", ["--benchmark_min_time=0.2"])
        self.offscreen = []
        forms = sorted({int(r["name"].split("/")[1]) for r in rows
                        if r["name"].startswith("BM_window/") and r["run_type"] == "iteration"})
        for form in forms:
            def reps(name):
                return [r["real_time"] for r in rows
                        if r["name"] == f"{name}/{form}" and r["run_type"] == "iteration"]
            if reps("BM_window"):
                self.offscreen.append((form, reps("BM_window"), reps("BM_emptyWindow")))

    def measure_long_inputs(self):
        """Every conversion and text box over texts up to a full box: the fit to a line."""
        rows = self.google_benchmark("bench_long_inputs", ["--benchmark_min_time=0.05"], reps=1)
        self.long_inputs = []
        for r in rows:
            if r.get("aggregate_name") == "BigO" or r["name"].endswith("_BigO"):
                family = r["name"][:-len("_BigO")]
                rms = next((x["rms"] for x in rows if x["name"] == family + "_RMS"), None)
                scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
                times = {int(x["name"].split("/")[1]): x["real_time"] * scale[x["time_unit"]]
                         for x in rows
                         if x["name"].startswith(family + "/") and x["run_type"] == "iteration"}
                self.long_inputs.append((family, r["big_o"], rms, times))

    # --- the report ---------------------------------------------------------------------

    def print_report(self):
        print()
        print(f"Program / floor, {self.runs} runs each, taking turns; ratio = the median of the"
              " run-by-run ratios, spread = their smallest and largest,")
        print("best = fastest (smallest) run / fastest run, the figure least moved by the"
              " machine's other work.")
        print("Load average at the end: " + " ".join(f"{x:.1f}" for x in os.getloadavg())
              + f" on {os.cpu_count()} processors.")
        print()
        header = (f"{'goal':<84} {'program':>12} {'floor':>12} {'ratio':>6}  {'spread':<13} "
                  f"{'best':>5}  limit")
        if self.results:
            print(header)
            print("-" * len(header))
        worst = True
        for section, goal, limit, program, floor, unit in self.results:
            pm, fm = statistics.median(program), statistics.median(floor)
            runs = [a / b for a, b in zip(program, floor)]
            ratio = statistics.median(runs)
            spread = f"{min(runs):.3f}–{max(runs):.3f}"
            verdict = ""
            if limit is not None:
                ok = ratio <= limit
                worst = worst and ok
                verdict = f"≤ {limit:.2f} {'met' if ok else 'NOT MET'}"
            best = min(program) / min(floor)
            print(f"{goal:<84} {fmt(pm, unit):>12} {fmt(fm, unit):>12} {ratio:6.3f}  "
                  f"{spread:<13} {best:5.2f}  {verdict}")
        for family, points, fit, rms in getattr(self, "linearity", []):
            ns = sorted(points)
            per = ", ".join(f"{n}: {points[n]:.0f} ns" for n in ns)
            shape = f"fit O({fit['big_o']})" if fit else ""
            if rms:
                shape += f", rms {rms['rms'] * 100:.0f} %"
            a, b = ns[-2], ns[-1]
            print(f"linearity {family}: {per}; {shape}; from {a} to {b}: time × "
                  f"{points[b] / points[a]:.2f} for length × {b / a:.0f}")
        if getattr(self, "long_inputs", None):
            print()
            print("Long inputs (bench/long_inputs.cpp), times per length and the fit to a line:")
            for family, big_o, rms, times in sorted(self.long_inputs):
                per = ", ".join(f"{n} characters: {t:.0f} µs"
                                for n, t in sorted(times.items()))
                fit = f"O({big_o})" + (f", rms {rms * 100:.0f} %" if rms is not None else "")
                print(f"  {family:<32} {per}; {fit}")
        if getattr(self, "offscreen", None):
            print()
            print("Offscreen, each window built and shown, against an empty window of its size"
                  " and colour (Google Benchmark, no goal):")
            for form, ours, empty in self.offscreen:
                pm, em = statistics.median(ours), statistics.median(empty)
                print(f"  Form{form}: {pm:8.0f} µs  empty {em:6.0f} µs  ratio {pm / em:5.2f}")
        if getattr(self, "latency", None):
            print()
            runs = len(next(iter(self.latency.values())))
            worst = latency.report(self.latency, runs, "0,1") and worst
        return worst


def fmt(value, unit):
    if unit == "ns":
        return f"{value / 1e6:.2f} ms" if value > 1e5 else f"{value:.1f} ns"
    if unit == "Ir":
        return f"{value / 1e6:.2f} M"
    if unit == "KiB":
        return f"{value / 1024:.1f} MiB"
    return str(value)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--only", choices=["startup", "memory", "openings", "conversions",
                                           "windows", "long", "latency"], action="append")
    parser.add_argument("--forms", help="the windows whose openings are taken, as 2,3 (all)")
    args = parser.parse_args()
    only = set(args.only or ["startup", "memory", "openings", "conversions", "windows", "long",
                             "latency"])
    with tempfile.TemporaryDirectory(prefix="vertilada-bench.") as work:
        bench = Bench(args.build, args.runs, work)
        if "startup" in only:
            bench.measure_startup()
        if "memory" in only:
            bench.measure_all_windows()
        if "openings" in only:
            bench.measure_openings([int(f) for f in args.forms.split(",")] if args.forms
                                   else bench.windows().forms)
        if "conversions" in only:
            bench.measure_conversions()
        if "windows" in only:
            bench.measure_windows_offscreen()
        if "long" in only:
            bench.measure_long_inputs()
        if "latency" in only:
            bench.measure_latency()
        ok = bench.print_report()
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
