#!/bin/sh
# Makes the Norwegian locales the norsk_lokale tests run in, in the folder
# $1 of the build tree, once for a whole ctest run. Exit 77: what localedef
# needs is missing, and the tests skip.
katalog=$1
kilde=/usr/share/i18n/locales/nb_NO

# Nothing left from an earlier run can pass for the locales.
rm -rf "$katalog" || { echo "lag_lokaler: cannot remove $katalog" >&2; exit 1; }
command -v localedef >/dev/null ||
  { echo "skipped: localedef is missing; install the package 'libc-bin'"; exit 77; }
# Where I18NPATH names other sources, localedef is the judge.
[ -n "${I18NPATH:-}" ] || [ -f "$kilde" ] ||
  { echo "skipped: $kilde is missing; install the package 'locales'"; exit 77; }
mkdir -p "$katalog" || exit 1

for tegnsett in ISO-8859-1 UTF-8; do
  localedef -i nb_NO -f "$tegnsett" "$katalog/nb_NO.$tegnsett" || {
    rm -rf "$katalog"
    echo "lag_lokaler: localedef could not make nb_NO.$tegnsett (its words above)" >&2
    exit 1
  }
done
