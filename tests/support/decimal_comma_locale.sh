#!/usr/bin/env bash
# Makes de_DE.UTF-8, a locale whose decimal point is a comma, in the folder given; use it with
# LOCPATH=<folder> LC_ALL=de_DE.UTF-8. The locale sources come with Debian's locales package.
set -euo pipefail
folder=$1
command -v localedef >/dev/null || { echo "localedef is missing: scripts/setup installs it" >&2; exit 1; }
[ -f /usr/share/i18n/locales/de_DE ] || { echo "no locale sources: scripts/setup installs locales" >&2; exit 1; }
mkdir -p "$folder"
[ -d "$folder/de_DE.UTF-8" ] || localedef -i de_DE -f UTF-8 "$folder/de_DE.UTF-8"
