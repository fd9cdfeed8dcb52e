#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the installed Вертилада where no window system can be reached: no display, a display
# nobody serves, a display name that is no name, a window-system plugin that does not exist, a
# Wayland display nobody serves. Each time the program must say why in one line in Russian and
# end with status 1, without aborting: no core file, even with core dumps allowed.
#   no-display.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "no display: FAILED: $*" >&2
    failed=$((failed + 1))
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
program=$work/prefix/bin/vertilada

# An X display that nobody serves: no socket and no lock file for it.
number=99
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
done

# A core file would land in the folder the program runs in where the kernel's pattern is a
# relative path; otherwise the status alone shows that it did not abort.
pattern=$(cat /proc/sys/kernel/core_pattern 2>/dev/null || echo core)
case $pattern in
/* | "|"*) echo "no display: core files go to $pattern, not to the program's folder" ;;
esac

x_line="проверьте, что X-сервер запущен и переменная DISPLAY указывает на него"
wayland_line="проверьте, что композитор запущен и переменная WAYLAND_DISPLAY указывает на него"

# run NAME PATTERN... -- VARIABLE=VALUE...: the program with only these variables set; its
# standard error must be one line that matches one of the patterns (* stands for any text).
run() {
    local name=$1
    shift
    local patterns=()
    while [ "$1" != "--" ]; do
        patterns+=("$1")
        shift
    done
    shift
    local dir=$work/$name
    mkdir -p "$dir/runtime"
    chmod 700 "$dir/runtime"
    local status=0
    (
        cd "$dir"
        ulimit -c unlimited 2>/dev/null || true
        exec env -i PATH="$PATH" HOME="$dir" XDG_RUNTIME_DIR="$dir/runtime" LANG=C.UTF-8 "$@" \
            timeout --kill-after=5 30 "$program" >"$dir/stdout" 2>"$dir/stderr"
    ) || status=$?
    local said matched=0 before=$failed
    said=$(cat "$dir/stderr")
    for pattern in "${patterns[@]}"; do
        # shellcheck disable=SC2053 # the pattern is matched as a pattern
        [[ $said == $pattern ]] && matched=1
    done
    [ "$status" -eq 1 ] || fail "$name: status $status, not 1"
    [ "$matched" -eq 1 ] || fail "$name: it said \"$said\", not \"${patterns[0]}\""
    [ -s "$dir/stdout" ] && fail "$name: it wrote to the standard output: $(cat "$dir/stdout")"
    local cores
    cores=$(find "$dir" -maxdepth 1 -name 'core*' -printf '%f ')
    [ -z "$cores" ] || fail "$name: it left $cores"
    [ "$failed" -eq "$before" ] && echo "no display: $name: status 1, \"$said\""
    return 0
}

run "no DISPLAY" "Не удалось подключиться к дисплею: переменная DISPLAY не задана; запустите \
программу в графическом сеансе или задайте DISPLAY" --
run "DISPLAY=:$number" "Не удалось подключиться к дисплею «:$number»: $x_line" -- DISPLAY=":$number"
run "DISPLAY=nonsense:foo" "Не удалось подключиться к дисплею «nonsense:foo»: $x_line" -- \
    DISPLAY=nonsense:foo
# The plugins that Qt has follow in brackets.
missing="Не найден модуль оконной системы"
run "QT_QPA_PLATFORM=nonsense" \
    "$missing «nonsense»: проверьте переменную QT_QPA_PLATFORM (есть: *xcb*)" -- \
    QT_QPA_PLATFORM=nonsense
# Where Qt has no Wayland plugin, that plugin is missing instead.
run "QT_QPA_PLATFORM=wayland" \
    "Не удалось подключиться к дисплею Wayland «vertilada-none»: $wayland_line" \
    "$missing «wayland»: проверьте переменную QT_QPA_PLATFORM (есть: *)" -- \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=vertilada-none
[ "$failed" -eq 0 ]
