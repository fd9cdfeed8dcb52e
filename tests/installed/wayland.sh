#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Вертилада into a temporary prefix and drives the installed program once on Wayland: on
# weston's headless back end, in a runtime folder of its own, as a Wayland session starts it
# (XDG_SESSION_TYPE=wayland, no X display), in a D-Bus session of its own with the AT-SPI
# registry, through tests/installed/wayland.py.
#   wayland.sh BUILD_DIR     (leaves BUILD_DIR/wayland-message-box.png, the screen with the
#                             message box of a lost draw, to be looked at)
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
socket=wayland-vertilada
label=wayland
# The D-Bus session (with the driver and the program) and weston (with its shell's clients) each
# run in a process group of their own.
# shellcheck source=session.sh
. "$here/session.sh"

for tool in weston weston-screenshooter dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps desktop installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"
dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q 'ok installed' ||
    fail "qt6-wayland, Qt's Wayland platform, is missing (scripts/deps desktop installs it)"

install_program

# --debug lets weston-screenshooter take the screen.
XDG_RUNTIME_DIR="$work" setsid weston --backend=headless-backend.so --use-pixman \
    --width=1024 --height=768 --socket="$socket" --idle-time=0 --no-config --debug \
    --log="$work/weston.log" >/dev/null 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [ -S "$work/$socket" ] && break
    kill -0 "$compositor" 2>/dev/null || fail "weston did not start: $(cat "$work/weston.log")"
    sleep 0.05
done
[ -S "$work/$socket" ] || fail "weston did not open its socket within 5 s"

# The program in Russian, as its users have it, choosing Wayland by itself. In the sanitizer
# build the leak check passes over what Qt's Wayland platform keeps (the whole stack is unwound
# to tell those from the program's own).
status=0
env -u DISPLAY -u QT_QPA_PLATFORM -u SESSION_MANAGER -u DBUS_SESSION_BUS_ADDRESS \
    -u AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland \
    LSAN_OPTIONS="suppressions=$here/leaks.supp:print_suppressions=0:fast_unwind_on_malloc=0" \
    LANG=ru_RU.UTF-8 LC_ALL= XDG_RUNTIME_DIR="$work" HOME="$work" \
    setsid timeout --kill-after=5 90 \
    dbus-run-session -- /usr/bin/python3 "$here/wayland.py" "$work/prefix/bin/vertilada" "$build" \
    > >(grep -v "SpiRegistry daemon") 2> >(grep -v -e 'Failed to set fd limit' \
        -e 'Activating service' -e 'Successfully activated' -e 'SpiRegistry daemon' >&2) &
group=$!
wait "$group" || status=$?
[ "$status" -eq 124 ] && fail "the drive took longer than 90 s"
exit "$status"
