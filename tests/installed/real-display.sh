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
label="real display"
# shellcheck source=session.sh
. "$here/session.sh"

for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps desktop installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

install_program
start_xvfb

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
