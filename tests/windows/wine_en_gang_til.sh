#!/usr/bin/env bash
# Runs one Windows test, COMMAND..., and runs it once more, saying so, when
# it failed with Wine's own crash: "wine: Unhandled page fault on read
# access to 0000000000000008", which Wine hits about once in fifteen runs
# and not on the next. Any other failure stands at once, and so does the
# second run's. The test's standard error comes out on its standard output.
#   wine_en_gang_til.sh COMMAND...
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: wine_en_gang_til.sh COMMAND..." >&2; exit 2; }
logg=$(mktemp) || { echo "wine_en_gang_til: cannot make a temporary file" >&2; exit 1; }
trap 'rm -f "$logg"' EXIT
"$@" 2>&1 | tee "$logg"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ] &&
   grep -q 'wine: Unhandled page fault on read access to 0*8 ' "$logg"; then
  echo "wine_en_gang_til: Wine itself crashed (unhandled page fault at 0x8); the test runs once more"
  "$@" 2>&1
  status=$?
fi
exit "$status"
