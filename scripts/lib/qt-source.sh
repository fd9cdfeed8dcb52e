# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build Qt from Debian's source (scripts/build-windows,
# scripts/build-web):
# fetch_qt_source DIR unpacks Debian's qt6-base source of the installed version ($qt_version)
# into DIR/src.

# Debian's source package of qt6-base, of exactly the installed version. apt-get source needs a
# deb-src entry: one for the suites and mirror of the machine's own Debian entries is added.
fetch_qt_source() {
    local dir=$1
    mkdir -p "$dir"
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $qt_version"; then
        local list=/etc/apt/sources.list.d/vertilada-deb-src.sources
        echo "${0##*/}: adding $list for Debian's source packages"
        local sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        python3 - <<'PY' | "${sudo[@]}" tee "$list" >/dev/null
import glob, re
seen = set()
out = []
files = glob.glob('/etc/apt/sources.list.d/*.sources') + ['/etc/apt/sources.list']
for path in sorted(files):
    try:
        text = open(path).read()
    except OSError:
        continue
    if path.endswith('.sources'):
        for stanza in re.split(r'\n\s*\n', text):
            f = {}
            for line in stanza.splitlines():
                if ':' in line and not line.startswith('#'):
                    k, v = line.split(':', 1)
                    f[k.strip().lower()] = v.strip()
            if f.get('types', '').split() != ['deb'] or 'debian' not in f.get('uris', ''):
                continue
            if 'bookworm' not in f.get('suites', ''):
                continue
            key = (f['uris'], f['suites'])
            if key not in seen:
                seen.add(key)
                out.append(f)
    else:
        for line in text.splitlines():
            p = line.split()
            if len(p) >= 4 and p[0] == 'deb' and 'debian' in p[1] and 'bookworm' in p[2]:
                key = (p[1], p[2])
                if key not in seen:
                    seen.add(key)
                    out.append({'uris': p[1], 'suites': p[2], 'components': ' '.join(p[3:])})
for f in out:
    print('Types: deb-src')
    print('URIs: ' + f['uris'])
    print('Suites: ' + f['suites'])
    print('Components: ' + f.get('components', 'main'))
    if 'signed-by' in f:
        print('Signed-By: ' + f['signed-by'])
    print()
PY
        # Another apt-get running at the same time is waited for, not failed on.
        local tries=0
        until "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq; do
            tries=$((tries + 1))
            [ $tries -lt 60 ] || exit 1
            sleep 10
        done
    fi
    # As root, apt downloads into a folder of root's unsandboxed, and says so.
    (cd "$dir" && apt-get source --download-only -qq "qt6-base=$qt_version" 2>&1) |
        { grep -v 'unsandboxed as root' >&2 || true; }
    (cd "$dir" && dpkg-source --no-check -x qt6-base_*.dsc src >/dev/null 2>&1)
}

