#!/usr/bin/env bash
# The table opened in a spreadsheet runs nothing a name holds: LibreOffice
# Calc reads snittliste's table with the filter options a user picks for
# it (';', '"', UTF-8, from line 1), and every name that a formula's
# first character starts comes back a text cell, its ' kept in sight
# ('=1+1), never the formula's value.
#   formler_test.sh SNITTLISTE
# Exit 77: LibreOffice is not installed.
set -euo pipefail
command -v soffice >/dev/null ||
  { echo "skipped: soffice is missing (apt-get install libreoffice-calc-nogui)"; exit 77; }
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export LC_ALL=C.UTF-8

printf '%s\n' 'Navn;P1;P2;P3;P4' '=1+1;1;2;3;4' '+47 Ola;1;2;3;4' \
  '-Kari;1;2;3;4' '@SUM(A1);1;2;3;4' '"	=2*3";1;2;3;4' |
  "$program" >"$dir/tabell.csv" 2>/dev/null
soffice -env:UserInstallation="file://$dir/profil" --headless \
  --infilter=CSV:59,34,76,1 --convert-to fods --outdir "$dir" \
  "$dir/tabell.csv" >/dev/null 2>&1

# The first cell of each row after the heading: its type and its text.
celler=$(tr -d '\n' <"$dir/tabell.fods" |
  grep -o '<table:table-row[^>]*>[[:space:]]*<table:table-cell[^>]*>[[:space:]]*<text:p>[^<]*' |
  sed 's/.*<table:table-cell\([^>]*\)>[[:space:]]*<text:p>/\1|/' |
  sed -n '2,$p')
# As Calc's XML holds them; a tab in a name is written as a blank.
forventet=(
  "&apos;=1+1" "&apos;+47 Ola" "&apos;-Kari" "&apos;@SUM(A1)" "&apos; =2*3"
)
feil=0
i=0
while IFS= read -r linje; do
  type=$(sed -n 's/.*office:value-type="\([a-z]*\)".*/\1/p' <<<"${linje%%|*}")
  tekst=${linje#*|}
  if [ "$type" != "string" ] || [ "$tekst" != "${forventet[$i]}" ]; then
    echo "FAIL row $((i + 2)): type '$type', text '$tekst', not the text '${forventet[$i]}'"
    feil=1
  fi
  i=$((i + 1))
done <<<"$celler"
[ "$i" -eq ${#forventet[@]} ] ||
  { echo "FAIL: $i name cells read, not ${#forventet[@]}"; feil=1; }
exit $feil
