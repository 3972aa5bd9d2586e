#!/usr/bin/env bash
# What Debian and Windows users get, checked with their own tools: the .deb
# passes lintian, the menu entry desktop-file-validate, the manual page
# mandoc's lint, and the .exe carries its icon and version.
#   sjekk_pakker.sh BUILD WINBUILD     (after make package)
set -euo pipefail
bygg=$1
winbygg=$2
for verktoy in lintian desktop-file-validate mandoc wrestool; do
  command -v "$verktoy" >/dev/null || { echo "sjekk_pakker: $verktoy is missing" >&2; exit 1; }
done
versjon=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bygg/CMakeCache.txt")

deb="$bygg/snittplassering_${versjon}_amd64.deb"
lintian --fail-on error,warning "$deb"
echo "lintian: $(basename "$deb") passes"

desktop-file-validate doc/snittplassering.desktop
echo "desktop-file-validate: the menu entry passes"

mandoc -T lint -W warning "$bygg/dok/snittplassering.1"
echo "mandoc: the manual page passes"

exe="$winbygg/snittplassering.exe"
ressurser=$(wrestool -l "$exe")
for type in icon group_icon version; do
  grep -q "type=$type " <<<"$ressurser" || { echo "sjekk_pakker: $exe has no $type resource" >&2; exit 1; }
done
wrestool -x --raw --type=16 "$exe" | strings -el | grep -qx "$versjon" ||
  { echo "sjekk_pakker: $exe does not say version $versjon" >&2; exit 1; }
echo "wrestool: $(basename "$exe") has its icon and version $versjon"
