#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the menu soak (tests/menusoak.cpp: thousands of round trips through the windows and their
# menus, the resident memory measured) on a private Xvfb display.
#   menu-soak.sh BUILD_DIR [WARM-UP TRIPS] [MEASURED TRIPS]
set -euo pipefail
build=$(realpath "$1")
shift
here=$(dirname "$(realpath "$0")")
label="menu soak"
# shellcheck source=session.sh
. "$here/session.sh"

command -v Xvfb >/dev/null || fail "Xvfb is missing (scripts/deps desktop installs it)"
[ -x "$build/tests/menu-soak" ] || fail "$build/tests/menu-soak is not built"
start_xvfb

# A line that rises past its limit once, while the machine is busy with other tests, is measured
# again in a fresh process: a leak (150 kB and more per 1,000 trips) rises past it both times.
for attempt in 1 2; do
    env -u QT_QPA_PLATFORM -u SESSION_MANAGER -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
        DISPLAY="$display" LANG=ru_RU.UTF-8 LC_ALL= XDG_RUNTIME_DIR="$work" HOME="$work" \
        QT_ACCESSIBILITY=0 setsid timeout --kill-after=5 140 "$build/tests/menu-soak" "$@" &
    group=$!
    status=0
    wait "$group" || status=$?
    [ "$status" -eq 124 ] && fail "the soak took longer than 140 s"
    [ "$status" -eq 1 ] && [ "$attempt" -eq 1 ] && echo "$label: measuring once more" >&2 && continue
    break
done
exit "$status"
