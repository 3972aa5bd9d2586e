#!/usr/bin/env bash
# The packages are the same bytes whoever builds them: builds them again,
# once from a second clone of the committed tree at another path, under
# umask 002, another time zone and another locale, and once from the
# source tarball (make dist) without git and, when run as root, as another
# user (nobody); fails unless the .deb, the .zip, the .exe and the MSI of
# each equal those in BUILD/utgivelse and WINBUILD.
#   gjenskap.sh BUILD WINBUILD       (after make package, in a git clone)
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: tests/pakke/gjenskap.sh BUILD WINBUILD   (after make package)" >&2
  exit 2
fi
bygg=$(realpath "$1")
winbygg=$(realpath "$2")
versjon=$(cat "$bygg/versjon")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
klon="$dir/en annen sti/snittplassering"
git clone -q "$(pwd)" "$klon"
(cd "$klon" && umask 002 && TZ=Pacific/Chatham LC_ALL=C make package dist) \
  >"$dir/logg" 2>&1 || { cat "$dir/logg" >&2; exit 1; }
mkdir "$dir/tarball"
tar -xzf "$klon/build/utgivelse/snittplassering-$versjon.tar.gz" -C "$dir/tarball"
tarball="$dir/tarball/snittplassering-$versjon"
# A .zip that stored owners would differ for a builder with another uid.
som=()
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$dir"
  chown -R nobody:nogroup "$dir/tarball"
  som=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$tarball")
fi
(cd "$tarball" && "${som[@]}" make package) >"$dir/logg" 2>&1 || { cat "$dir/logg" >&2; exit 1; }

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
sammenlign "build/utgivelse/snittplassering-$versjon-win64.msi" \
  "$bygg/utgivelse/snittplassering-$versjon-win64.msi"

# And for any builder: no entry of the .zip carries extra fields (owners,
# more time stamps).
zip="$bygg/utgivelse/snittplassering-$versjon-win64.zip"
if zipinfo -v "$zip" | grep 'length of extra field' | grep -qv ': *0 bytes'; then
  echo "gjenskap: $(basename "$zip") has entries with extra fields (owners or times)" >&2
  exit 1
fi
echo "$(basename "$zip"): no owners or extra time stamps"
