#!/usr/bin/env bash
# Member-list speed: snittliste against a mawk program that prints the same
# table, on the same generated list, side by side in one run. Fails if the
# two tables differ.
#   liste.sh SNITTLISTE GENERATOR     (ANTALL members, PAR timed pairs)
set -euo pipefail
. "$(dirname "$(realpath "$0")")/felles.sh"
program=$(realpath "$1")
lag=$(realpath "$2")
antall=${ANTALL:-1000000}
par=${PAR:-7}
awkfil=$(dirname "$(realpath "$0")")/liste.awk
command -v mawk >/dev/null || { echo "bench: mawk is missing (apt-get install mawk)" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export LC_ALL=C.UTF-8

"$lag" "$antall" >"$dir/liste.csv"
"$program" "$dir/liste.csv" >"$dir/program.ut"
mawk -F';' -f "$awkfil" "$dir/liste.csv" >"$dir/awk.ut"
if ! cmp "$dir/program.ut" "$dir/awk.ut"; then
  echo "bench: snittliste's table differs from the reference" >&2
  exit 1
fi
echo "snittliste: $antall members, $(stat -c %s "$dir/program.ut") bytes of table, identical to mawk's"

for valg in "" --sorter; do
  : >"$dir/forhold"
  for _ in $(seq "$par"); do
    a=$(sekunder "$program" $valg "$dir/liste.csv")
    b=$(sekunder mawk -F';' -f "$awkfil" "$dir/liste.csv")
    echo "scale=4; $a / $b" | bc >>"$dir/forhold"
  done
  echo "time snittliste${valg:+ $valg}/mawk, $par pairs: $(median_min_max <"$dir/forhold")"
done

# Without --sorter memory stays flat: the same for a small list as a large,
# but for the members seen. The program's messages go elsewhere than the
# figure.
"$lag" 10000 >"$dir/liten.csv"
for fil in liten.csv liste.csv; do
  kib=$(/usr/bin/time -o "$dir/tid" -f %M "$program" "$dir/$fil" >/dev/null 2>&1; cat "$dir/tid")
  echo "peak memory, snittliste, $(($(wc -l <"$dir/$fil") - 1)) members: $kib KiB"
done
kib=$(/usr/bin/time -o "$dir/tid" -f %M "$program" --sorter "$dir/liste.csv" >/dev/null 2>&1; cat "$dir/tid")
echo "peak memory, snittliste --sorter, $antall members: $kib KiB ($((kib * 1024 / antall)) bytes a member)"

if command -v valgrind >/dev/null; then
  "$lag" 100000 >"$dir/liste.cg"
  p=$(instruksjoner "$program" "$dir/liste.cg")
  m=$(instruksjoner mawk -F';' -f "$awkfil" "$dir/liste.cg")
  echo "instructions per member (callgrind, 100000): snittliste $((p / 100000)), mawk $((m / 100000)), ratio $(echo "scale=3; $p / $m" | bc)"
  # A season of the same members, ten competitions: its cost a member
  # against the plain list's.
  "$lag" 100000 sesong >"$dir/sesong.cg"
  s=$(instruksjoner "$program" "$dir/sesong.cg")
  echo "instructions per member, a season of ten (callgrind, 100000): snittliste $((s / 100000)), $(echo "scale=3; $s / $p" | bc) of the plain list's"
  "$lag" 10000 sesong >"$dir/sesong-liten.csv"
  "$lag" "$antall" sesong >"$dir/sesong.csv"
  for fil in sesong-liten.csv sesong.csv; do
    kib=$(/usr/bin/time -o "$dir/tid" -f %M "$program" "$dir/$fil" >/dev/null 2>&1; cat "$dir/tid")
    echo "peak memory, snittliste, a season, $(($(wc -l <"$dir/$fil") - 1)) members: $kib KiB"
  done
else
  echo "instructions per member: skipped, valgrind is missing"
fi
