#!/usr/bin/env bash
# Large hostile inputs: each must end cleanly, with peak memory no larger
# than for a short token. Prints the peak memory of every case.
#   stress.sh PROGRAM
set -eu
shopt -s lastpipe  # kjor, last in each pipeline, runs in this shell
program=$(realpath "$1")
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

# Memory that runs out ends the program with one line and status 1, never
# an abort. Where the limit first lets the program start depends on the
# build and the system, so a range of limits is tried: each run must end
# whole, or fail before main, or end with the line.
minne=0
for kib in $(seq 4000 250 12000); do
  status=0
  (ulimit -v "$kib"; printf '1 2 3 4\n' | "$program" >"$dir/ut" 2>"$dir/feil") ||
    status=$?
  if [ "$status" -eq 1 ] && [ "$(tail -n 1 "$dir/feil")" = "$(basename "$program"): ikke nok minne" ]; then
    minne=$((minne + 1))
  elif [ "$status" -ne 0 ] && [ "$status" -ne 127 ] &&
    ! grep -q "Can't set the specified locale" "$dir/feil"; then
    echo "FAIL memory limit $kib KiB: status $status: $(tail -n 1 "$dir/feil")"; feil=1
  fi
done
echo "memory limits 4000-12000 KiB: $minne ended with 'ikke nok minne', none aborted"

exit $feil
