#!/usr/bin/env bash
# Workbook speed: snittliste on the bench's member list as an .xlsx,
# against Gnumeric's ssconvert turning the same workbook into CSV, and
# against snittliste on the list as CSV. Fails if the workbook's table
# differs from the CSV's.
#   arbeidsbok.sh SNITTLISTE LAG_LISTE LAG_BOK   (BOK_ANTALL members, PAR pairs)
set -euo pipefail
. "$(dirname "$(realpath "$0")")/felles.sh"
program=$(realpath "$1")
lag=$(realpath "$2")
lag_bok=$(realpath "$3")
antall=${BOK_ANTALL:-100000}
par=${PAR:-5}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export LC_ALL=C.UTF-8

# The workbook as LibreOffice saves the list, where it is installed (as
# the club's secretary would save it); else as lag_bok writes it.
lag_bok() {  # lag_bok LIST.csv BOOK.xlsx
  if command -v soffice >/dev/null; then
    soffice -env:UserInstallation="file://$dir/profil" --headless \
      --infilter=CSV:59,34,76,1 --convert-to xlsx --outdir "$dir/lo" "$1" >/dev/null 2>&1
    mv "$dir/lo/$(basename "${1%.csv}").xlsx" "$2"
  else
    "$lag_bok" --delte "$2" "$1"
  fi
}
"$lag" "$antall" >"$dir/liste.csv"
lag_bok "$dir/liste.csv" "$dir/liste.xlsx"
"$program" "$dir/liste.csv" >"$dir/csv.ut"
"$program" "$dir/liste.xlsx" >"$dir/bok.ut"
if ! cmp "$dir/csv.ut" "$dir/bok.ut"; then
  echo "bench: the workbook's table differs from the CSV's" >&2
  exit 1
fi
echo "snittliste: $antall members as .xlsx ($(stat -c %s "$dir/liste.xlsx") bytes), the same table as the CSV's"

: >"$dir/mot_csv"
for _ in $(seq "$par"); do
  a=$(sekunder "$program" "$dir/liste.xlsx")
  b=$(sekunder "$program" "$dir/liste.csv")
  echo "scale=4; $a / $b" | bc >>"$dir/mot_csv"
done
echo "time snittliste .xlsx/.csv, $par pairs: $(median_min_max <"$dir/mot_csv")"

if command -v ssconvert >/dev/null; then
  : >"$dir/mot_ssconvert"
  for _ in $(seq "$par"); do
    a=$(sekunder "$program" "$dir/liste.xlsx")
    rm -f "$dir/ss.csv"
    b=$(sekunder ssconvert "$dir/liste.xlsx" "$dir/ss.csv")
    echo "scale=4; $a / $b" | bc >>"$dir/mot_ssconvert"
  done
  echo "time snittliste .xlsx/ssconvert to CSV, $par pairs: $(median_min_max <"$dir/mot_ssconvert") (at most 0.125)"
else
  echo "time against ssconvert: skipped, Gnumeric is missing (apt-get install gnumeric)"
fi

# Memory flat: the same for a small workbook as a large, but for the
# members seen.
"$lag" 10000 >"$dir/liten.csv"
lag_bok "$dir/liten.csv" "$dir/liten.xlsx"
for fil in liten.xlsx liste.xlsx; do
  kib=$(/usr/bin/time -o "$dir/tid" -f %M "$program" "$dir/$fil" >/dev/null 2>&1; cat "$dir/tid")
  echo "peak memory, snittliste, $fil: $kib KiB"
done

# Where the time goes: inflating, parsing the XML, and the rest.
if command -v valgrind >/dev/null && command -v callgrind_annotate >/dev/null; then
  valgrind --tool=callgrind --callgrind-out-file="$dir/cg" "$program" "$dir/liste.xlsx" >/dev/null 2>&1
  callgrind_annotate --inclusive=yes "$dir/cg" >"$dir/cg.txt" 2>/dev/null
  alt=$(sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' "$dir/cg.txt" | tr -d ,)
  andel() {  # the inclusive share of the first function matching $1
    local n
    n=$(grep -E ":$1 \\[" "$dir/cg.txt" | head -1 | sed 's/^ *\([0-9,]*\).*/\1/' | tr -d ,)
    echo "scale=3; ${n:-0} / $alt" | bc
  }
  echo "share of instructions: inflating $(andel 'inflate'), parsing the XML with what it calls $(andel 'xmlParseChunk'), of $((alt / antall)) a member"
else
  echo "share of instructions: skipped, valgrind is missing"
fi
