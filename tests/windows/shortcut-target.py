#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the target path of a Windows shortcut (.lnk), as the Start menu starts it.
#   shortcut-target.py FILE.lnk
import struct
import sys

data = open(sys.argv[1], "rb").read()
if len(data) < 0x4C or struct.unpack_from("<I", data, 0)[0] != 0x4C:
    sys.exit(f"shortcut-target.py: {sys.argv[1]} is not a shortcut")
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 0x1:  # HasLinkTargetIDList
    at += 2 + struct.unpack_from("<H", data, at)[0]
if not flags & 0x2:  # HasLinkInfo
    sys.exit("shortcut-target.py: the shortcut has no target path")
header = struct.unpack_from("<I", data, at + 4)[0]
local = struct.unpack_from("<I", data, at + 16)[0]
if header >= 0x24:
    unicode = struct.unpack_from("<I", data, at + 28)[0]
    start = at + unicode
    end = start
    while data[end:end + 2] != b"\0\0":
        end += 2
    print(data[start:end].decode("utf-16-le"))
else:
    start = at + local
    print(data[start:data.index(b"\0", start)].decode("cp1251"))
