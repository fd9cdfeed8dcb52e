#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The rule of the house: shell -> apps -> platform -> platform/conversions.

The conversions include nothing of the program but themselves; platform includes nothing of apps
or shell; an app includes platform and itself, nothing of shell
or of another app; the shell includes the apps and platform. The build runs every compilation of
a part through this script (the target's compiler launcher):

    check_includes.py PART ROOT COMPILER ARG...

It runs the compiler, then reads the dependency file that the compiler wrote (-MF), which lists
every header it opened, however the #include was written ("../lucky7/form2.h" as well as
"apps/lucky7/form2.h", and what other headers include). A header of a part that PART may not
reach fails the compilation: the object file is removed and the build stops with the rule.
"""

import os
import subprocess
import sys

RULES = {
    "platform": "platform includes nothing of apps/ or shell/",
    "platform/conversions": "the conversions include nothing of the program but themselves",
    "apps": "an app includes platform/ and itself only, nothing of shell/ or of another app",
    "shell": "shell includes apps/ and platform/",
}


def part_of(path, root):
    """The part a file belongs to ("platform", "apps/quiz", "shell"), or None outside them."""
    relative = os.path.relpath(os.path.realpath(path), root).replace(os.sep, "/")
    folders = relative.split("/")
    if folders[:2] == ["platform", "conversions"] and len(folders) > 2:
        return "platform/conversions"
    if folders[0] in ("platform", "shell") and len(folders) > 1:
        return folders[0]
    if folders[0] == "apps" and len(folders) > 2:
        return "apps/" + folders[1]
    return None


def may_reach(part, other):
    if other is None or other == part or other == "platform/conversions":
        return True
    if other == "platform":
        return part != "platform/conversions"
    return part == "shell"


def dependencies(depfile):
    """The files of a Make-style dependency file as the compiler wrote it, its target left out."""
    with open(depfile, encoding="utf-8", errors="surrogateescape") as f:
        text = f.read()
    words, word, i = [], "", 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text) and text[i + 1] in " #\\":
            word += text[i + 1]
            i += 2
            continue
        if c == "\\" and text[i + 1 : i + 2] == "\n":
            c = " "
            i += 1
        elif c == "$" and text[i + 1 : i + 2] == "$":
            i += 1
        if c.isspace():
            if word:
                words.append(word)
            word = ""
        else:
            word += c
        i += 1
    if word:
        words.append(word)
    # The target ends with a colon, and so does a line that GCC's -MP adds for each header.
    return [w for w in words if not w.endswith(":")]


def argument_after(command, option):
    return command[command.index(option) + 1] if option in command else None


def main():
    part, root, command = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3:]
    rule = RULES.get(part, RULES[part.split("/")[0]])
    status = subprocess.call(command)
    if status != 0:
        return status if status > 0 else 1
    depfile, output = argument_after(command, "-MF"), argument_after(command, "-o")
    if depfile is None:
        print(f"check_includes.py: the compiler of {part}/ writes no dependency file (-MF)",
              file=sys.stderr)
        return 1
    source = argument_after(command, "-c")
    broken = []
    for header in dependencies(depfile):
        other = part_of(header, root)
        if not may_reach(part, other):
            reached = os.path.relpath(os.path.realpath(header), root).replace(os.sep, "/")
            broken.append(reached)
    if not broken:
        return 0
    if output and os.path.exists(output):
        os.remove(output)
    shown = os.path.relpath(os.path.realpath(source), root).replace(os.sep, "/") if source else "?"
    lines = "".join(f'\n  {shown} includes "{header}"' for header in broken)
    print(f"Include rule broken: {rule}.{lines}\n"
          "The parts depend shell -> apps -> platform -> platform/conversions only "
          "(docs/architecture.md).",
          file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
