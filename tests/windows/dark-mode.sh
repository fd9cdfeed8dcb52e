#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's folder under Wine in Windows' dark mode, against the light one, on a
# private Xvfb display, in a Wine prefix of its own (a copy of the tests' prefix, whose registry
# stays as it is): the walk of tests/windows/dark-mode.py first as the prefix is, light, then with
# the user's apps set dark (AppsUseLightTheme 0) and -platform windows:darkmode=2.
#   dark-mode.sh FOLDER/vertilada.exe OUTPUT_DIR   (VERTILADA_WINE_RUN and Wine's variables from
#                                                   CTest; the pictures are left in OUTPUT_DIR)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
label="windows dark mode"
build=
# shellcheck source=../installed/session.sh
. "$here/../installed/session.sh"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps windows installs it)"
done
run=${VERTILADA_WINE_RUN:?dark-mode.sh: VERTILADA_WINE_RUN names tests/windows/wine-run}
rm -rf "$2"
cp -a "${WINEPREFIX:?dark-mode.sh: WINEPREFIX names the tests\' Wine prefix}" "$work/prefix"
export WINEPREFIX=$work/prefix
stop_wine() { /usr/lib/wine/wineserver -k 2>/dev/null || true; }
trap 'stop_wine; cleanup' EXIT
start_xvfb

walk() {
    local status=0
    env -u QT_QPA_PLATFORM DISPLAY="$display" LANG=ru_RU.UTF-8 LC_ALL= \
        setsid timeout --kill-after=5 200 /usr/bin/python3 "$here/dark-mode.py" "$1" "$2" "$3" &
    group=$!
    wait "$group" || status=$?
    [ "$status" -eq 124 ] && fail "the $1 walk took longer than 200 s"
    [ "$status" -eq 0 ] || exit "$status"
}

walk light "$1" "$2"
# Windows' dark mode for the user's apps, in this prefix only; the session ends first, so that
# the program's next start reads it.
stop_wine
personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
env -u DISPLAY "$run" reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0 /f \
    </dev/null >/dev/null || fail "reg add $personalize AppsUseLightTheme failed"
env -u DISPLAY "$run" reg query "$personalize" /v AppsUseLightTheme </dev/null | grep -q 0x0 ||
    fail "AppsUseLightTheme is not 0 in the prefix"
stop_wine
walk dark "$1" "$2"
