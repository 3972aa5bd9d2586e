#!/usr/bin/env bash
# Batch speed: the program against a mawk program that prints the same
# dialogue, on the same generated input. Fails if the two outputs differ.
#   bench.sh PROGRAM GENERATOR     (ANTALL participants, PAR timed pairs)
set -euo pipefail
. "$(dirname "$(realpath "$0")")/felles.sh"
program=$(realpath "$1")
lag=$(realpath "$2")
antall=${ANTALL:-1000000}
par=${PAR:-7}
awkfil=$(dirname "$(realpath "$0")")/dialog.awk
command -v mawk >/dev/null || { echo "bench: mawk is missing (apt-get install mawk)" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export LC_ALL=C.UTF-8

"$lag" "$antall" >"$dir/inn"
"$program" <"$dir/inn" >"$dir/program.ut"
mawk -f "$awkfil" <"$dir/inn" >"$dir/awk.ut"
if ! cmp "$dir/program.ut" "$dir/awk.ut"; then
  echo "bench: the program's output differs from the reference" >&2
  exit 1
fi
echo "$antall participants, $(stat -c %s "$dir/program.ut") bytes of output, identical to mawk's"

# Wall seconds of one run of "$@", the input in, the output to $ut.
sekunder_til() {
  local start slutt
  start=$(date +%s%N)
  "$@" <"$dir/inn" >"$ut"
  slutt=$(date +%s%N)
  echo "scale=4; ($slutt - $start) / 1000000000" | bc
}

for ut in /dev/null "$dir/fil.ut"; do
  : >"$dir/forhold"
  for _ in $(seq "$par"); do
    a=$(sekunder_til "$program")
    b=$(sekunder_til mawk -f "$awkfil")
    echo "scale=4; $a / $b" | bc >>"$dir/forhold"
  done
  navn=$([ "$ut" = /dev/null ] && echo "/dev/null" || echo "a file")
  echo "time program/mawk, output to $navn, $par pairs: $(median_min_max <"$dir/forhold")"
done

for n in 10000 "$antall"; do
  "$lag" "$n" >"$dir/inn.$n"
  kib=$(/usr/bin/time -f %M "$program" <"$dir/inn.$n" 2>&1 >/dev/null)
  echo "peak memory, $n participants: $kib KiB"
done

if command -v valgrind >/dev/null; then
  "$lag" 100000 >"$dir/inn.cg"
  p=$(instruksjoner "$program" <"$dir/inn.cg")
  m=$(instruksjoner mawk -f "$awkfil" <"$dir/inn.cg")
  echo "instructions per participant (callgrind, 100000): program $((p / 100000)), mawk $((m / 100000)), ratio $(echo "scale=3; $p / $m" | bc)"
else
  echo "instructions per participant: skipped, valgrind is missing"
fi
