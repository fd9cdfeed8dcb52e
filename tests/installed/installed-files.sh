#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Вертилада into a temporary prefix and checks what a desktop finds there: the program,
# the menu entry, the icons and the AppStream metainfo, each valid by the freedesktop tools, and
# the manual pages.
#   installed-files.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failed=0

fail() {
    echo "installed files: FAILED: $*" >&2
    failed=1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

[ -x "$prefix/bin/vertilada" ] || fail "bin/vertilada is missing"
entry=$prefix/share/applications/vertilada.desktop
if [ -f "$entry" ]; then
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects vertilada.desktop"
    grep -qx 'Icon=vertilada' "$entry" || fail "the menu entry names another icon"
    grep -qx 'Exec=vertilada' "$entry" || fail "the menu entry starts another program"
else
    fail "share/applications/vertilada.desktop is missing"
fi
[ -f "$prefix/share/icons/hicolor/scalable/apps/vertilada.svg" ] || fail "the scalable icon is missing"
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/vertilada.png
    if [ ! -f "$icon" ]; then
        fail "the ${size}x${size} icon is missing"
    elif ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
        fail "the ${size}x${size} icon is $(file -b "$icon")"
    fi
done
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
if [ -f "${metainfo[0]}" ]; then
    appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli rejects the metainfo"
    # Each screenshot it shows is one of docs/screenshots/.
    shots=$(grep -o '[^/]*\.png</image>' "${metainfo[0]}" | sed 's|</image>||')
    [ "$(wc -l <<<"$shots")" -eq 6 ] || fail "the metainfo shows $(wc -l <<<"$shots") screenshots, not 6"
    for shot in $shots; do
        [ -f "$source/docs/screenshots/$shot" ] || fail "the metainfo shows $shot, not in docs/screenshots"
    done
    grep -qF '<project_license>GPL-3.0-or-later</project_license>' "${metainfo[0]}" ||
        fail "the metainfo names another licence than GPL-3.0-or-later"
    for kind in homepage bugtracker help; do
        grep -q "<url type=\"$kind\">https\?://" "${metainfo[0]}" || fail "the metainfo has no $kind address"
    done
else
    fail "share/metainfo/*.metainfo.xml is missing"
fi
# The manual pages, English and Russian, as man shows them: groff has nothing to warn about.
for page in man/man1/vertilada.1.gz man/ru/man1/vertilada.1.gz; do
    if [ ! -f "$prefix/share/$page" ]; then
        fail "share/$page is missing"
        continue
    fi
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/$page" 2>&1 \
        >/dev/null) || fail "man cannot show share/$page"
    [ -z "$warnings" ] || fail "groff warns on share/$page: $warnings"
done
[ "$failed" -eq 0 ] && echo "installed files: all in place and valid under $(basename "$prefix")"
exit "$failed"
