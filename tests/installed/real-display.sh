#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Вертилада into a temporary prefix and drives the installed program on a private Xvfb
# display, in a D-Bus session of its own with the AT-SPI registry, through tests/installed/drive.py
# or another driver of this folder.
#   real-display.sh BUILD_DIR [DRIVER]   (Xvfb picks a free display unless VERTILADA_TEST_DISPLAY
#                                         names one)
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
driver=${2:-drive.py}
screenshot=$build/real-display-failure.png
[ "$driver" = drive.py ] || screenshot=$build/${driver%.py}-failure.png
display=${VERTILADA_TEST_DISPLAY:-}
work=$(mktemp -d)
xvfb=
group=

fail() {
    echo "real display: FAILED: $*" >&2
    exit 1
}

cleanup() {
    # The D-Bus session runs in a process group of its own: the bus, the accessibility bus and
    # registry it started, the driver and the program go together.
    if [ -n "$group" ] && kill -0 -- "-$group" 2>/dev/null; then
        kill -TERM -- "-$group" 2>/dev/null || true
        sleep 0.5
        kill -KILL -- "-$group" 2>/dev/null || true
    fi
    if [ -n "$xvfb" ]; then
        kill -TERM "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 130" INT TERM HUP

for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps desktop installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "cmake --install failed"

if [ -n "$display" ]; then
    socket=/tmp/.X11-unix/X${display#:}
    [ -e "$socket" ] && fail "display $display is taken ($socket exists)"
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
else
    # Xvfb takes the first free display and writes its number: several runs can go side by side.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
fi
xvfb=$!
for _ in $(seq 100); do
    if [ -z "$display" ] && [ -s "$work/display" ]; then
        display=:$(head -n1 "$work/display")
    fi
    [ -n "$display" ] && [ -S "/tmp/.X11-unix/X${display#:}" ] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.05
done
[ -n "$display" ] && [ -S "/tmp/.X11-unix/X${display#:}" ] || fail "Xvfb did not open a display within 5 s"

# The program in Russian, as its users have it; no locale needs to be installed for that.
status=0
env -u QT_QPA_PLATFORM -u SESSION_MANAGER -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
    DISPLAY="$display" LANG=ru_RU.UTF-8 LC_ALL= XDG_RUNTIME_DIR="$work" HOME="$work" \
    setsid timeout --kill-after=5 90 \
    dbus-run-session -- /usr/bin/python3 "$here/$driver" "$work/prefix/bin/vertilada" \
    "$screenshot" > >(grep -v "SpiRegistry daemon") 2> >(grep -v -e 'Failed to set fd limit' \
        -e 'Activating service' -e 'Successfully activated' -e 'SpiRegistry daemon' >&2) &
group=$!
wait "$group" || status=$?
[ "$status" -eq 124 ] && fail "the drive took longer than 90 s"
exit "$status"
