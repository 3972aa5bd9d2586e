#!/bin/sh
# Remakes the member lists LibreOffice Calc saves from medlemmer.fods, a
# sheet written by hand: its CSV filter with ';', with ',' and with tabs,
# in UTF-8, text in quotes where it needs them. klubbliste.fods adds a
# title row, a block's label and sum and count rows (formulas);
# plasseringer.fods, placements alone with an empty last cell, is for the
# dialogue. sesong.fods is a season, a column for each competition headed
# by its date, empty where a member did not fish; telefon.fods has a
# hidden phone column between the name and the placements, which Calc
# saves as any other. The short row is a script's, as Python's csv module writes it. The results are committed,
# so the tests need no spreadsheet program; so are the workbooks made
# below. Made with LibreOffice 7.4
# (Debian 12, libreoffice-calc-nogui); run from tests/data:
#   sh lag_regneark.sh
# Filter options: separator, quote, character set (76 = UTF-8), first line.
set -eu
profil=$(mktemp -d)
trap 'rm -rf "$profil"' EXIT
lag() {  # lag NAME FILTEROPTIONS [SHEET]
  ark=${3:-medlemmer}
  soffice -env:UserInstallation="file://$profil" --headless \
    --convert-to "csv:Text - txt - csv (StarCalc):$2" \
    --outdir "$profil/ut" "$ark.fods" >/dev/null
  mv "$profil/ut/$ark.csv" "$1"
}
lag libreoffice-semikolon.csv 59,34,76,1
lag libreoffice-komma.csv 44,34,76,1
lag libreoffice-tabulator.csv 9,34,76,1
lag libreoffice-klubbliste.csv 59,34,76,1 klubbliste
lag libreoffice-plasseringer.csv 59,34,76,1 plasseringer
lag libreoffice-sesong.csv 59,34,76,1 sesong
lag libreoffice-telefon.csv 59,34,76,1 telefon
# The workbooks LibreOffice saves from the sheets, as .xlsx and .ods: the
# member list, a season headed by date cells, a hidden row and column,
# several sheets (Arkiv hidden), formulas with values and errors under a
# merged title, and a cell of each type.
for ark in medlemmer sesong-datoer skjult flere-ark formler celletyper; do
  for format in xlsx ods; do
    soffice -env:UserInstallation="file://$profil" --headless \
      --convert-to "$format" --outdir "$profil/ut" "$ark.fods" >/dev/null
    mv "$profil/ut/$ark.$format" "$ark.$format"
  done
done
python3 -c 'import csv, sys
w = csv.writer(sys.stdout, delimiter=";")
w.writerows([["Nr", "Plass 1", "Plass 2", "Plass 3", "Plass 4"],
             [1023, 3, 5, 7, 9], [1024, 12, 30, 7]])' >skript-kort-rad.csv
# A thousand members whose names hold Æ, Ø and Å, each two bytes in
# UTF-8, so that a reader's buffer now and then ends just after one; the
# sheet is written by a script, then saved by Calc.
python3 -c 'import sys
celle = "<table:table-cell office:value-type=\"%s\"%s><text:p>%s</text:p></table:table-cell>"
tall = lambda v: celle % ("float", " office:value=\"%d\"" % v, v)
tekst = lambda s: celle % ("string", "", s)
rad = lambda celler: "<table:table-row>" + "".join(celler) + "</table:table-row>"
print("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
print("<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\"><office:body><office:spreadsheet><table:table table:name=\"Medlemmer\">")
print(rad(tekst(h) for h in ["Nr", "Navn", "Plass 1", "Plass 2", "Plass 3", "Plass 4"]))
for i in range(1, 1001):
    print(rad([tall(i), tekst("Åse Ødegård Ærø %d" % i), tall(i % 7 + 1),
               tall(i % 5 + 2), tall(i % 3 + 3), tall(i % 11 + 4)]))
print("</table:table></office:spreadsheet></office:body></office:document>")' \
  >"$profil/mange-navn.fods"
for format in xlsx ods; do
  soffice -env:UserInstallation="file://$profil" --headless \
    --convert-to "$format" --outdir "$profil/ut" "$profil/mange-navn.fods" \
    >/dev/null
  mv "$profil/ut/mange-navn.$format" "mange-navn.$format"
done
