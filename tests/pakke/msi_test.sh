#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own with the
# menu builder off (or Wine would leave menu files in the host's home): it
# puts the program, LESMEG.txt and LICENSE.txt under Program Files, a
# Start-menu shortcut and an entry under Apps; the installed program runs;
# a later version replaces it in place; uninstalling leaves nothing behind.
#   msi_test.sh WINBUILD SOURCE      (exit 77: skipped, wixl or Wine missing)
set -euo pipefail
hopp_over() {
  echo "skipped: $1"
  exit 77
}
[ -n "$1" ] || hopp_over "no Windows build tree named (SNITT_WINDOWS_BYGG)"
winbygg=$(realpath "$1")
kilde=$(realpath "$2")
command -v wine >/dev/null || hopp_over "wine is missing (apt-get install wine wine64)"
command -v wixl >/dev/null || hopp_over "wixl is missing (apt-get install wixl)"
[ -f "$winbygg/versjon" ] || hopp_over "$winbygg is not built (make windows)"
versjon=$(cat "$winbygg/versjon")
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
# oppforing KEY NAME VALUE...: the VALUEs, whole and joined by |, of each
# key under KEY whose value NAME is Snittplassering, one key a line.
oppforing() {
  local nokkel=$1 navn=$2
  shift 2
  wine reg query "$nokkel" /s | tr -d '\r' | awk -v navn="$navn" -v felt="$*" '
    function skriv(  i, n, f, ut) {
      if (v[navn] == "Snittplassering") {
        n = split(felt, f, " "); ut = v[f[1]]
        for (i = 2; i <= n; i++) ut = ut "|" v[f[i]]
        print ut
      }
      delete v
    }
    /^HKEY/ { skriv() }
    match($0, /^    [A-Za-z]+    REG_[A-Z_]+    /) {
      split(substr($0, 5), f, "    "); v[f[1]] = substr($0, RLENGTH + 1)
    }
    END { skriv() }'
}
# Name, version and publisher of each Apps entry for the program.
oppforinger() {
  oppforing 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
    DisplayName DisplayName DisplayVersion Publisher
}
# The icon Apps shows for an installed MSI, where Windows Installer keeps it.
ikon() { oppforing 'HKLM\Software\Classes\Installer\Products' ProductName ProductIcon; }

msiexec /i "$(winepath -w "$msi")"
for fil in snittplassering.exe snittliste.exe LESMEG.txt LICENSE.txt; do
  [ -f "$mappe/$fil" ] || feil "not installed: Program Files/Snittplassering/$fil"
done
[ -n "$(snarveier)" ] || feil "no Start-menu shortcut"
[ "$(oppforinger)" = "Snittplassering|$versjon|MFL" ] || feil "Apps entry: '$(oppforinger)'"
[ -n "$(ikon)" ] && cmp -s "$(winepath -u "$(ikon)")" "$kilde/doc/ikon.ico" ||
  feil "the Apps entry has not the program's icon: '$(ikon)'"
ut=$(printf '1 2 3 4\n' | wine 'C:\Program Files\Snittplassering\snittplassering.exe' | tr -d '\r')
grep -qx 'Snittplasseringen 4 siste resultater er: 2 Flott innsats ' <<<"$ut" ||
  feil "the installed program gave: $ut"
ut=$(printf 'Ola;1;2;3;4\n' | wine 'C:\Program Files\Snittplassering\snittliste.exe' | tr -d '\r')
grep -qx 'Ola;1;2;3;4;2;Flott innsats' <<<"$ut" || feil "the installed snittliste gave: $ut"
[ "$(snarveier | wc -l)" = 1 ] || feil "more than the one shortcut"
echo "installed $(basename "$msi"): files, shortcut, Apps entry with its icon; the programs run"

# A later version, with a product code of its own, built from the same files.
(cd "$winbygg/msi" && wixl -a x64 -D Versjon=99.0.0 \
   -D ProduktKode="$(tr a-z A-Z </proc/sys/kernel/random/uuid)" \
   -o "$dir/senere.msi" "$kilde/cmake/snittplassering.wxs")
msiexec /i "$(winepath -w "$dir/senere.msi")"
[ "$(oppforinger)" = "Snittplassering|99.0.0|MFL" ] || feil "after the upgrade: '$(oppforinger)'"
echo "a later version replaced it: one Apps entry"

msiexec /x "$(winepath -w "$dir/senere.msi")"
[ ! -e "$mappe" ] || feil "left behind: $(ls "$mappe")"
[ -z "$(snarveier)" ] || feil "shortcut left behind"
[ -z "$(oppforinger)" ] || feil "Apps entry left behind"
! wine reg query 'HKLM\Software\MFL' >/dev/null 2>&1 || feil "registry key left behind"
echo "uninstalled: no file, shortcut or registry entry left"
