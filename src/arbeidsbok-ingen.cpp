// A build without zlib or an XML reader: workbooks are known, and named,
// but not read.
#include "arbeidsbok.h"

const bool leser_arbeidsbok = false;

std::unique_ptr<arbeidsbok> apne_arbeidsbok(int /*fd*/, bokfeil& feil) {
  feil.hva = bokfeil::art::ikke_bygget;
  feil.tekst =
      "denne utgaven av programmet leser ingen arbeidsbok; lagre arket som "
      "CSV";
  return nullptr;
}
