#!/usr/bin/env bash
# Builds the .deb from BUILD, unpacks it into a temporary root and runs the
# installed program once. Exit 77: the tools to do so are missing.
set -euo pipefail
bygg=$(realpath "$1")
for verktoy in cpack dpkg-deb; do
  command -v "$verktoy" >/dev/null || { echo "skipped: $verktoy is missing"; exit 77; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

(cd "$bygg" && cpack -G DEB -B "$dir/pakke" >/dev/null)
deb=$(ls "$dir"/pakke/*.deb)
dpkg-deb -x "$deb" "$dir/rot"
dpkg-deb -f "$deb" Package Version Architecture Depends

# Each library the programs link is named in Depends by its package.
avhengigheter=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | awk '{print $1}')
for bibliotek in $(objdump -p "$dir"/rot/usr/bin/* | awk '$1 == "NEEDED" {print $2}' | sort -u); do
  pakke=$(dpkg -S "*-linux-gnu/$bibliotek" 2>/dev/null | head -n 1 | cut -d: -f1)
  [ -n "$pakke" ] || { echo "no package holds $bibliotek"; exit 1; }
  grep -qxF "$pakke" <<<"$avhengigheter" ||
    { echo "Depends names no $pakke, whose $bibliotek the programs link"; exit 1; }
done

for fil in share/man/man1/snittplassering.1.gz \
           share/man/man1/snittliste.1.gz \
           share/doc/snittplassering/copyright \
           share/doc/snittplassering/changelog.gz \
           share/doc/snittplassering/LESMEG.txt \
           share/applications/snittplassering.desktop \
           share/icons/hicolor/48x48/apps/snittplassering.png \
           share/icons/hicolor/scalable/apps/snittplassering.svg; do
  test -f "$dir/rot/usr/$fil" || { echo "missing in the package: /usr/$fil"; exit 1; }
done
zcat "$dir/rot/usr/share/man/man1/snittplassering.1.gz" | grep -q '^\.TH SNITTPLASSERING 1'
ut=$(printf '1 2 3 4\n' | LC_ALL=C.UTF-8 "$dir/rot/usr/bin/snittplassering")
grep -qF 'Snittplasseringen 4 siste resultater er: 2 Flott innsats ' <<<"$ut"
zcat "$dir/rot/usr/share/man/man1/snittliste.1.gz" | grep -q '^\.TH SNITTLISTE 1'
ut=$(printf 'Ola;1;2;3;4\n' | LC_ALL=C.UTF-8 "$dir/rot/usr/bin/snittliste")
grep -qx 'Ola;1;2;3;4;2;Flott innsats' <<<"$ut"
echo "installed from $(basename "$deb") and ran"
