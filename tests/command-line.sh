#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program with each command line of the table: --help and --version answer with
# no display and no platform named, and end with 0; Qt's own options go through to Qt; what Qt
# leaves is a wrong command line, which ends with 2 and says why. Qt takes its options when it
# starts its window system: those cases run on the offscreen platform, which needs no display.
# A -visual that the X display lacks is refused before Qt takes it, on a private Xvfb display.
#   command-line.sh BUILD_DIR
set -uo pipefail
# Qt ends with abort() when it finds no platform: no core file for that.
ulimit -c 0
program=$(realpath "$1")/vertilada
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
cases=0

# check LOCALE STATUS STDOUT-PATTERN STDERR-PATTERN ARG...: the program run with ARG... under
# LC_ALL=LOCALE ends with STATUS, and each stream holds its extended regular expression ("^$":
# the stream is empty). It runs with no display and, unless $platform names one, no platform.
platform=
check() {
    local locale=$1 status=$2 out=$3 err=$4
    shift 4
    cases=$((cases + 1))
    local got=0
    # The braces keep the shell's own word on an aborted program out of the log.
    { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM=$platform} \
        LC_ALL="$locale" timeout 10 "$program" "$@" >"$work/out" 2>"$work/err" </dev/null; } \
        2>/dev/null || got=$?
    local what="vertilada $* (LC_ALL=$locale${platform:+, QT_QPA_PLATFORM=$platform})"
    if [ "$got" -ne "$status" ]; then
        echo "command line: FAILED: $what ended with $got, not $status" >&2
        failed=1
    fi
    if ! grep -Eq -- "$out" "$work/out" && ! { [ "$out" = '^$' ] && [ ! -s "$work/out" ]; }; then
        echo "command line: FAILED: $what printed on stdout, without /$out/:" >&2
        sed 's/^/    /' "$work/out" >&2
        failed=1
    fi
    if ! grep -Eq -- "$err" "$work/err" && ! { [ "$err" = '^$' ] && [ ! -s "$work/err" ]; }; then
        echo "command line: FAILED: $what printed on stderr, without /$err/:" >&2
        sed 's/^/    /' "$work/err" >&2
        failed=1
    fi
}

usage_ru='Использование: vertilada \[ПАРАМЕТР\]\.\.\.'
usage_en='Usage: vertilada \[OPTION\]\.\.\.'
# The help and the version, in Russian and, in the bare C locale, in English.
check C.UTF-8 0 "^$usage_ru\$" '^$' --help
check C.UTF-8 0 "^$usage_ru\$" '^$' -h
check ru_RU.UTF-8 0 '^  -v, --version  показать версию и выйти$' '^$' --help
# The manual and the X11 display, which Linux has (Windows' help names others).
check C.UTF-8 0 '^-style СТИЛЬ и -reverse\. Подробнее: man vertilada\.$' '^$' --help
check C 0 '^-display DISPLAY, -style STYLE and -reverse\. More: man vertilada\.$' '^$' --help
check C 0 "^$usage_en\$" '^$' --help
check POSIX 0 '^  -h, --help     show this help and exit$' '^$' -h
check C.UTF-8 0 '^vertilada \(Вертилада\) [0-9]+\.[0-9]+' '^$' --version
check C.UTF-8 0 'GPLv3\+' '^$' -v
check C 0 '^vertilada \(Vertilada\) [0-9]+\.[0-9]+' '^$' --version
# The first option that answers decides; Qt's options before it change nothing.
check C.UTF-8 0 '^vertilada \(Вертилада\)' '^$' -platform xcb -reverse --version --help
check C.UTF-8 0 "^$usage_ru\$" '^$' --help --no-such-option
# A wrong command line: one line that says what is wrong, then the usage; nothing on stdout.
platform=offscreen
check C.UTF-8 2 '^$' '^vertilada: неизвестный параметр «--frobnicate»$' --frobnicate
check C.UTF-8 2 '^$' "^$usage_ru\$" --frobnicate
check C 2 '^$' "^vertilada: unknown option '-x'\$" -x
check C 2 '^$' "^$usage_en\$" -x
check C.UTF-8 2 '^$' '^vertilada: неизвестный параметр «--help=yes»$' --help=yes
check C.UTF-8 2 '^$' '^vertilada: лишний аргумент «file.txt»$' file.txt
check C.UTF-8 2 '^$' '^vertilada: лишний аргумент «-»$' -
# /? is the help on Windows only: here it is an argument like any other (a path).
check C.UTF-8 2 '^$' '^vertilada: лишний аргумент «/\?»$' '/?'
check C.UTF-8 2 '^$' '^vertilada: лишний аргумент «--help»$' -- --help
# Qt has taken its own options and their values: what it leaves is wrong.
check C.UTF-8 2 '^$' '^vertilada: неизвестный параметр «--frobnicate»$' \
    -style Fusion -qwindowtitle Вертилада --reverse --frobnicate
# What the terminal would take as a command is shown as '?'.
check C 2 '^$' "^vertilada: unknown option '-\\?\\[2J'\$" $'-\e[2J'
platform=
# Without a display, Qt cannot start to take its options: the window system's line comes first.
check C.UTF-8 1 '^$' '^Не удалось подключиться к дисплею' --frobnicate
# Qt's own options reach Qt: a platform that does not exist is refused when Qt loads it (status
# 1, the window system's line), not by the command line (status 2).
check C.UTF-8 1 '^$' 'Не найден модуль оконной системы «no-such-platform»' \
    -style Fusion --reverse -widgetcount -platform no-such-platform
check C.UTF-8 1 '^$' 'Не найден модуль оконной системы «no-such-platform»' \
    -style=Fusion -qwindowtitle Вертилада --platform no-such-platform
# A -visual that the X display does not have is a wrong command line, not a crash in Qt's X11
# platform: checked on a private Xvfb display, with a visual that it has as the control. The
# display must not reset between its clients, which it refuses while it resets.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=:$(head -n1 "$work/display")
check C.UTF-8 2 '^$' '^vertilada: на дисплее нет визуала «0x7fffffff» \(-visual\)$' \
    -display "$display" -visual 0x7fffffff
check C 2 '^$' "^vertilada: the display has no visual '12345678' \\(-visual\\)\$" \
    --display "$display" --visual 12345678
visual=$(DISPLAY=$display xdpyinfo 2>/dev/null | awk '/default visual id/ {print $4; exit}')
if [ -n "$visual" ]; then
    # With a visual that is there, Qt starts the windows: still running when the time is up.
    cases=$((cases + 1))
    got=0
    LC_ALL=C QT_QPA_PLATFORM=xcb timeout 2 "$program" -display "$display" -visual "$visual" \
        >/dev/null 2>"$work/err" || got=$?
    if [ "$got" -ne 124 ]; then
        echo "command line: FAILED: vertilada -visual $visual (the display's own) ended with $got:" >&2
        sed 's/^/    /' "$work/err" >&2
        failed=1
    fi
fi
kill "$xvfb" 2>/dev/null

# --help into a full disk is a failure.
cases=$((cases + 1))
if env -u DISPLAY LC_ALL=C "$program" --help >/dev/full 2>/dev/null; then
    echo "command line: FAILED: vertilada --help >/dev/full ended with 0" >&2
    failed=1
fi

[ "$failed" -eq 0 ] && echo "command line: all $cases cases as expected"
exit "$failed"
