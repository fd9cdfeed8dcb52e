#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with cpack and checks what it carries and what it asks for, that
# its copyright file credits every picture, and that lintian finds no error and no warning in it.
#   debian-package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "debian package: FAILED: $*" >&2
    failed=1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; exit 1; }
debs=("$work"/vertilada_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { fail "cpack made no vertilada_*.deb"; exit 1; }

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 'fonts-liberation2 | fonts-dejavu-core' \
    qt6-translations-l10n; do
    grep -qF "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/vertilada ./usr/share/applications/vertilada.desktop \
    ./usr/share/icons/hicolor/scalable/apps/vertilada.svg \
    ./usr/share/icons/hicolor/48x48/apps/vertilada.png ./usr/share/doc/vertilada/pictures.md \
    ./usr/share/doc/vertilada/copyright ./usr/share/doc/vertilada/changelog.Debian.gz \
    ./usr/share/man/man1/vertilada.1.gz ./usr/share/man/ru/man1/vertilada.1.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents" || fail "the package lacks its metainfo"

# Every picture the program carries has its own paragraph in the copyright file, with an author
# and a licence.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vertilada/copyright >"$work/copyright"
for picture in "$source"/assets/*.jpg; do
    name=assets/$(basename "$picture")
    paragraph=$(awk -v files="Files: $name" '$0 == files {p = 1} p && /^$/ {exit} p' "$work/copyright")
    if [ -z "$paragraph" ]; then
        fail "the copyright file does not credit $name"
    elif ! grep -q '^Copyright: .' <<<"$paragraph" || ! grep -q '^License: .' <<<"$paragraph"; then
        fail "the copyright file names no author or no licence for $name"
    fi
done
maintainer=$(dpkg-deb --field "$deb" Maintainer)
grep -Eq '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' <<<"$maintainer" || fail "the maintainer has no e-mail address: $maintainer"

# Lintian's word on the package, overrides included (each says why); its "running with root
# privileges" note is not about the package.
if ! lintian --fail-on error,warning --display-level '>=warning' "$deb" >"$work/lintian.log" 2>&1; then
    grep -v 'running with root privileges' "$work/lintian.log" >&2 || true
    fail "lintian finds errors or warnings in $(basename "$deb")"
fi
[ "$failed" -eq 0 ] && echo "debian package: $(basename "$deb") depends on $depends"
exit "$failed"
