#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the uninstall entries ("Apps" / "Programs and Features") of a product, as a Wine prefix's
# registry holds them once its wineserver has ended: one line per entry, its key (the product
# code) and then each value as NAME=VALUE, tab-separated.
#   uninstall-entries.py PREFIX DISPLAY-NAME
import re
import sys

prefix, wanted = sys.argv[1:3]
UNINSTALL = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"


def unescape(text):
    """A string of Wine's registry files: backslash escapes, \\x{…} for other characters."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        nxt = text[i + 1]
        if nxt == "x":
            m = re.match(r"[0-9a-fA-F]{1,4}", text[i + 2:])
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        else:
            out.append({"n": "\n", "t": "\t", "r": "\r", "0": "\0"}.get(nxt, nxt))
            i += 2
    return "".join(out)


def value(raw):
    m = re.fullmatch(r'(?:str\(\d\):)?"(.*)"', raw)
    if m:
        return unescape(m.group(1))
    m = re.fullmatch(r"dword:([0-9a-fA-F]{8})", raw)
    if m:
        return str(int(m.group(1), 16))
    return raw


entries = {}
key = None
with open(f"{prefix}/system.reg", encoding="utf-8", errors="replace") as f:
    for line in f:
        line = line.rstrip("\n")
        m = re.match(r"\[(.*)\] \d+$", line)
        if m:
            name = unescape(m.group(1))
            key = name[len(UNINSTALL):] if name.startswith(UNINSTALL) else None
            if key is not None and "\\" in key:
                key = None  # a subkey of an entry
            if key is not None:
                entries[key] = {}
            continue
        m = re.match(r'"((?:[^"\\]|\\.)*)"=(.*)$', line)
        if key is not None and m:
            entries[key][unescape(m.group(1))] = value(m.group(2))

for key, values in sorted(entries.items()):
    if values.get("DisplayName") == wanted:
        print("\t".join([key] + [f"{n}={v}" for n, v in sorted(values.items())]))
