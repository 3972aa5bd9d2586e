#!/usr/bin/env bash
# The Windows tests' cleanup, wine_stopp.sh, on a stand-in for wineserver:
# it passes where -k ends the server, or none ran, and fails, naming the
# prefix, where the server still runs after -k.
#   wine_stopp_test.sh SOURCE
set -euo pipefail
stopp=$(realpath "$1")/tests/windows/wine_stopp.sh
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
feil() { echo "wine_stopp_test: $*" >&2; exit 1; }

# A server that runs while $dir/lever exists; -k removes it unless
# $dir/seig exists, and fails where none runs; -w waits while it runs.
cat >"$dir/wineserver" <<EOS
#!/bin/sh
case "\$1" in
  -k) [ -f "$dir/lever" ] || exit 1; [ -f "$dir/seig" ] || rm -f "$dir/lever" ;;
  -w) while [ -f "$dir/lever" ]; do sleep 0.1; done ;;
esac
EOS
chmod +x "$dir/wineserver"
export WINEPREFIX=$dir/prefiks

touch "$dir/lever"
"$stopp" "$dir/wineserver" >"$dir/ut" 2>&1 || feil "failed where -k ended the server: $(cat "$dir/ut")"
"$stopp" "$dir/wineserver" >"$dir/ut" 2>&1 || feil "failed where no server ran: $(cat "$dir/ut")"
touch "$dir/lever" "$dir/seig"
if "$stopp" "$dir/wineserver" >"$dir/ut" 2>&1; then feil "passed where the server outlived -k"; fi
grep -q "^wine_stopp: a wineserver of $WINEPREFIX still runs" "$dir/ut" ||
  feil "did not name the prefix whose server still runs: $(cat "$dir/ut")"
rm -f "$dir/lever"
echo "wine_stopp fails where a wineserver outlives -k, and only then"
