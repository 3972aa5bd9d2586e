#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own with the
# menu builder off (or Wine would leave menu files in the host's home): it
# puts the program, LESMEG.txt and LICENSE.txt under Program Files, a
# Start-menu shortcut and an entry under Apps; the installed program runs;
# a later version replaces it in place; uninstalling leaves nothing behind.
#   msi_test.sh WINBUILD SOURCE      (exit 77: skipped, wixl or Wine missing)
set -euo pipefail
winbygg=$(realpath "$1")
kilde=$(realpath "$2")
hopp_over() {
  if [ -n "${SNITT_KREV_WINDOWS:-}" ]; then echo "msi_test: $1" >&2; exit 1; fi
  echo "skipped: $1"
  exit 77
}
command -v wine >/dev/null || hopp_over "wine is missing (apt-get install wine wine64)"
command -v wixl >/dev/null || hopp_over "wixl is missing (apt-get install wixl)"
versjon=$(sed -n 's/^project.snittplassering VERSION \([0-9.]*\).*/\1/p' "$kilde/CMakeLists.txt")
msi="$winbygg/snittplassering-$versjon-win64.msi"
[ -f "$msi" ] || hopp_over "$msi is missing (make windows)"

dir=$(mktemp -d)
export WINEPREFIX="$dir/prefiks" WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
trap 'wineserver -k 2>/dev/null || true; rm -rf "$dir"' EXIT
feil() { echo "msi_test: $*" >&2; exit 1; }
msiexec() { wine msiexec "$@" /qn; wineserver -w; }
mappe="$WINEPREFIX/drive_c/Program Files/Snittplassering"
# Wine puts the shortcut under the user's profile, even for all users.
snarveier() { find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Snittplassering.lnk'; }
# Name, version and publisher of each Apps entry for the program.
oppforinger() {
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
    tr -d '\r' | awk '/^HKEY/ { n = 0 } $1 == "DisplayName" || $1 == "DisplayVersion" || $1 == "Publisher" { v[$1] = $3 } /^$/ { if (v["DisplayName"] == "Snittplassering") print v["DisplayName"], v["DisplayVersion"], v["Publisher"]; delete v }'
}

msiexec /i "$(winepath -w "$msi")"
for fil in snittplassering.exe snittliste.exe LESMEG.txt LICENSE.txt; do
  [ -f "$mappe/$fil" ] || feil "not installed: Program Files/Snittplassering/$fil"
done
[ -n "$(snarveier)" ] || feil "no Start-menu shortcut"
[ "$(oppforinger)" = "Snittplassering $versjon MFL" ] || feil "Apps entry: '$(oppforinger)'"
ut=$(printf '1 2 3 4\n' | wine 'C:\Program Files\Snittplassering\snittplassering.exe' | tr -d '\r')
grep -qx 'Snittplasseringen 4 siste resultater er: 2 Flott innsats ' <<<"$ut" ||
  feil "the installed program gave: $ut"
ut=$(printf 'Ola;1;2;3;4\n' | wine 'C:\Program Files\Snittplassering\snittliste.exe' | tr -d '\r')
grep -qx 'Ola;1;2;3;4;2;Flott innsats' <<<"$ut" || feil "the installed snittliste gave: $ut"
[ "$(snarveier | wc -l)" = 1 ] || feil "more than the one shortcut"
echo "installed $(basename "$msi"): files, shortcut, Apps entry; the programs run"

# A later version, with a product code of its own, built from the same files.
(cd "$winbygg/msi" && wixl -a x64 -D Versjon=99.0.0 \
   -D ProduktKode="$(tr a-z A-Z </proc/sys/kernel/random/uuid)" \
   -o "$dir/senere.msi" "$kilde/cmake/snittplassering.wxs")
msiexec /i "$(winepath -w "$dir/senere.msi")"
[ "$(oppforinger)" = "Snittplassering 99.0.0 MFL" ] || feil "after the upgrade: '$(oppforinger)'"
echo "a later version replaced it: one Apps entry"

msiexec /x "$(winepath -w "$dir/senere.msi")"
[ ! -e "$mappe" ] || feil "left behind: $(ls "$mappe")"
[ -z "$(snarveier)" ] || feil "shortcut left behind"
[ -z "$(oppforinger)" ] || feil "Apps entry left behind"
! wine reg query 'HKLM\Software\MFL' >/dev/null 2>&1 || feil "registry key left behind"
echo "uninstalled: no file, shortcut or registry entry left"
