#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the locales that the tests run the program under into BUILD_DIR/locale, for LOCPATH:
# a fresh machine has none of them generated (they come from Debian's locales package).
#   locales.sh BUILD_DIR LOCALE...   (LOCALE as he_IL.UTF-8)
set -euo pipefail
folder=$(realpath "$1")/locale
shift
command -v localedef >/dev/null || { echo "locales: localedef is missing (scripts/deps)" >&2; exit 1; }
mkdir -p "$folder"
for locale in "$@"; do
    [ -f "$folder/$locale/LC_CTYPE" ] && continue
    # localedef ends with 1 on mere warnings; the compiled locale is what counts.
    localedef -i "${locale%.*}" -f "${locale#*.}" "$folder/$locale" 2>/dev/null || true
    [ -f "$folder/$locale/LC_CTYPE" ] || { echo "locales: $locale was not compiled" >&2; exit 1; }
done
