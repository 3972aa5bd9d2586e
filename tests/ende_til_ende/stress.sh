#!/usr/bin/env bash
# Large hostile inputs: each must end cleanly, with peak memory no larger
# than for a short token, the list reader's within 10 s. Prints the time
# and peak memory of every case.
#   stress.sh SNITTPLASSERING SNITTLISTE
set -eu
shopt -s lastpipe  # kjor, last in each pipeline, runs in this shell
program=$(realpath "$1")
liste=$(realpath "$2")
grense_kib=16384
grense_s=10
export LC_ALL=C.UTF-8
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
feil=0
sek=0
status=0

kib=0

# maal NAME PROGRAM [ARGUMENT]...: runs PROGRAM on standard input into
# $dir/ut and $dir/feil, prints its time and peak memory and checks the
# memory; the seconds go to $sek, the peak to $kib, the exit status to
# $status.
maal() {
  local navn=$1
  shift
  status=0
  /usr/bin/time -o "$dir/tid" -f '%e %M' "$@" >"$dir/ut" 2>"$dir/feil" ||
    status=$?
  # time adds a line of its own about the status before the figures.
  read -r sek kib < <(tail -n 1 "$dir/tid")
  printf '%-34s %6s s, peak %6s KiB, %11s bytes out, %7s lines on stderr\n' \
    "$navn" "$sek" "$kib" "$(stat -c %s "$dir/ut")" "$(wc -l <"$dir/feil")"
  if [ "$kib" -ge "$grense_kib" ]; then echo "FAIL $navn: peak memory $kib KiB"; feil=1; fi
}

# kjor NAME EXPECTED-LAST-LINE: the dialogue on standard input, checked
# as maal does and, if given, for the result line it must print. Every case
# rejects values, so each must end with status 1 and the count of them
# last on standard error.
kjor() {
  local navn=$1 forventet=${2:-}
  maal "$navn" "$program"
  if [ "$status" -ne 1 ]; then
    echo "FAIL $navn: exit status $status, not 1"; feil=1; return
  fi
  if ! tail -n 1 "$dir/feil" | grep -q ' ble avvist; resultatene etter den'; then
    echo "FAIL $navn: the count of rejected values is not last on stderr"; feil=1
  fi
  if [ -n "$forventet" ] && ! grep -qF "$forventet" "$dir/ut"; then
    echo "FAIL $navn: no '$forventet' in the output"; feil=1
  fi
}

# kjor_liste NAME LINES [STATUS [ARGUMENT]...]: the list reader on
# standard input, with the arguments given, checked as maal does, and to
# end within grense_s: what it reads is each line at most twice. Each case
# ends in Ola's row, which must be the last of the table, with LINES lines
# on standard error, errors or notices, and STATUS, 1 unless given.
kjor_liste() {
  local navn=$1 linjer=$2 ventet=${3:-1}
  shift $(($# < 3 ? $# : 3))
  maal "$navn" "$liste" "$@"
  if awk -v s="$sek" -v g="$grense_s" 'BEGIN { exit !(s >= g) }'; then
    echo "FAIL $navn: $sek s"; feil=1
  fi
  if [ "$status" -ne "$ventet" ]; then
    echo "FAIL $navn: exit status $status, not $ventet"; feil=1; return
  fi
  if [ "$(tail -n 1 "$dir/ut")" != 'Ola;1;2;3;4;2;Flott innsats' ]; then
    echo "FAIL $navn: Ola's row is not last in the output"; feil=1
  fi
  if [ "$(wc -l <"$dir/feil")" -ne "$linjer" ]; then
    echo "FAIL $navn: not $linjer lines on stderr"; feil=1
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

# The record reader: lines whose quotes open records over several lines,
# most of which never hold.
{ yes 'a";"' | head -n 400000; echo 'Ola;1;2;3;4'; } |
  kjor_liste "400,000 lines each opening a quote" 400000
{ printf '1023;"Per\n'; head -c 5000000 /dev/zero | tr '\0' '\n'; echo 'Ola;1;2;3;4'; } |
  kjor_liste "open quote, 5 MB of empty lines" 1
# A 10 MB line of invalid UTF-16 (lone surrogates, D8D8): one message for
# it, and no memory kept for each of its characters.
{ printf '\xff\xfe'; head -c 10000000 /dev/zero | tr '\0' '\330'
  printf '\r\000\n\000'; printf 'Ola;1;2;3;4\r\n' | iconv -f ascii -t utf-16le; } |
  kjor_liste "10 MB line of invalid UTF-16" 1
# A line or a record holds at most four times its bytes, a list's heading
# too: a heading of a million empty fields before its words and a member
# of as many under it, a heading of them after its words, and a first
# member of as many rejected under --felt, which is read ahead of and
# judged after the next line. Each peak is shown beside its bound: the
# peak for a MiB of short lines, which fills the same buffers, and four
# times the long lines' MiB. A peak more than a MiB past it fails.
yes 'Ola;1;2;3;4' | head -n 90000 | maal "1 MiB of short lines" "$liste"
grund_kib=$kib
# grense NAME MIB: the peak against the bound for MIB MiB of long lines.
grense() {
  local grense=$((grund_kib + 4 * 1024 * $2))
  printf '%-34s %6s KiB of at most %s, four times %s MiB more\n' "" "$kib" \
    "$grense" "$2"
  if [ "$kib" -gt $((grense + 1024)) ]; then
    echo "FAIL $1: peak memory $kib KiB, past four times its lines"; feil=1
  fi
}
{ head -c 1048000 /dev/zero | tr '\0' ';'; echo 'Navn;P1;P2;P3;P4'
  head -c 1048000 /dev/zero | tr '\0' ';'; echo 'Ola;1;2;3;4'; } |
  kjor_liste "1 MiB heading of empty fields" 0 0
grense "1 MiB heading of empty fields" 2
{ printf 'Navn;P1;P2;P3;P4'; head -c 1048000 /dev/zero | tr '\0' ';'; echo
  echo 'Kari;5;6;7;8'; echo 'Ola;1;2;3;4'; } |
  kjor_liste "1 MiB heading, empty fields after" 0 0
grense "1 MiB heading, empty fields after" 1
{ printf 'Ola;Per;1;2;x;4'; head -c 1048500 /dev/zero | tr '\0' ';'; echo
  echo 'Ola;;1;2;3;4'; } |
  kjor_liste "1 MiB line rejected, --felt=3-6" 1 1 --felt=3-6
grense "1 MiB line rejected, --felt=3-6" 1
# Records of three lines, each a title above the list: noted, status 0.
{ yes '"
""' | head -n 2000000; echo 'Ola;1;2;3;4'; } |
  kjor_liste 'alternating " and "" lines' 500000 0

# --sorter holds every row: more members than memory ends with one line
# and status 1, the heading written and the rows lost, never an abort.
grense_v_kib=100000
status=0
# Each a member of its own, as a club's list is.
seq 3000000 | sed 's/.*/Ola Nordmann &;1;2;3;4/' |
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
