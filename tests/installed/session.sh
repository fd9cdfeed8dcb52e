# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests of the installed program share; each sources it after setting `label` (how its
# failures begin) and `build`:
#   fail MESSAGE        says what failed and exits with 1
#   install_program     installs the build into $work/prefix
#   start_xvfb          starts a private Xvfb and sets display (VERTILADA_TEST_DISPLAY, or a free
#                       display that Xvfb picks and writes, so that several runs go side by side)
#   stop_group PGID     ends a process group: TERM, then KILL half a second later
# On exit the session's process group ($group), the compositor's ($compositor) and Xvfb end, and
# the work folder $work goes.
work=$(mktemp -d) # 0700: fit to be a runtime folder too
xvfb=
group=
compositor=

fail() {
    echo "$label: FAILED: $*" >&2
    exit 1
}

stop_group() {
    if [ -n "$1" ] && kill -0 -- "-$1" 2>/dev/null; then
        kill -TERM -- "-$1" 2>/dev/null || true
        sleep 0.5
        kill -KILL -- "-$1" 2>/dev/null || true
    fi
}

cleanup() {
    stop_group "$group"
    stop_group "$compositor"
    if [ -n "$xvfb" ]; then
        kill -TERM "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 130" INT TERM HUP

install_program() {
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
        fail "cmake --install failed"
}

start_xvfb() {
    display=${VERTILADA_TEST_DISPLAY:-}
    if [ -n "$display" ]; then
        [ -e "/tmp/.X11-unix/X${display#:}" ] && fail "display $display is taken"
        Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    else
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
            >"$work/xvfb.log" 2>&1 &
    fi
    xvfb=$!
    for _ in $(seq 100); do
        if [ -z "${VERTILADA_TEST_DISPLAY:-}" ] && [ -s "$work/display" ]; then
            display=:$(head -n1 "$work/display")
        fi
        [ -n "$display" ] && [ -S "/tmp/.X11-unix/X${display#:}" ] && return 0
        kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.05
    done
    fail "Xvfb did not open a display within 5 s"
}
