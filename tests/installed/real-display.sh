#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Вертилада into a temporary prefix and drives the installed program on a private Xvfb
# display, in a D-Bus session of its own with the AT-SPI registry, through tests/installed/drive.py
# or another driver of this folder.
#   real-display.sh BUILD_DIR [DRIVER]   (Xvfb picks a free display unless VERTILADA_TEST_DISPLAY
#                                         names one; VERTILADA_TEST_WM=openbox, say, runs that
#                                         window manager on it)
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
driver=${2:-drive.py}
screenshot=$build/real-display-failure.png
[ "$driver" = drive.py ] || screenshot=$build/${driver%.py}-failure.png
label="real display"
# shellcheck source=session.sh
. "$here/session.sh"

for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps desktop installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

install_program
start_xvfb
if [ -n "${VERTILADA_TEST_WM:-}" ]; then
    command -v "$VERTILADA_TEST_WM" >/dev/null ||
        fail "$VERTILADA_TEST_WM is missing (scripts/deps desktop installs it)"
    env -u SESSION_MANAGER -u DBUS_SESSION_BUS_ADDRESS DISPLAY="$display" HOME="$work" \
        XDG_CONFIG_HOME="$work/config" setsid "$VERTILADA_TEST_WM" >"$work/wm.log" 2>&1 &
    compositor=$! # ended with the session
    # The window manager is there once it has named itself on the root window.
    for i in $(seq 101); do
        DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
            break
        kill -0 "$compositor" 2>/dev/null ||
            fail "$VERTILADA_TEST_WM did not start: $(cat "$work/wm.log")"
        [ "$i" -eq 101 ] && fail "$VERTILADA_TEST_WM did not take the display within 5 s"
        sleep 0.05
    done
fi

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
