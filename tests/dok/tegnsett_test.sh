#!/usr/bin/env bash
# The encodings snittliste's manual page names are the program's: the
# usage error it quotes for an unknown encoding is the one the program
# writes, every name the program lists stands in bold in the item of
# --tegnsett or --ut-tegnsett, and every name in bold there the option
# takes.
#   tegnsett_test.sh SNITTLISTE PAGE   (the build tree's dok/snittliste.1)
# Exit 77: neither mandoc nor man is installed.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=gjengi.sh
. "$(dirname "$0")/gjengi.sh"
[ ${#gjengivere[@]} -gt 0 ] ||
  { echo "skipped: neither mandoc nor man is installed (apt-get install mandoc)"; exit 77; }
program=$1
side=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
feil=0
# Wide enough that no paragraph breaks, nor a name in it.
gjengi "${gjengivere[0]}" 1000 "$side" fet >"$dir/fet"
sed $'s/.\b//g' "$dir/fet" | sed 's/^ *//' >"$dir/side"

# navn_i_punkt TAG: the words in bold in the item whose tag is TAG, each
# on a line: the body's lines, indented past the tag, up to the next
# line that is not.
navn_i_punkt() {
  awk -v merke="$1" '
    function fet(i) { return substr($0, i + 1, 1) == "\010" && substr($0, i + 2, 1) == substr($0, i, 1) }
    { ren = $0; gsub(/.\010/, "", ren) }
    ren == "       " merke { inne = 1; next }
    inne && ren != "" && ren !~ /^        / { exit }
    inne {
      # A character in bold is c BACKSPACE c; bold text is a run of them,
      # and of the blanks between them, which stay plain.
      ord = ""
      for (i = 1; i <= length($0); i++) {
        if (fet(i)) { ord = ord substr($0, i, 1); i += 2; continue }
        if (ord != "" && substr($0, i, 1) == " " && fet(i + 1)) { ord = ord " "; continue }
        if (ord != "") print ord
        ord = ""
      }
      if (ord != "") print ord
    }' "$dir/fet" | grep -E '^[a-z0-9][a-z0-9-]*$' | sort -u
}

# sjekk OPTION TAG: OPTION's usage error against the item of TAG.
sjekk() {
  local valg=$1 merke=$2 status=0
  "$program" "$valg=ansi" </dev/null >/dev/null 2>"$dir/feil" || status=$?
  [ "$status" -eq 2 ] || { echo "$valg=ansi: status $status, not 2" >&2; feil=1; return; }
  local liste
  liste=$(sed -n 's/^Kjente tegnsett[^:]*: \(.*\)\.$/\1/p' "$dir/feil")
  [ -n "$liste" ] || { echo "$valg=ansi lists no encodings: $(cat "$dir/feil")" >&2; feil=1; return; }
  tr -s '(), ' '\n' <<<"$liste" | grep . | sort -u >"$dir/programmets"
  navn_i_punkt "$merke" >"$dir/sidens"
  [ -s "$dir/sidens" ] || { echo "$merke: no item, or no names in bold in it" >&2; feil=1; return; }
  local mangler
  mangler=$(comm -23 "$dir/programmets" "$dir/sidens" | tr '\n' ' ')
  [ -z "$mangler" ] || { echo "$merke: the item lacks what the program lists: $mangler" >&2; feil=1; }
  local navn
  while read -r navn; do
    "$program" "$valg=$navn" </dev/null >/dev/null 2>&1 ||
      { echo "$merke: the item names $navn, which $valg does not take" >&2; feil=1; }
  done <"$dir/sidens"
}
sjekk --tegnsett "--tegnsett=NAVN"
sjekk --ut-tegnsett "--ut-tegnsett=NAVN"

# The usage error the page quotes for --tegnsett, line for line.
while IFS= read -r linje; do
  grep -qxF -- "$linje" "$dir/side" ||
    { echo "the page does not quote the usage error's line: $linje" >&2; feil=1; }
done < <("$program" --tegnsett=ansi </dev/null 2>&1 >/dev/null | sed -n 1,2p)

[ "$feil" -eq 0 ] || exit 1
echo "the manual page names the encodings the program knows, and quotes its usage error"
