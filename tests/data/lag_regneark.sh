#!/bin/sh
# Remakes the member lists LibreOffice Calc saves from medlemmer.fods, a
# sheet written by hand: its CSV filter with ';', with ',' and with tabs,
# in UTF-8, text in quotes where it needs them. The results are committed,
# so the tests need no spreadsheet program. Made with LibreOffice 7.4
# (Debian 12, libreoffice-calc-nogui); run from tests/data:
#   sh lag_regneark.sh
# Filter options: separator, quote, character set (76 = UTF-8), first line.
set -eu
profil=$(mktemp -d)
trap 'rm -rf "$profil"' EXIT
lag() {  # lag NAME FILTEROPTIONS
  soffice -env:UserInstallation="file://$profil" --headless \
    --convert-to "csv:Text - txt - csv (StarCalc):$2" \
    --outdir "$profil/ut" medlemmer.fods >/dev/null
  mv "$profil/ut/medlemmer.csv" "$1"
}
lag libreoffice-semikolon.csv 59,34,76,1
lag libreoffice-komma.csv 44,34,76,1
lag libreoffice-tabulator.csv 9,34,76,1
