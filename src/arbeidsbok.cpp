// A workbook told by its content: a zip holding xl/workbook.xml is Office
// Open XML, one whose mimetype names a spreadsheet (or that holds
// content.xml) OpenDocument, and an XML file whose root is an
// office:document flat OpenDocument.
#include "arbeidsbok.h"

#include <cstring>

#include "bokkilde.h"
#include "bokslag.h"
#include "zip.h"

const bool leser_arbeidsbok = true;

namespace {

constexpr std::string_view ods_type =
    "application/vnd.oasis.opendocument.spreadsheet";

// The entry mimetype's bytes, at most n of them (its CRC unchecked where
// it is longer).
bool les_mimetype(const std::shared_ptr<const zipfil>& z,
                  const zipoppforing& o, std::string& ut, bokfeil& feil) {
  auto k = oppforingskilde(z, o);
  char buf[128];
  std::size_t n = 0;
  while (n < sizeof buf) {
    const long lest = k->les(buf + n, sizeof buf - n);
    if (lest == 0) break;
    n += static_cast<std::size_t>(lest);
  }
  if (k->feilet()) {
    k->feil(feil);
    return false;
  }
  ut.assign(buf, n);
  return true;
}

std::unique_ptr<arbeidsbok> ikke_bok(bokfeil& feil) {
  feil.hva = bokfeil::art::ikke_bok;
  feil.tekst =
      "en zip-fil som ikke er en arbeidsbok leses ikke; pakk ut listen i "
      "den, eller lagre den fra regnearket som .xlsx eller CSV";
  return nullptr;
}

}  // namespace

std::unique_ptr<arbeidsbok> apne_arbeidsbok(int fd, bokfeil& feil) {
  feil = bokfeil();
  char start[4] = {};
  systemfeil sys;
  std::size_t n = 0;
  while (n < sizeof start) {
    const long lest = les_ved(fd, n, start + n, sizeof start - n, sys);
    if (lest < 0) {
      feil.hva = bokfeil::art::lesefeil;
      feil.tekst = "kan ikke leses";
      feil.sys = sys;
      return nullptr;
    }
    if (lest == 0) break;
    n += static_cast<std::size_t>(lest);
  }
  // An empty zip is its end record alone.
  if (n < 4 || (std::memcmp(start, "PK\x03\x04", 4) != 0 &&
                std::memcmp(start, "PK\x05\x06", 4) != 0)) {
    return apne_fods(fd, feil);
  }
  auto z = std::make_shared<zipfil>();
  const zipfeil zf = z->apne(fd);
  if (zf != zipfeil::ingen) {
    sett_zipfeil(feil, zf, z->systemfeilen(), {});
    return nullptr;
  }
  if (z->finn("xl/workbook.xml") != nullptr) return apne_xlsx(z, feil);
  if (const zipoppforing* m = z->finn("mimetype")) {
    std::string type;
    if (!les_mimetype(z, *m, type, feil)) return nullptr;
    if (type != ods_type) return ikke_bok(feil);
    return apne_ods(z, feil);
  }
  if (z->finn("content.xml") != nullptr) return apne_ods(z, feil);
  return ikke_bok(feil);
}
