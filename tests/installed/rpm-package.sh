#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the RPM with cpack and checks its name, its tags and changelog, what it asks for, that it
# carries the program's files and folders only (none of Debian's own), and that rpmlint finds
# nothing in it but the missing signature. Then installs it into an empty rpm root (without its
# dependencies, which no RPM distribution's packages can meet here), verifies it there with
# rpm -V, starts the installed program, and uninstalls it: nothing of it may stay behind.
#   rpm-package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "rpm package: FAILED: $*" >&2
    failed=1
}

cpack -G RPM --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G RPM failed"; exit 1; }
rpms=("$work"/vertilada-*.rpm)
rpm=${rpms[0]}
[ -f "$rpm" ] || { fail "cpack made no vertilada-*.rpm"; exit 1; }
query() { rpm -qp --qf "$1" "$rpm"; }

# The name that RPM distributions give a package's file: NAME-VERSION-RELEASE.ARCH.rpm.
version=$(sed -n 's/^project(vertilada VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
expected=vertilada-$version-1.$(uname -m).rpm
[ "$(basename "$rpm")" = "$expected" ] || fail "the package is $(basename "$rpm"), not $expected"
[ "$(query '%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}.rpm')" = "$expected" ] ||
    fail "the package's own name is $(query '%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}')"

# Its tags say what it is, under which licences, and who made it; nothing is left as CPack's
# placeholder.
[ "$(query '%{LICENSE}')" = "GPL-3.0-or-later AND LGPL-3.0-only AND CC-BY-2.0 AND CC0-1.0" ] ||
    fail "the licence is $(query '%{LICENSE}')"
[ "$(query '%{GROUP}')" = Education ] || fail "the group is $(query '%{GROUP}')"
grep -q '^[A-Z].*mini-programs' <<<"$(query '%{SUMMARY}')" || fail "the summary is $(query '%{SUMMARY}')"
description=$(query '%{DESCRIPTION}')
grep -q 'Вертилада is a small Russian-language desktop program' <<<"$description" &&
    ! grep -qi 'cpack' <<<"$description" || fail "the description is: $description"
grep -q '^https\?://' <<<"$(query '%{URL}')" || fail "the package has no home page"
grep -Eq '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' <<<"$(query '%{PACKAGER}')" ||
    fail "the packager has no e-mail address: $(query '%{PACKAGER}')"
[ "$(query '%{PREFIXES}')" = "(none)" ] || fail "the package is relocatable: $(query '%{PREFIXES}')"
newest=$(query '[%{CHANGELOGNAME}\n]' | head -1)
grep -q " - $version-1\$" <<<"$newest" || fail "the newest changelog entry is not of $version-1: $newest"
grep -qi 'cpack' <<<"$(query '[%{CHANGELOGTEXT}\n]')" && fail "the changelog is CPack's placeholder"

# What it asks for: the Qt libraries as rpmbuild finds them, the font the layouts are measured
# with by its fontconfig name, and the file of Qt's Russian translations that the program loads.
requires=$(rpm -qp --requires "$rpm")
for needed in 'libQt6Widgets.so.6()' 'libQt6Gui.so.6()' 'libQt6Core.so.6()' 'libQt6Core.so.6(Qt_6.4)' \
    'font(liberationsans)' /usr/share/qt6/translations/qtbase_ru.qm; do
    grep -qF "$needed" <<<"$requires" || fail "Requires lacks $needed"
done
# The names are those that the font's and the translations' packages provide: rpm's own
# generator gives the font's file its name, and Qt keeps its translations in that file.
font=$(fc-match -f '%{file}' 'Liberation Sans:style=Regular')
grep -qxF 'font(liberationsans)' <<<"$(/usr/lib/rpm/fontconfig.prov <<<"$font")" ||
    fail "$font provides no font(liberationsans)"
[ -f /usr/share/qt6/translations/qtbase_ru.qm ] ||
    fail "Qt keeps no /usr/share/qt6/translations/qtbase_ru.qm here"

# Its files: the program's, each where a desktop looks for it, and none of Debian's own.
contents=$(rpm -qlp "$rpm")
licences=$(cd "$source/LICENSES" && printf '/usr/share/licenses/vertilada/%s\n' *)
for path in /usr/bin/vertilada /usr/share/applications/vertilada.desktop \
    /usr/share/icons/hicolor/scalable/apps/vertilada.svg \
    /usr/share/icons/hicolor/48x48/apps/vertilada.png /usr/share/doc/vertilada/README.md \
    /usr/share/doc/vertilada/pictures.md /usr/share/man/man1/vertilada.1.gz \
    /usr/share/man/ru/man1/vertilada.1.gz $licences; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
grep -q '^/usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents" || fail "the package lacks its metainfo"
debian=$(grep -E 'lintian|changelog\.Debian|/doc/vertilada/copyright$|/\.build-id' <<<"$contents") &&
    fail "the package carries files that are not its own: $debian"
[ "$(rpm -qLp "$rpm")" = "$licences" ] || fail "its %license files are $(rpm -qLp "$rpm" | xargs)"
# Its folders are its own two; the system's (/usr/share/icons/hicolor/48x48/apps…) belong to
# the system's packages. Every file is root's, the program alone executable.
folders=$(query '[%{FILEMODES:perms} %{FILENAMES}\n]' | awk '/^d/ {print $2}')
[ "$folders" = $'/usr/share/doc/vertilada\n/usr/share/licenses/vertilada' ] ||
    fail "the package owns the folders" $folders
modes=$(query '[%{FILEUSERNAME}:%{FILEGROUPNAME} %{FILEMODES:perms} %{FILENAMES}\n]' |
    grep -v -e '^root:root -rw-r--r-- ' -e '^root:root drwxr-xr-x ' \
        -e '^root:root -rwxr-xr-x /usr/bin/vertilada$') && fail "files of unusual owner or mode: $modes"

# rpmlint, with the package's own settings (desktop/vertilada.rpmlint.toml, each with its reason).
if ! rpmlint -c "$source/desktop/vertilada.rpmlint.toml" "$rpm" >"$work/rpmlint.log" 2>&1 ||
    grep -q ': [EW]: ' "$work/rpmlint.log"; then
    cat "$work/rpmlint.log" >&2
    fail "rpmlint finds errors or warnings in $(basename "$rpm")"
fi

# Installed into an empty root, with the database where RPM distributions keep it. rpm changes
# its root for the transaction: as another user than root, in a user namespace of its own.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(unshare --map-root-user)
    "${as_root[@]}" true 2>/dev/null ||
        { fail "rpm --root needs root, or user namespaces for unshare --map-root-user"; exit 1; }
fi
root=$work/root
mkdir "$root"
in_root() { "${as_root[@]}" rpm --root "$root" --dbpath /var/lib/rpm "$@"; }
in_root --initdb
if in_root -i --nodeps "$rpm" >"$work/install.log" 2>&1; then
    [ "$(in_root -qa)" = "vertilada-$version-1.$(uname -m)" ] || fail "the root holds $(in_root -qa | xargs)"
    # Every file as the package says: size, digest, mode, owner, time (not its dependencies).
    verified=$(in_root -V --nodeps vertilada 2>&1) || fail "rpm -V finds: $verified"
    [ -z "$verified" ] || fail "rpm -V finds: $verified"
    # The program as installed runs with the system's Qt.
    shown=$(ASAN_OPTIONS=detect_leaks=0 "$root/usr/bin/vertilada" --version 2>&1) &&
        grep -qF "$version" <<<"$shown" || fail "the installed program answers --version with: $shown"
    in_root -e vertilada >"$work/erase.log" 2>&1 || { cat "$work/erase.log" >&2; fail "rpm -e failed"; }
    # Nothing of it stays: no file but rpm's database, no folder but those that rpm made for the
    # package's files and that the system's packages would own (/usr/share/icons/hicolor…).
    left=$(cd "$root" && find . ! -type d ! -path './var/lib/rpm/*' | sort)
    [ -z "$left" ] || fail "rpm -e left behind:" $left
    system=$(printf '%s\n' $contents /var/lib/rpm/db | awk -F/ \
        '{p = ""; for (i = 2; i < NF; i++) {p = p "/" $i; print p}}' | sort -u |
        grep -vx -e /usr/share/doc/vertilada -e /usr/share/licenses/vertilada)
    left=$(cd "$root" && find . -mindepth 1 -type d | sed 's|^\.||' | sort | comm -23 - <(echo "$system"))
    [ -z "$left" ] || fail "rpm -e left the folders" $left
    [ -z "$(in_root -qa)" ] || fail "the root still holds $(in_root -qa | xargs)"
else
    cat "$work/install.log" >&2
    fail "rpm -i into an empty root failed"
fi
[ "$failed" -eq 0 ] && echo "rpm package: $(basename "$rpm") installs, verifies and uninstalls cleanly; requires" \
    $(grep -v -e '^lib' -e '^rpmlib' -e '^rtld' <<<"$requires")
exit "$failed"
