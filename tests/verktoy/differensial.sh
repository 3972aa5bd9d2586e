#!/usr/bin/env bash
# Differential run: version 1.5.0 (commit 088724e) and a new build are fed
# the same inputs, one input a run, side by side, and their standard
# output, standard error and exit status must be the same. Not part of
# make test: it builds 1.5.0 and takes minutes.
#
#   tests/verktoy/differensial.sh [OPTION]... [NEW-BUILD]
#
# NEW-BUILD is a build tree holding snittliste and snittplassering
# (default build/). Options:
#   --gammel DIR          1.5.0's build tree; built there with the release
#                         preset where it holds no programs, and kept (without
#                         it 1.5.0 is built in a temporary folder)
#   --windows-ny DIR      the new Windows build tree (default build-windows/)
#   --windows-gammel DIR  as --gammel, for 1.5.0's .exe (the windows preset)
#   --uten-wine           leave out snittplassering.exe under Wine
#   --kjente              allow the two faults the rebuilt list reader mends:
#                         a line whose first character that is not a blank
#                         is a NUL no longer vanishes, and a comment line's
#                         open quote no longer swallows the lines after it
#                         (a difference that goes when 1.5.0 is given the
#                         input with those NULs made U+0001 and those quotes
#                         made ', is counted as one of them, not as a
#                         difference); without it, every difference counts
#   --lagre-kjente        with --kjente, save those too (ulike/KIND-kjent/)
#   --ventet FILE         inputs whose differences are expected, one a line,
#                         named as their folders under ulike/ are
#                         (liste/generert/1002, plassering/wine/36; # comments)
#   --antall N            generated lists free of both faults (default 100000)
#   --antall-feil N       generated lists holding each fault (default 5000)
#   --antall-plassering N generated streams and rows for the dialogue (20000)
#   --antall-wine N       generated inputs for the .exe under Wine (200)
#   --frø TEXT            the generator's seed (default 1): the same seed,
#                         the same inputs
#   --uten-stress         leave out make stress's large inputs
#   -j N                  runs side by side (default: the number of cores)
#
# What it keeps in NEW-BUILD/differensial/: ulike/, every difference as
# a folder holding the input (its files, inn for standard input, and
# kommando) and both programs' outputs (gammel.ut, gammel.feil,
# gammel.status, ny.*), emptied at each run; lokaler/, the locales
# (tests/verktoy/lag_lokaler.sh); stress/, the large inputs; wineprefix/.
# It prints the count of inputs of each kind, then a summary line, and
# exits 1 on any difference it does not allow. Examples:
#   tests/verktoy/differensial.sh --gammel /tmp/snitt-1.5.0 --kjente build
#   tests/verktoy/differensial.sh --antall 2000 --uten-stress --uten-wine
set -eu
GAMMEL_COMMIT=088724e
kilde=$(cd "$(dirname "$0")/../.." && pwd)

gammel='' windows_gammel='' windows_ny=build-windows wine=1
pyvalg=()
while [ $# -gt 0 ]; do
  case $1 in
    --gammel) gammel=$2; shift 2 ;;
    --windows-gammel) windows_gammel=$2; shift 2 ;;
    --windows-ny) windows_ny=$2; shift 2 ;;
    --uten-wine) wine=; shift ;;
    --kjente | --lagre-kjente | --uten-stress) pyvalg+=("$1"); shift ;;
    --ventet) pyvalg+=(--ventet "$(realpath "$2")"); shift 2 ;;
    --antall | --antall-feil | --antall-plassering | --antall-wine | --frø | -j)
      pyvalg+=("$1" "$2"); shift 2 ;;
    -h | --help) sed -n '2,/^set -eu/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "differensial: unknown option $1 (--help lists them)" >&2; exit 2 ;;
    *) break ;;
  esac
done
ny=$(realpath "${1:-build}")
for p in snittliste snittplassering; do
  [ -x "$ny/$p" ] || { echo "differensial: $ny/$p is missing (make build)" >&2; exit 2; }
done
arbeid=$ny/differensial
mkdir -p "$arbeid"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
start=$(date +%s)

# bygg DIR PRESET TARGET...: 1.5.0 built in DIR from its committed tree,
# unless DIR already holds the targets.
bygg() {
  local dir=$1 preset=$2 mangler=
  shift 2
  for m in "$@"; do [ -e "$dir/$m" ] || mangler=1; done
  [ -n "$mangler" ] || return 0
  if [ ! -d "$tmp/kilde" ]; then
    mkdir "$tmp/kilde"
    git -C "$kilde" archive "$GAMMEL_COMMIT" | tar -x -C "$tmp/kilde"
  fi
  echo "differensial: building $GAMMEL_COMMIT in $dir (preset $preset)"
  if ! { cmake -S "$tmp/kilde" --preset "$preset" -B "$dir" &&
         cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target "${@%.exe}"; } >"$tmp/bygg.log" 2>&1; then
    cat "$tmp/bygg.log" >&2
    echo "differensial: cannot build $GAMMEL_COMMIT" >&2
    exit 2
  fi
}
gammel=${gammel:-$tmp/gammel}
mkdir -p "$gammel"
gammel=$(realpath "$gammel")
bygg "$gammel" release snittliste snittplassering

# The single-byte locale, made as the tests make theirs.
lokaler=
if "$kilde/tests/verktoy/lag_lokaler.sh" "$arbeid/lokaler" >"$tmp/lokaler.log" 2>&1; then
  lokaler=$arbeid/lokaler
else
  echo "differensial: no nb_NO.ISO-8859-1, the runs in a single-byte locale are left out: $(tail -n 1 "$tmp/lokaler.log")"
fi

# The Windows programs under Wine, in a prefix of their own whose
# wineserver stays up until the end.
winevalg=()
if [ -n "$wine" ]; then
  if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
    echo "differensial: wine is missing (apt-get install wine wine64): the .exe under Wine is left out"
  elif ! command -v x86_64-w64-mingw32-g++ >/dev/null; then
    echo "differensial: MinGW-w64 is missing (apt-get install g++-mingw-w64-x86-64): the .exe under Wine is left out"
  elif [ ! -f "$windows_ny/snittplassering.exe" ]; then
    echo "differensial: $windows_ny/snittplassering.exe is missing (make windows): the .exe under Wine is left out"
  else
    windows_ny=$(realpath "$windows_ny")
    windows_gammel=${windows_gammel:-$tmp/gammel-windows}
    mkdir -p "$windows_gammel"
    windows_gammel=$(realpath "$windows_gammel")
    bygg "$windows_gammel" windows snittplassering.exe
    export WINEPREFIX=$arbeid/wineprefix WINEDEBUG=-all
    setarch=$(command -v setarch || true)
    ${setarch:+$setarch -R} "$kilde/tests/windows/wine_start.sh" wine wineserver ||
      { echo "differensial: cannot start Wine in $WINEPREFIX" >&2; exit 2; }
    trap 'wineserver -k 2>/dev/null || true; rm -rf "$tmp"' EXIT
    winevalg=(--wine-gammel "$windows_gammel" --wine-ny "$windows_ny" --wineprefiks "$WINEPREFIX")
  fi
fi

rm -rf "$arbeid/ulike"
mkdir -p "$arbeid/ulike" "$arbeid/stress"
echo "differensial: $gammel against $ny, $(($(date +%s) - start)) s to set up"
status=0
python3 "$kilde/tests/verktoy/differensial.py" --gammel "$gammel" --ny "$ny" \
  --kilde "$kilde" --ut "$arbeid/ulike" --stress-mappe "$arbeid/stress" \
  --tmp "$tmp" ${lokaler:+--lokaler "$lokaler"} ${winevalg[@]+"${winevalg[@]}"} \
  ${pyvalg[@]+"${pyvalg[@]}"} || status=$?
echo "differensial: $(($(date +%s) - start)) s in all"
exit $status
