#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip holds the program's folder. The MSI under Wine, in a copy of the tests' Wine
# prefix: a silent install (msiexec /i /qn) puts the program's folder into
# Program Files\Vertilada and its entry into the Start menu, and makes one uninstall entry with
# the folder, the help and home pages and the size; the entry's target starts on a private Xvfb
# display, with no DLL but those installed, and "Выход" ends it with status 0; a rebuilt MSI of
# the same version, and then one of a newer version, each replace it in place, one product
# throughout; and msiexec /x of the last leaves no file and no uninstall entry behind.
#   msi.sh FILE.msi VERSION HOMEPAGE HELP-URL   (the zip and the folder beside it;
#                              VERTILADA_WINE_RUN and Wine's variables from CTest)
set -euo pipefail
msi=$(realpath "$1")
version=$2
homepage=$3
help_url=$4
# Windows Installer's version has three numbers.
msi_version=$version
[[ $version == *.*.* ]] || msi_version=$version.0
here=$(dirname "$(realpath "$0")")
folder=$(dirname "$msi")/Vertilada
label="windows msi"
build=
# shellcheck source=../installed/session.sh
. "$here/../installed/session.sh"
run=${VERTILADA_WINE_RUN:?msi.sh: VERTILADA_WINE_RUN names tests/windows/wine-run}

cp -a "${WINEPREFIX:?msi.sh: WINEPREFIX names the tests\' Wine prefix}" "$work/prefix"
export WINEPREFIX=$work/prefix
unset VERTILADA_WINEPATH # the installed folder alone
stop_wine() { /usr/lib/wine/wineserver -k 2>/dev/null || true; }
trap 'stop_wine; cleanup' EXIT
c=$WINEPREFIX/drive_c
find "$c" -type f | sort >"$work/before"
msiexec() { env -u DISPLAY "$run" msiexec "$@" </dev/null; }
windows_path() { echo "Z:${1//\//\\}"; }
# The MSI of the program's folder at a version, built as the build builds it.
make_msi() {
    python3 "$here/../../packaging/windows/make-wxs.py" --folder "$folder" --version "$1" \
        --manufacturer "Vertilada contributors" --homepage "$homepage" --help-url "$help_url" \
        --output "$work/$2.wxs" --msi "$work/$2.msi"
}
# The uninstall entries of the product, one line each (the Wine session ended, its registry
# written out).
entries() {
    stop_wine
    python3 "$here/uninstall-entries.py" "$WINEPREFIX" Vertilada
}
# one_product WHAT: exactly one entry, whose product code is then in $product.
one_product() {
    local found
    found=$(entries)
    [ "$(grep -c . <<<"$found")" -eq 1 ] ||
        fail "$1: $(grep -c . <<<"$found") products named Vertilada, not one:
$(cut -f1 <<<"$found")"
    product=$(cut -f1 <<<"$found")
    entry=$(tr '\t' '\n' <<<"$found")
}

# The portable zip holds the same folder.
zip=$(dirname "$msi")/vertilada-$version-windows-x64.zip
(cd "$(dirname "$folder")" && find Vertilada -type f | sort) >"$work/folder.list"
zipinfo -1 "$zip" | grep -v '/$' | sort >"$work/zip.list"
diff "$work/folder.list" "$work/zip.list" >"$work/zip.diff" ||
    fail "the zip is not the program's folder: $(cat "$work/zip.diff")"

msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i /qn ended with $?"
installed="$c/Program Files/Vertilada"
[ -d "$installed" ] || fail "nothing installed into Program Files\\Vertilada"
diff -r "$folder" "$installed" >"$work/diff" || fail "the installed folder is not the program's:
$(cat "$work/diff")"
lnk=$(find "$c" -iname Vertilada.lnk -path '*Start Menu*' | head -n1)
[ -n "$lnk" ] || fail "no entry Vertilada in the Start menu"
target=$(python3 "$here/shortcut-target.py" "$lnk")
[ "$target" = 'C:\Program Files\Vertilada\vertilada.exe' ] ||
    fail "the Start menu's entry starts $target"
echo "windows msi: installed silently; the Start menu's entry starts $target"

# The uninstall entry, with what "Apps" shows: the folder, the help and home pages, the size.
one_product "the install"
first=$product
for want in 'InstallLocation=C:\Program Files\Vertilada\' "HelpLink=$help_url" \
    "URLInfoAbout=$homepage" "DisplayVersion=$msi_version" 'Publisher=Vertilada contributors'; do
    grep -qxF -- "$want" <<<"$entry" || fail "the uninstall entry has no $want:
$entry"
done
size=$(sed -n 's/^EstimatedSize=//p' <<<"$entry")
bytes=$(find "$installed" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
[ -n "$size" ] && [ $(((bytes + 1023) / 1024)) -eq "$size" ] ||
    fail "the uninstall entry gives the size as ${size:-nothing} KiB, the folder has $bytes bytes"
echo "windows msi: one uninstall entry, $product, with the folder, the help and home pages and $size KiB"

# The entry's target on a display of its own; the main window opens on its first button, and
# Shift+Tab goes round to "Выход". The Wine session of the install, which had no display, ends
# first.
stop_wine
start_xvfb
status=0
env -u QT_QPA_PLATFORM DISPLAY="$display" LANG=ru_RU.UTF-8 LC_ALL= setsid timeout 120 "$run" "$target" &
group=$!
window=
for _ in $(seq 600); do
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Вертилада$' 2>/dev/null |
        head -n1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the installed program showed no main window within 60 s"
DISPLAY=$display xdotool windowfocus --sync "$window" key --delay 100 shift+Tab Return
wait "$group" || status=$?
group=
[ "$status" -eq 0 ] || fail "the installed program ended with status $status on «Выход»"
echo "windows msi: the installed program started and ended with 0 on «Выход»"

# A rebuild of the same version (a product code of its own), then a newer version, over it: each
# replaces the one installed, and one product is left, which msiexec /x removes whole.
make_msi "$version" rebuilt
msiexec /i "$(windows_path "$work/rebuilt.msi")" /qn || fail "the rebuilt MSI ended with $?"
one_product "a rebuilt MSI of the same version"
[ "$product" != "$first" ] || fail "the rebuilt MSI has the product code of the first one"
[ -f "$installed/vertilada.exe" ] || fail "the rebuilt MSI left no program installed"
echo "windows msi: a rebuilt MSI of $version replaced the installed one: one product, $product"
make_msi "$version.1" newer
msiexec /i "$(windows_path "$work/newer.msi")" /qn || fail "the newer MSI ended with $?"
one_product "a newer version"
[ -f "$installed/vertilada.exe" ] || fail "the newer version left no program installed"
msiexec /x "$(windows_path "$work/newer.msi")" /qn || fail "msiexec /x ended with $?"
[ -z "$(entries)" ] || fail "an uninstall entry is left after the uninstall"
find "$c" -type f | sort >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
    fail "files differ after the uninstall:
$(grep '^[<>]' "$work/left")"
fi
[ ! -e "$installed" ] || fail "Program Files\\Vertilada is still there after the uninstall"
echo "windows msi: upgraded in place to $version.1, and msiexec /x left no file and no entry behind"
