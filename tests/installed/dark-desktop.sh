#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Вертилада into a temporary prefix and runs it on a private Xvfb display under Qt's gtk3
# platform theme, on a light and on two dark GTK desktops (tests/installed/dark-desktop.py).
#   dark-desktop.sh BUILD_DIR   (pictures that differ are left in BUILD_DIR/dark-desktop/)
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
label="dark desktop"
# shellcheck source=session.sh
. "$here/session.sh"

for tool in Xvfb xdotool xprop import; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps desktop installs it)"
done
/usr/bin/python3 -c 'import PIL' 2>/dev/null || fail "python3-pil is missing"
ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1 ||
    fail "Qt's gtk3 platform theme is missing (qt6-gtk-platformtheme; scripts/deps desktop)"

install_program
start_xvfb
rm -rf "$build/dark-desktop"
status=0
env -u QT_QPA_PLATFORM -u SESSION_MANAGER -u DBUS_SESSION_BUS_ADDRESS -u XDG_CURRENT_DESKTOP \
    DISPLAY="$display" LC_ALL= XDG_RUNTIME_DIR="$work" \
    setsid timeout --kill-after=5 120 \
    dbus-run-session -- /usr/bin/python3 "$here/dark-desktop.py" "$work/prefix/bin/vertilada" \
    "$here/../../docs/screenshots" "$build/dark-desktop" > >(grep -v "SpiRegistry daemon") 2> >(grep -v -e 'Failed to set fd limit' \
        -e 'Activating service' -e 'Successfully activated' -e 'SpiRegistry daemon' \
        -e 'Locale not supported' -e "Using the fallback 'C' locale" >&2) &
group=$!
wait "$group" || status=$?
[ "$status" -eq 124 ] && fail "the walk took longer than 120 s"
exit "$status"
