#!/usr/bin/env bash
# The Windows tests' runner, wine_en_gang_til.sh, on stand-ins for a test:
# one that Wine's crash fails once passes on its second run, saying so; one
# that fails otherwise fails after one run; one that crashes every time
# fails after two.
#   wine_en_gang_til_test.sh SOURCE
set -euo pipefail
runner=$(realpath "$1")/tests/windows/wine_en_gang_til.sh
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
feil() { echo "wine_en_gang_til_test: $*" >&2; exit 1; }
krasj='wine: Unhandled page fault on read access to 0000000000000008 at address 00006FFFFF4A1F2E (thread 0024), starting debugger...'

# standin NAME FAILURE...: a test that counts its runs in $dir/NAME.runs
# and on run N prints and fails with the Nth FAILURE, if there is one
# ("-" fails without a word), else passes.
standin() {
  local navn=$1
  shift
  {
    echo '#!/bin/sh'
    echo "echo x >>\"$dir/$navn.runs\""
    echo "n=\$(wc -l <\"$dir/$navn.runs\")"
    local i=1
    for f in "$@"; do
      if [ "$f" = - ]; then echo "[ \"\$n\" -ne $i ] || exit 1"
      else echo "[ \"\$n\" -ne $i ] || { echo '$f' >&2; exit 1; }"; fi
      i=$((i + 1))
    done
  } >"$dir/$navn" && chmod +x "$dir/$navn" || feil "cannot write $dir/$navn"
}
runs() { wc -l <"$dir/$1.runs"; }

standin en_krasj "$krasj"
"$runner" "$dir/en_krasj" >"$dir/en_krasj.ut" 2>&1 || feil "a test Wine crashed once did not pass on its second run: $(cat "$dir/en_krasj.ut")"
[ "$(runs en_krasj)" -eq 2 ] || feil "a test Wine crashed once ran $(runs en_krasj) times"
grep -q '^wine_en_gang_til: Wine itself crashed' "$dir/en_krasj.ut" ||
  feil "did not say that it ran the test again: $(cat "$dir/en_krasj.ut")"

standin annen_feil 'Expected equality of these values' -
if "$runner" "$dir/annen_feil" >"$dir/annen_feil.ut" 2>&1; then feil "passed a test that failed without Wine's crash"; fi
[ "$(runs annen_feil)" -eq 1 ] || feil "ran a test that failed without Wine's crash $(runs annen_feil) times"

standin to_krasj "$krasj" "$krasj"
if "$runner" "$dir/to_krasj" >"$dir/to_krasj.ut" 2>&1; then feil "passed a test Wine crashed twice"; fi
[ "$(runs to_krasj)" -eq 2 ] || feil "ran a test Wine crashed twice $(runs to_krasj) times"

standin annen_krasj 'wine: Unhandled page fault on read access to 00000000DEADBEEF at address 0000000140001000 (thread 0024), starting debugger...'
if "$runner" "$dir/annen_krasj" >"$dir/annen_krasj.ut" 2>&1; then feil "passed a test Wine crashed elsewhere"; fi
[ "$(runs annen_krasj)" -eq 1 ] || feil "ran a test Wine crashed elsewhere $(runs annen_krasj) times"

standin bestaar
"$runner" "$dir/bestaar" >"$dir/bestaar.ut" 2>&1 || feil "failed a test that passed"
[ "$(runs bestaar)" -eq 1 ] || feil "ran a test that passed $(runs bestaar) times"
echo "wine_en_gang_til runs a test once more after Wine's crash, and only then"
