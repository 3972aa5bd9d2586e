// Arbitrary XML as a workbook's sheet, behind a valid zip and as a flat
// workbook. The first byte chooses: the sheet of an .xlsx, the content of
// an .ods, or the whole .fods file. What must hold: no crash, and every
// row given is numbered above the one before within 1,048,576 rows, holds
// something, and splits into at most 16,384 cells.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "arbeidsbok.h"
#include "csvfelt.h"
#include "zipskriver.h"

namespace {

void krev(bool sant) {
  if (!sant) std::abort();
}

std::string xlsx(const std::string& ark) {
  using zipskriving::del;
  const std::string rom =
      " xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""
      " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
      "relationships\"";
  const std::string rel =
      "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  return zipskriving::arkiv(
      {del("xl/workbook.xml",
           "<workbook" + rom +
               "><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/>"
               "</sheets></workbook>"),
       del("xl/_rels/workbook.xml.rels",
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
           "2006/relationships\"><Relationship Id=\"rId1\" Type=\"" + rel +
               "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship "
               "Id=\"rId2\" Type=\"" + rel +
               "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"),
       del("xl/sharedStrings.xml",
           "<sst" + rom + "><si><t>a;b</t></si><si><r><t>x</t></r></si></sst>"),
       del("xl/styles.xml",
           "<styleSheet" + rom +
               "><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>"
               "</styleSheet>"),
       del("xl/worksheets/sheet1.xml", ark)});
}

std::string ods(const std::string& innhold) {
  using zipskriving::del;
  return zipskriving::arkiv(
      {del("mimetype", "application/vnd.oasis.opendocument.spreadsheet", 0),
       del("content.xml", innhold)});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0 || !leser_arbeidsbok) return 0;
  const std::string xml(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string fil =
      data[0] % 3 == 0 ? xlsx(xml) : data[0] % 3 == 1 ? ods(xml) : xml;
  char navn[] = "/tmp/ark_fuzz-XXXXXX";
  const int fd = mkstemp(navn);
  krev(fd >= 0);
  unlink(navn);
  krev(write(fd, fil.data(), fil.size()) == static_cast<ssize_t>(fil.size()));
  bokfeil feil;
  const auto bok = apne_arbeidsbok(fd, feil);
  if (bok != nullptr) {
    for (std::size_t i = 0; i < bok->arkene().size() && i < 4; ++i) {
      const auto leser = bok->les(i);
      const auto& skjulte = leser->skjulte_kolonner();
      for (std::size_t k = 0; k < skjulte.size(); ++k) {
        krev(skjulte[k] < 16384 && (k == 0 || skjulte[k - 1] < skjulte[k]));
      }
      arkrad rad;
      linjenummer forrige = 0;
      felter celler;
      // A repeat may give ten million cells: a few thousand rows show
      // what holds.
      for (int n = 0; n < 5000 && leser->neste(rad); ++n) {
        krev(rad.nummer > forrige && rad.nummer <= 1048576);
        forrige = rad.nummer;
        krev(!rad.tekst.empty());
        del_opp(rad.tekst, ';', &celler);
        krev(celler.antall() <= 16384);
      }
    }
  } else {
    krev(feil.hva != bokfeil::art::ingen);
  }
  close(fd);
  return 0;
}
