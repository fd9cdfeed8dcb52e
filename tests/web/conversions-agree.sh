#!/bin/sh
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The conversions of the browser build make exactly what the desktop's make: conversionsdigest,
# built for this machine and for the browser (under Node), writes the same lines.
#   conversions-agree.sh NATIVE-PROGRAM BROWSER-PROGRAM.js
set -eu
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" >"$work/desktop"
"$here/run" "$2" >"$work/browser"
lines=$(wc -l <"$work/desktop")
if ! cmp -s "$work/desktop" "$work/browser"; then
    echo "the browser's conversions differ from the desktop's (desktop <, browser >):"
    diff "$work/desktop" "$work/browser" | head -20
    exit 1
fi
echo "the desktop's and the browser's conversions agree on all $lines lines"
