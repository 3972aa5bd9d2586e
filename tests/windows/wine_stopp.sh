#!/bin/sh
# Ends the wineserver of the Windows tests' prefix, and Wine's services
# with it, after the tests (wine_start.sh keeps them running), and fails
# if a server of the prefix still runs 10 s after: one left behind would
# hold the prefix, and a later run would find it in the state it left.
#   wine_stopp.sh WINESERVER
# -k fails where no server runs; only what runs after it counts.
"$1" -k 2>/dev/null
if ! timeout 10 "$1" -w; then
  echo "wine_stopp: a wineserver of $WINEPREFIX still runs 10 s after wineserver -k" >&2
  exit 1
fi
