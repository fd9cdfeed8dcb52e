#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The include rule holds however an include is written.

A probe compiled as a file of apps/quiz, with the compiler's command for apps/quiz/form6.cpp and
through cmake/check_includes.py as the build runs it, includes another app by a relative path,
the shell by the part's name, and the platform: the first two stop the compilation with the
rule, the third passes.
    include-rule.py BUILD_DIR
"""

import json
import os
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))
RULE = "Include rule broken: an app includes platform/ and itself only"

# What the probe includes, and the header that the rule must name (None: the probe compiles).
CASES = [
    ('"../lucky7/form2.h"', "apps/lucky7/form2.h"),
    ('"shell/windowset.h"', "shell/windowset.h"),
    ('"platform/window/form.h"', None),
]


def compiler_command(build):
    """The command that compiles apps/quiz/form6.cpp, without its source and object."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entry = next(e for e in json.load(f) if e["file"].endswith("/apps/quiz/form6.cpp"))
    words = shlex.split(entry["command"])
    kept = []
    skip = False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-c"):
            skip = True
        else:
            kept.append(word)
    return kept


def compile_probe(command, build, work, n, include):
    """The probe, its one include, compiled through the rule's check: the run and the object."""
    probe = os.path.join(work, f"probe{n}.cpp")
    with open(probe, "w", encoding="utf-8") as f:
        f.write(f"#include {include}\n")
    obj = os.path.join(work, f"probe{n}.o")
    # A quoted include looks beside the file first: the probe stands in apps/quiz/.
    run = subprocess.run(
        [sys.executable, os.path.join(ROOT, "cmake", "check_includes.py"), "apps/quiz", ROOT,
         *command, "-iquote", os.path.join(ROOT, "apps", "quiz"),
         "-MD", "-MF", os.path.join(work, f"probe{n}.d"), "-o", obj, "-c", probe],
        cwd=build, capture_output=True, text=True)
    return run, os.path.exists(obj)


def main():
    build = os.path.realpath(sys.argv[1])
    command = compiler_command(build)
    failed = 0
    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor() as pool:
        runs = [pool.submit(compile_probe, command, build, work, n, include)
                for n, (include, _) in enumerate(CASES)]
        for (include, reached), future in zip(CASES, runs):
            run, compiled = future.result()
            if reached is None:
                ok = run.returncode == 0
            else:
                ok = (run.returncode != 0 and RULE in run.stderr
                      and f'includes "{reached}"' in run.stderr and not compiled)
            if not ok:
                failed = 1
                print(f"include rule: FAILED: #include {include} in apps/quiz ended with "
                      f"{run.returncode}:\n{run.stderr}", file=sys.stderr)
    if not failed:
        print(f"include rule: all {len(CASES)} includes of a probe in apps/quiz as expected")
    return failed


if __name__ == "__main__":
    sys.exit(main())
