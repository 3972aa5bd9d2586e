#!/usr/bin/env bash
# make uninstall removes what cmake --install put in place, even after cpack
# has since rewritten install_manifest.txt with the package's /usr paths:
# installs into a temporary prefix from a build tree of its own, packages,
# uninstalls, and fails if a file is left. Then after a staged install
# (DESTDIR, as Debian's packaging makes one) over a live one: it removes
# the staged files and leaves the live ones. Exit 77: cpack or dpkg-deb
# missing.
#   avinstaller_test.sh SOURCE
set -euo pipefail
kilde=$(realpath "$1")
for verktoy in cpack dpkg-deb make; do
  command -v "$verktoy" >/dev/null || { echo "skipped: $verktoy is missing"; exit 77; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
bygg="$dir/bygg"
prefiks="$dir/et prefiks"  # a blank, as in "Program Files"

cmake -S "$kilde" -B "$bygg" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF >/dev/null
cmake --build "$bygg" --target snittplassering snittliste >/dev/null
cmake --install "$bygg" --prefix "$prefiks" >/dev/null
[ -x "$prefiks/bin/snittplassering" ] || { echo "avinstaller: nothing installed in $prefiks" >&2; exit 1; }
(cd "$bygg" && cpack -G DEB -B "$dir/pakke" >/dev/null)
make -s -C "$kilde" uninstall BUILD="$bygg"
igjen=$(find "$prefiks" -type f)
[ -z "$igjen" ] || { echo "avinstaller: left after make uninstall: $igjen" >&2; exit 1; }
echo "make uninstall removed every installed file, after cpack too"

# The live install under the prefix, then one staged for a package.
stadium="$dir/et stadium"
cmake --install "$bygg" --prefix "$prefiks" >/dev/null
DESTDIR="$stadium" cmake --install "$bygg" --prefix "$prefiks" >/dev/null
[ -x "$stadium$prefiks/bin/snittplassering" ] ||
  { echo "avinstaller: nothing staged in $stadium" >&2; exit 1; }
make -s -C "$kilde" uninstall BUILD="$bygg"
igjen=$(find "$stadium" -type f)
[ -z "$igjen" ] || { echo "avinstaller: left in the staging root after make uninstall: $igjen" >&2; exit 1; }
for fil in bin/snittplassering bin/snittliste; do
  [ -x "$prefiks/$fil" ] ||
    { echo "avinstaller: make uninstall after a staged install removed the live $prefiks/$fil" >&2; exit 1; }
done
echo "make uninstall after a staged install removed the staged files alone"
