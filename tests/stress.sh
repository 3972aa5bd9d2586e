#!/usr/bin/env bash
# Large hostile inputs: each must end cleanly, with peak memory no larger
# than for a short token. Prints the peak memory of every case. LISTE,
# snittliste, is given too little memory for its --sorter.
#   stress.sh PROGRAM [LISTE]
set -eu
shopt -s lastpipe  # kjor, last in each pipeline, runs in this shell
program=$(realpath "$1")
liste=${2:+$(realpath "$2")}
grense_kib=16384
export LC_ALL=C.UTF-8
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
feil=0

# kjor NAME EXPECTED-LAST-LINE: runs the program on standard input, checks
# peak memory and, if given, the result line it must print. Every case
# rejects values, so each must end with status 1 and the count of them
# last on standard error.
kjor() {
  local navn=$1 forventet=${2:-} status=0
  /usr/bin/time -o "$dir/tid" -f %M "$program" >"$dir/ut" 2>"$dir/feil" ||
    status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAIL $navn: exit status $status, not 1"; feil=1; return
  fi
  if ! tail -n 1 "$dir/feil" | grep -q ' ble avvist; resultatene etter den'; then
    echo "FAIL $navn: the count of rejected values is not last on stderr"; feil=1
  fi
  local kib inn_ut
  # time adds a line of its own about the status before the figure.
  kib=$(tail -n 1 "$dir/tid")
  inn_ut=$(stat -c %s "$dir/ut")
  printf '%-34s peak %6s KiB, %11s bytes out, %6s lines on stderr\n' \
    "$navn" "$kib" "$inn_ut" "$(wc -l <"$dir/feil")"
  if [ "$kib" -ge "$grense_kib" ]; then echo "FAIL $navn: peak memory $kib KiB"; feil=1; fi
  if [ -n "$forventet" ] && ! grep -qF "$forventet" "$dir/ut"; then
    echo "FAIL $navn: no '$forventet' in the output"; feil=1
  fi
}

resultat='Snittplasseringen 4 siste resultater er: 2 Flott innsats '
printf 'x 9\n1 2 3 4\n' | kjor "short token" "$resultat"
{ head -c 300000000 /dev/zero | tr '\0' 7; printf ' 9\n1 2 3 4\n'; } |
  kjor "300 MB token of digits" "$resultat"
{ head -c 300000000 /dev/zero | tr '\0' x; printf ' 9\n1 2 3 4\n'; } |
  kjor "300 MB token of letters" "$resultat"
# Without 0x1A, which would end the input early.
head -c 50000000 /dev/urandom | tr -d '\032' | kjor "50 MB of random bytes"
{ yes '12ab 4 -- 7 1.5 +3 x9 0000000000000000000000000000000000000000001' |
    tr x '\0' | tr -d '\n' | head -c 50000000; printf '\n'; } |
  kjor "50 MB line of junk with NUL bytes"
yes '5 +6 -7 12ab 99999999999 8' | head -c 50000000 | kjor "50 MB of mixed lines"

# --sorter holds every row: more members than memory ends with one line
# and status 1, the heading written and the rows lost, never an abort.
if [ -n "$liste" ]; then
  grense_v_kib=100000
  status=0
  yes 'Ola Nordmann;1;2;3;4' | head -n 3000000 |
    (ulimit -v "$grense_v_kib" &&
      exec /usr/bin/time -o "$dir/tid" -f %M "$liste" --sorter) \
      >"$dir/ut" 2>"$dir/feil" || status=$?
  printf '%-34s peak %6s KiB under ulimit -v %s\n' "--sorter on 3 M members" \
    "$(tail -n 1 "$dir/tid")" "$grense_v_kib"
  if [ "$status" -ne 1 ]; then
    echo "FAIL --sorter out of memory: exit status $status, not 1"; feil=1
  fi
  if [ "$(cat "$dir/feil")" != "snittliste: ikke nok minne; tabellens rader er ikke skrevet" ]; then
    echo "FAIL --sorter out of memory: stderr: $(head -c 300 "$dir/feil")"; feil=1
  fi
  if [ "$(wc -l <"$dir/ut")" -ne 1 ]; then
    echo "FAIL --sorter out of memory: more than the heading written"; feil=1
  fi
fi

exit $feil
