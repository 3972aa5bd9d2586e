#!/bin/sh
# The Windows .zip, the same byte for byte from the same source: what
# cmake --install puts in place, under one folder, entries sorted and dated
# DATE (seconds since 1970), without owners or extra time fields.
#   lag_zip.sh CMAKE WINBUILD NAME DATE     (makes WINBUILD/NAME.zip)
set -eu
cmake=$1
bygg=$(realpath "$2")
navn=$3
dato=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
umask 022
"$cmake" --install "$bygg" --prefix "$dir/$navn" >/dev/null
find "$dir/$navn" -exec touch -h -d "@$dato" {} +
rm -f "$bygg/$navn.zip"
cd "$dir"
find "$navn" -type f | LC_ALL=C sort | TZ=UTC zip -X -q -@ "$bygg/$navn.zip"
echo "$bygg/$navn.zip"
