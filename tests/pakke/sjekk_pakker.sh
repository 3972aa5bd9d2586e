#!/usr/bin/env bash
# What Debian and Windows users get, checked with their own tools: the .deb
# passes lintian, the menu entry desktop-file-validate, the manual page
# mandoc's lint, and each .exe carries its icon, its own name, its version
# and LICENSE's copyright line.
# The .zip holds the licence as LICENSE.txt with CR LF line ends.
#   sjekk_pakker.sh BUILD WINBUILD     (after make package)
# Needs lintian, desktop-file-utils, mandoc, icoutils and unzip.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: tests/pakke/sjekk_pakker.sh BUILD WINBUILD   (after make package; for example build build-windows)" >&2
  exit 2
fi
bygg=$1
winbygg=$2
for verktoy in lintian desktop-file-validate mandoc wrestool unzip; do
  command -v "$verktoy" >/dev/null || { echo "sjekk_pakker: $verktoy is missing" >&2; exit 1; }
done
versjon=$(cat "$bygg/versjon")

deb="$bygg/snittplassering_${versjon}_amd64.deb"
lintian --fail-on error,warning "$deb"
echo "lintian: $(basename "$deb") passes"

desktop-file-validate doc/snittplassering.desktop
echo "desktop-file-validate: the menu entry passes"

for side in snittplassering.1 snittliste.1; do
  mandoc -T lint -W warning "$bygg/dok/$side"
  echo "mandoc: the manual page $side passes"
done

opphavsrett=$(grep -m 1 '^Copyright (c) ' LICENSE)
for exe in "$winbygg/snittplassering.exe" "$winbygg/snittliste.exe"; do
  ressurser=$(wrestool -l "$exe")
  for type in icon group_icon version; do
    grep -q "type=$type " <<<"$ressurser" || { echo "sjekk_pakker: $exe has no $type resource" >&2; exit 1; }
  done
  tekster=$(wrestool -x --raw --type=16 "$exe" | strings -el)
  grep -qx "$versjon" <<<"$tekster" ||
    { echo "sjekk_pakker: $exe does not say version $versjon" >&2; exit 1; }
  grep -qxF "$opphavsrett, MIT License" <<<"$tekster" ||
    { echo "sjekk_pakker: $exe does not carry LICENSE's line: $opphavsrett" >&2; exit 1; }
  grep -qx "$(basename "$exe")" <<<"$tekster" ||
    { echo "sjekk_pakker: $exe is not named $(basename "$exe") in its resources" >&2; exit 1; }
  echo "wrestool: $(basename "$exe") has its icon, its name, version $versjon and LICENSE's copyright line"
done

zip="$winbygg/snittplassering-$versjon-win64.zip"
# Every LF follows a CR, and there are some.
unzip -p "$zip" "snittplassering-$versjon-win64/LICENSE.txt" | od -An -v -tx1 |
  tr -s ' \n' '\n' | awk '$1 == "0a" { n++; if (forrige != "0d") feil = 1 }
                          { forrige = $1 } END { exit feil || n == 0 }' ||
  { echo "sjekk_pakker: LICENSE.txt in $(basename "$zip") is missing or not CR LF" >&2; exit 1; }
echo "unzip: $(basename "$zip") has LICENSE.txt with CR LF"
for exe in snittplassering.exe snittliste.exe; do
  unzip -l "$zip" "snittplassering-$versjon-win64/$exe" >/dev/null ||
    { echo "sjekk_pakker: $(basename "$zip") has no $exe" >&2; exit 1; }
done
echo "unzip: $(basename "$zip") has both programs"
