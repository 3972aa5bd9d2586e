#!/usr/bin/env bash
# The packages are the same bytes whoever builds them: builds them again,
# once from a second clone of the committed tree at another path, under
# umask 002, another time zone and another locale, and once from the
# source tarball (make dist) without git, and fails unless the .deb, the
# .zip and the .exe of each equal those in BUILD/utgivelse and WINBUILD.
# (The MSI is left out: wixl writes a new package code every time.)
#   gjenskap.sh BUILD WINBUILD       (after make package, in a git clone)
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: tests/gjenskap.sh BUILD WINBUILD   (after make package)" >&2
  exit 2
fi
bygg=$(realpath "$1")
winbygg=$(realpath "$2")
versjon=$(sed -n 's/^project.snittplassering VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
klon="$dir/en annen sti/snittplassering"
git clone -q "$(pwd)" "$klon"
(cd "$klon" && umask 002 && TZ=Pacific/Chatham LC_ALL=C make package dist) \
  >"$dir/logg" 2>&1 || { cat "$dir/logg" >&2; exit 1; }
mkdir "$dir/tarball"
tar -xzf "$klon/build/utgivelse/snittplassering-$versjon.tar.gz" -C "$dir/tarball"
tarball="$dir/tarball/snittplassering-$versjon"
(cd "$tarball" && make package) >"$dir/logg" 2>&1 || { cat "$dir/logg" >&2; exit 1; }

sammenlign() {  # sammenlign FILE OURS: the same in both other builds
  for annen in "$klon" "$tarball"; do
    cmp "$2" "$annen/$1" ||
      { echo "gjenskap: $(basename "$1") differs in the build in $annen" >&2; exit 1; }
  done
  echo "$(sha256sum "$2" | cut -c1-64)  $(basename "$1"): the same from all three builds"
}
sammenlign "build/utgivelse/snittplassering_${versjon}_amd64.deb" \
  "$bygg/utgivelse/snittplassering_${versjon}_amd64.deb"
sammenlign "build/utgivelse/snittplassering-$versjon-win64.zip" \
  "$bygg/utgivelse/snittplassering-$versjon-win64.zip"
sammenlign build-windows/snittplassering.exe "$winbygg/snittplassering.exe"
sammenlign build-windows/snittliste.exe "$winbygg/snittliste.exe"
