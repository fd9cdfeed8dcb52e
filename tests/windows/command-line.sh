#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's command line under Wine: --help (and /?, Windows' own way) and --version
# answer on the stream that started it and end with 0, the help names what Windows has, a wrong
# option ends with 2 and says why; the program is a window program (no console opens beside it);
# with its platform plugin missing it says so and ends with 1, not silently.
#   command-line.sh FOLDER/vertilada.exe   (VERTILADA_WINE_RUN and Wine's variables from CTest)
set -uo pipefail
program=$1
run=${VERTILADA_WINE_RUN:?command-line.sh: VERTILADA_WINE_RUN names tests/windows/wine-run}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "windows command line: FAILED: $*" >&2
    failed=1
}

# check STATUS STDOUT-PATTERN STDERR-PATTERN ARG... (an empty pattern: anything)
check() {
    local status=$1 out=$2 err=$3
    shift 3
    local got=0
    env -u DISPLAY LANG=C.UTF-8 LC_ALL= timeout 60 "$run" "$program" "$@" \
        >"$work/out" 2>"$work/err" </dev/null || got=$?
    # A Windows program writes its lines with CR LF.
    sed -i 's/\r$//' "$work/out" "$work/err"
    [ "$got" -eq "$status" ] || fail "vertilada.exe $* ended with $got, not $status"
    [ -z "$out" ] || grep -Eq -- "$out" "$work/out" || fail "vertilada.exe $* printed on stdout, without /$out/: $(cat "$work/out")"
    [ -z "$err" ] || grep -Eq -- "$err" "$work/err" || fail "vertilada.exe $* printed on stderr, without /$err/: $(cat "$work/err")"
}

version=$(sed -n 's/^project(vertilada VERSION \([0-9.]*\).*/\1/p' \
    "$(dirname "$0")/../../CMakeLists.txt")
check 0 '^(Usage|Использование): vertilada' '' --help
# Windows' help names what Windows has: /? asks for it, the README tells more; no manual page and
# no X11 display.
check 0 '^Использование: vertilada' '' '/?'
check 0 '^  -h, --help, /\?  показать эту справку и выйти$' '' --help
check 0 'Подробнее: README\.md в папке программы\.$' '' --help
grep -Eq 'man |-display' "$work/out" && fail "Windows' help names what Windows lacks: $(cat "$work/out")"
check 2 '' '^vertilada: лишний аргумент «/\?»$' -- '/?'
check 0 "^vertilada \\(.*\\) $version\$" '' --version
check 2 '' 'unknown option|неизвестный параметр' --no-such-option

subsystem=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^Subsystem[[:space:]]*//p')
case $subsystem in
*"Windows GUI"*) ;;
*) fail "vertilada.exe is not a window program: subsystem $subsystem" ;;
esac

# The folder without its platform plugin: the program names what is missing.
cp -r "$(dirname "$program")" "$work/folder"
rm "$work/folder/platforms/qwindows.dll"
got=0
env -u DISPLAY -u QT_QPA_PLATFORM timeout 60 "$run" "$work/folder/vertilada.exe" >"$work/out" 2>"$work/err" \
    </dev/null || got=$?
sed -i 's/\r$//' "$work/err"
[ "$got" -eq 1 ] || fail "without its platform plugin the program ended with $got, not 1"
grep -q 'Не найден модуль оконной системы «windows»' "$work/err" ||
    fail "without its platform plugin the program said: $(cat "$work/err")"

[ "$failed" -eq 0 ] && echo "windows command line: --help, /?, --version, a wrong option, the GUI subsystem and a missing plugin"
exit "$failed"
