#!/usr/bin/env bash
# Builds the Debian package with cpack and checks what it carries and what it asks for.
#   debian-package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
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
    ./usr/share/icons/hicolor/48x48/apps/vertilada.png ./usr/share/doc/vertilada/pictures.md; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents" || fail "the package lacks its metainfo"
[ "$failed" -eq 0 ] && echo "debian package: $(basename "$deb") depends on $depends"
exit "$failed"
