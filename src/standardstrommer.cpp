#include "standardstrommer.h"

#include <iostream>
#include <string>

#include "strombuffer.h"
#include "system.h"
#include "tegnsett.h"

namespace {

// Never deleted: the standard streams may still flush through them while
// static objects are torn down.
utbuffer* utbuf = nullptr;
utbuffer* feilbuf = nullptr;
innbuffer* innbuf = nullptr;
const char* programnavn = "snittplassering";

koding lokal_koding() { return koding_for_lokale(lokalets_tegnsett()); }

}  // namespace

std::string som_vist(const systemfeil& feil) {
  systemtekst ord = aarsak(feil);
  dekoder d = ny_dekoder(ord.utf16le ? koding::utf16le : lokal_koding(), false);
  std::string& tekst = ord.tekst;
  tekst.resize(dekod(d, tekst.data(), tekst.size(), true, &tekst[0]));
  for (char& c : tekst) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == ukjent_tegn) c = '?';
  }
  return tekst;
}

namespace {

void meld(const char* hva, const systemfeil& feil) {
  std::cerr << programnavn << ": " << hva << ": " << som_vist(feil)
            << std::endl;
}

}  // namespace

void koble_til_standardstrommer(const char* program) {
  programnavn = program;
  const koding lokal = lokal_koding();
  const tegntabell tabell = tabell_for(lokal);
  utbuf = new utbuffer(1, beskriv(1), tabell);
  feilbuf = new utbuffer(2, beskriv(2), tabell, utbuf);
  innbuf = new innbuffer(0, beskriv(0), lokal, *utbuf);
  std::cout.rdbuf(utbuf);
  std::cin.rdbuf(innbuf);
  std::cerr.rdbuf(feilbuf);
  // A message is written whole at its line end, not piece by piece.
  std::cerr.unsetf(std::ios::unitbuf);
}

utbuffer& standard_ut() { return *utbuf; }

int koble_fra_standardstrommer() {
  int status = 0;
  systemfeil lukking;
  if (!utbuf->skriv_alt()) {
    meld("skrivefeil p\xE5 standard ut", *utbuf->tapt());
    status = 1;
  } else if (!lukk(1, lukking)) {
    // Some file systems report a lost write only when it is closed.
    meld("skrivefeil p\xE5 standard ut", lukking);
    status = 1;
  }
  if (innbuf->tapt() != nullptr) {
    meld("lesefeil p\xE5 standard inn", *innbuf->tapt());
    status = 1;
  }
  // A message standard error could not take has nowhere else to go: the
  // status tells.
  feilbuf->skriv_alt();
  return feilbuf->tapt() != nullptr ? 1 : status;
}
