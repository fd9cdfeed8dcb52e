#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the Windows program's folder under Wine on a private Xvfb display (tests/windows/drive.py),
# in Russian as its users have it: Wine takes the Windows language from LANG.
#   drive.sh FOLDER/vertilada.exe REFERENCE_DIR OUTPUT_DIR   (VERTILADA_WINE_RUN and Wine's
#                                                             variables from CTest)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
label="windows drive"
build=
# shellcheck source=../installed/session.sh
. "$here/../installed/session.sh"
for tool in Xvfb xdotool import compare; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps windows installs it)"
done
rm -rf "$3"
# A Wine session of its own, on this display: a copy of the tests' prefix.
cp -a "${WINEPREFIX:?drive.sh: WINEPREFIX names the tests\' Wine prefix}" "$work/prefix"
export WINEPREFIX=$work/prefix
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; cleanup' EXIT
start_xvfb
status=0
env -u QT_QPA_PLATFORM DISPLAY="$display" LANG=ru_RU.UTF-8 LC_ALL= \
    setsid timeout --kill-after=5 200 /usr/bin/python3 "$here/drive.py" "$@" &
group=$!
wait "$group" || status=$?
[ "$status" -eq 124 ] && fail "the drive took longer than 200 s"
exit "$status"
