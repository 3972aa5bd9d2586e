#!/usr/bin/env bash
# The manual pages render in order, with each renderer at hand (mandoc,
# man): every section heading at the left margin and every list item's tag
# at the section's margin, in the order of the source, and nothing else at
# the left margin. And the source keeps to the forms that make it so:
# .RS and .RE in pairs, an indent (.RS) holding an example (.nf to .fi)
# and nothing else, and no list item after a paragraph (.PP) that ended
# its list, where it would have left an item's prose at the margin.
#   manualsider_test.sh PAGE...   (the build tree's dok/*.1)
# Exit 77: neither mandoc nor man is installed.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=gjengi.sh
. "$(dirname "$0")/gjengi.sh"
[ ${#gjengivere[@]} -gt 0 ] ||
  { echo "skipped: neither mandoc nor man is installed (apt-get install mandoc)"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
feil=0

for side in "$@"; do
  navn=$(basename "$side")
  awk -v side="$navn" '
    function feil(hva) { printf "%s:%d: %s\n", side, FNR, hva; galt = 1 }
    /^\.SH/ { if (rs) feil(".SH inside the indent opened at line " rs); liste = 0; slutt = 0 }
    /^\.TP/ {
      if (rs) feil(".TP inside the indent opened at line " rs)
      if (slutt) feil(".TP after line " slutt "'\''s .PP ended the list: prose within an item goes after .IP")
      liste = 1
    }
    /^\.PP/ && liste && !rs { slutt = FNR }
    /^\.RS/ { if (rs) feil(".RS inside the indent opened at line " rs); rs = FNR; next }
    /^\.RE/ { if (!rs) feil(".RE without an .RS"); rs = 0; next }
    /^\.nf/ { nf = 1; next }
    /^\.fi/ { nf = 0; next }
    rs && !nf && !/^\.\\"/ && rs != gemt {
      feil("the indent opened at line " rs " holds more than an example: " $0)
      gemt = rs
    }
    END { if (rs) { FNR = rs; feil(".RS never closed") } exit galt }
  ' "$side" || feil=1

  # What should stand at a margin, in order: each heading at column 0 and
  # each item's tag at 7, the tags as the renderer writes them, from a page
  # that holds them alone as paragraphs.
  awk '/^\.SH/ { sub(/^\.SH */, ""); gsub(/"/, ""); print "0\t" $0 }
       /^\.TP/ { getline; print "7\t" $0 }' "$side" >"$dir/rader"
  {
    echo '.TH T 1'
    echo '.SH T'
    awk -F '\t' '$1 == 7 { print ".PP"; print $2 }' "$dir/rader"
  } >"$dir/merker.1"

  for g in "${gjengivere[@]}"; do
    gjengi "$g" 80 "$dir/merker.1" | sed '1d;$d' | sed -n 's/^       \([^ ]\)/\1/p' >"$dir/merker" ||
      { echo "$navn: $g cannot render the items' tags" >&2; feil=1; continue; }
    if [ "$(wc -l <"$dir/merker")" -ne "$(grep -c $'^7\t' "$dir/rader")" ]; then
      echo "$navn: $g renders a tag on more or fewer than one line each" >&2
      feil=1
      continue
    fi
    # The headings as they are, the tags as rendered.
    awk -F '\t' 'NR == FNR { merke[NR] = $0; next }
                 $1 == 0 { print; next } { print "7\t" merke[++n] }' \
      "$dir/merker" "$dir/rader" >"$dir/ventet"
    gjengi "$g" 80 "$side" | sed '1d;$d' >"$dir/side.txt" ||
      { echo "$navn: $g cannot render it" >&2; feil=1; continue; }
    awk -F '\t' -v side="$navn" -v g="$g" '
      NR == FNR { kolonne[++n] = $1; tekst[n] = $2; next }
      function blanke(k) { return sprintf("%" k "s", "") }
      function ved(linje, k, t,   fram, rest, m) {
        fram = blanke(k) t
        if (substr(linje, 1, length(fram)) != fram) return 0
        rest = substr(linje, length(fram) + 1)
        if (rest == "") return 1
        # A short tag shares its line with the body, at column 14.
        m = 14 - length(fram)
        return m > 0 && substr(rest, 1, m) == blanke(m) && substr(rest, m + 1, 1) ~ /[^ ]/
      }
      i < n && ved($0, kolonne[i + 1], tekst[i + 1]) { i++; next }
      /^[^ ]/ {
        printf "%s (%s): at the left margin, where \"%s\" at column %d should come first: %s\n",
               side, g, tekst[i + 1], kolonne[i + 1], $0
        galt = 1
        exit
      }
      END {
        if (!galt && i < n) {
          printf "%s (%s): not at column %d where it should follow %s: %s\n", side, g,
                 kolonne[i + 1], i ? "\"" tekst[i] "\"" : "the top", tekst[i + 1]
          galt = 1
        }
        exit galt
      }' "$dir/ventet" "$dir/side.txt" || feil=1
  done
done
[ "$feil" -eq 0 ] || exit 1
echo "the manual pages render in order with ${gjengivere[*]}"
