#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Вертилада into a temporary prefix and runs it under the Orca screen reader on a private
# Xvfb display, in a D-Bus session of its own with the AT-SPI registry: tests/installed/speech.py
# presses what computes a result and reads from Orca's log that the result was spoken.
#   screen-reader.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
xvfb=
group=

fail() {
    echo "screen reader: FAILED: $*" >&2
    exit 1
}

cleanup() {
    # The session's process group holds the buses, the registry, Orca, the driver and the program.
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

for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher /usr/bin/orca; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps desktop installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "cmake --install failed"

# Xvfb takes the first free display and writes its number: several runs can go side by side.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=
for _ in $(seq 100); do
    [ -s "$work/display" ] && display=:$(head -n1 "$work/display")
    [ -n "$display" ] && [ -S "/tmp/.X11-unix/X${display#:}" ] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.05
done
[ -n "$display" ] && [ -S "/tmp/.X11-unix/X${display#:}" ] || fail "Xvfb did not open a display within 5 s"

# Orca, its settings and its log live in the work folder: no first-run questions, no trace left.
mkdir -m 700 "$work/runtime"
status=0
env -u QT_QPA_PLATFORM -u SESSION_MANAGER -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
    DISPLAY="$display" LANG=ru_RU.UTF-8 LC_ALL= XDG_RUNTIME_DIR="$work/runtime" HOME="$work" \
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    setsid timeout --kill-after=5 120 \
    dbus-run-session -- /usr/bin/python3 "$here/speech.py" "$work/prefix/bin/vertilada" \
    "$build/screen-reader-failure.png" "$work" > >(grep -v "SpiRegistry daemon") 2> >(grep -v \
        -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon' -e 'keyEventError' >&2) &
group=$!
wait "$group" || status=$?
[ "$status" -eq 124 ] && fail "the run took longer than 120 s"
exit "$status"
