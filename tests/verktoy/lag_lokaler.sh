#!/bin/sh
# Makes the locales some tests run in, in the folder $1 of the build tree,
# before them in a ctest run: nb_NO in ISO-8859-1, ISO-8859-15 and UTF-8,
# ru_RU.UTF-8 (a system's words in letters Windows-1252 lacks) and
# ja_JP.EUC-JP (a multibyte set that is not UTF-8). A folder this script made from the same
# sources, and left whole, is kept for the next run. Exit 77: what
# localedef needs is missing, and the tests skip.
katalog=$1
lokaler="nb_NO.ISO-8859-1 nb_NO.ISO-8859-15 nb_NO.UTF-8 ru_RU.UTF-8 ja_JP.EUC-JP"
kilder=/usr/share/i18n

command -v localedef >/dev/null ||
  { echo "skipped: localedef is missing; install the package 'libc-bin'"; exit 77; }
# Where I18NPATH names other sources, localedef is the judge.
if [ -z "${I18NPATH:-}" ]; then
  for l in $lokaler; do
    [ -f "$kilder/locales/${l%%.*}" ] ||
      { echo "skipped: $kilder/locales/${l%%.*} is missing; install the package 'locales'"; exit 77; }
  done
fi

# Two runs in one tree at once make the folder one after the other.
mkdir -p "$(dirname "$katalog")" || exit 1
if command -v flock >/dev/null; then
  exec 9>"$katalog.laas" && flock 9 ||
    { echo "lag_lokaler: cannot lock $katalog.laas" >&2; exit 1; }
fi

# What the locales are made from: localedef, this script and the sources'
# names, sizes and times. Another key, and the folder is made again.
nokkel() {
  {
    localedef --version | head -n 1
    cat "$0"
    printf '%s\n' "${I18NPATH:-}"
    # shellcheck disable=SC2046  # I18NPATH is a list of folders
    find "$kilder" $(printf '%s' "${I18NPATH:-}" | tr ':' ' ') -type f \
      -printf '%p %s %T@\n' 2>/dev/null | LC_ALL=C sort
  } | cksum
}
# Every file a folder holds, with its size: a file gone or cut short shows.
innhold() { (cd "$1" && find . -type f ! -name laget -printf '%P %s\n' | LC_ALL=C sort); }

nokkel=$(nokkel) || { echo "lag_lokaler: cannot read the locale sources" >&2; exit 1; }
if [ -f "$katalog/laget" ] &&
   [ "$(cat "$katalog/laget")" = "$(printf '%s\n' "$nokkel"; innhold "$katalog")" ]; then
  echo "lag_lokaler: kept the locales in $katalog (made from the same sources)"
  exit 0
fi

# Made in a folder beside it and put in place whole, so that a run broken
# off leaves nothing that can pass for the locales.
rm -rf "$katalog" || { echo "lag_lokaler: cannot remove $katalog" >&2; exit 1; }
ny=$(mktemp -d "$katalog.XXXXXX") || { echo "lag_lokaler: cannot make a folder beside $katalog" >&2; exit 1; }
for l in $lokaler; do
  localedef -i "${l%%.*}" -f "${l#*.}" "$ny/$l" || {
    rm -rf "$ny"
    echo "lag_lokaler: localedef could not make $l (its words above)" >&2
    exit 1
  }
done
laget=$(printf '%s\n' "$nokkel"; innhold "$ny") &&
  printf '%s\n' "$laget" >"$ny/laget" && mv "$ny" "$katalog" ||
  { rm -rf "$ny"; echo "lag_lokaler: cannot put the locales in $katalog" >&2; exit 1; }
echo "lag_lokaler: made $lokaler in $katalog"
