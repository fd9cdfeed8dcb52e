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
label="screen reader"
# The session's process group holds the buses, the registry, Orca, the driver and the program.
# shellcheck source=session.sh
. "$here/session.sh"

for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher /usr/bin/orca; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps desktop installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

install_program
start_xvfb

# Orca, its settings and its log live in the work folder: no first-run questions, no trace left.
mkdir -m 700 "$work/runtime"
status=0
env -u QT_QPA_PLATFORM -u SESSION_MANAGER -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
    DISPLAY="$display" LANG=ru_RU.UTF-8 LC_ALL= XDG_RUNTIME_DIR="$work/runtime" HOME="$work" \
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    LSAN_OPTIONS="suppressions=$here/leaks.supp:print_suppressions=0" \
    setsid timeout --kill-after=5 120 \
    dbus-run-session -- /usr/bin/python3 "$here/speech.py" "$work/prefix/bin/vertilada" \
    "$build/screen-reader-failure.png" "$work" > >(grep -v "SpiRegistry daemon") 2> >(grep -v \
        -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon' -e 'keyEventError' >&2) &
group=$!
wait "$group" || status=$?
[ "$status" -eq 124 ] && fail "the run took longer than 120 s"
exit "$status"
