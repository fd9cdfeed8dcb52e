#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the Windows program's answers are seen, under Wine in a Wine session of its own on a
# private Xvfb display. Started from cmd.exe in a console (a terminal here), --help and
# --version show in that console as they are, Russian letters and all, and the console's code
# page is the same after the program as before it. Started as Explorer and "Run" start it,
# without a console (tests/windows/no-console.cpp), --help, /? and --version show their text in a
# message box and end with 0, and a wrong option shows why in one and ends with 2.
#   console.sh FOLDER/vertilada.exe   (VERTILADA_WINE_RUN, VERTILADA_NO_CONSOLE and Wine's
#                                      variables from CTest)
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
label="windows console"
build=
# shellcheck source=../installed/session.sh
. "$here/../installed/session.sh"
run=${VERTILADA_WINE_RUN:?console.sh: VERTILADA_WINE_RUN names tests/windows/wine-run}
no_console=${VERTILADA_NO_CONSOLE:?console.sh: VERTILADA_NO_CONSOLE names no-console.exe}
command -v script >/dev/null || fail "script is missing (util-linux)"

cp -a "${WINEPREFIX:?console.sh: WINEPREFIX names the tests\' Wine prefix}" "$work/prefix"
export WINEPREFIX=$work/prefix
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; cleanup' EXIT
start_xvfb
export DISPLAY=$display LANG=ru_RU.UTF-8 LC_ALL=
windows_path() { echo "Z:${1//\//\\}"; }
exe=$(windows_path "$program")
usage='Использование: vertilada [ПАРАМЕТР]...'
usage_re='^Использование: vertilada \[ПАРАМЕТР\]\.\.\.$'

# In a console: cmd.exe on a terminal, which Wine's console draws on. What it shows, as text.
console() {
    script -qec "timeout 60 $run cmd.exe /c \"$1\"" /dev/null </dev/null >"$work/console.raw" 2>&1 ||
        fail "cmd.exe /c $1 ended with $?: $(cat "$work/console.raw")"
    # The terminal's control sequences out, and the carriage returns.
    sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b\][^\x07]*\x07//g; s/\r//g' "$work/console.raw" >"$work/console"
}
console "chcp & $exe --help & chcp"
grep -qxF -- "$usage" "$work/console" ||
    fail "--help in a console shows, without «$usage»:
$(cat "$work/console")"
pages=$(grep -E 'code page|кодовая страница|: [0-9]+$' "$work/console" || true)
[ "$(grep -c . <<<"$pages")" -eq 2 ] && [ "$(head -n1 <<<"$pages")" = "$(tail -n1 <<<"$pages")" ] ||
    fail "the console's code page before and after --help: $pages"
console "$exe --version"
grep -qE '^vertilada \(Вертилада\) [0-9.]+$' "$work/console" ||
    fail "--version in a console shows: $(cat "$work/console")"
echo "windows console: --help and --version in cmd.exe's console, in Russian; the code page stays $(head -n1 <<<"$pages" | grep -oE '[0-9]+$')"

# Without a console: the message box. check STATUS PATTERN ARG...
check() {
    local status=$1 pattern=$2 got=0
    shift 2
    timeout 90 "$run" "$no_console" "$exe" "$@" >"$work/box" 2>&1 || got=$?
    sed -i 's/\r$//' "$work/box"
    [ "$got" -eq "$status" ] || fail "vertilada.exe $* without a console ended with $got, not $status: $(cat "$work/box")"
    grep -qx 'title: Вертилада' "$work/box" && grep -qE -- "$pattern" "$work/box" ||
        fail "vertilada.exe $* without a console showed, without /$pattern/: $(cat "$work/box")"
}
check 0 "$usage_re" --help
check 0 "$usage_re" '/?'
check 0 '^vertilada \(Вертилада\) [0-9.]+$' --version
check 2 '^vertilada: неизвестный параметр «--no-such-option»$' --no-such-option
echo "windows console: without a console, --help, /?, --version and a wrong option in a message box"
