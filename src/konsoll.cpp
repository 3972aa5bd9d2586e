#include "konsoll.h"

#include <iostream>
#include <string>

#include "plassering.h"
#include "strombuffer.h"
#include "system.h"
#include "tegnsett.h"

namespace {

// Never deleted: the standard streams may still flush through them while
// static objects are torn down.
utbuffer* utbuf = nullptr;
utbuffer* feilbuf = nullptr;
innbuffer* innbuf = nullptr;

int meld(const char* hva, const systemfeil& feil) {
  std::cerr << "snittplassering: " << hva << ": " << aarsak(feil) << std::endl;
  return 1;
}

}  // namespace

void koble_til_konsoll() {
  const enhet inn = beskriv(0);
  const enhet ut = beskriv(1);
  const enhet feil = beskriv(2);
  // Each stream is written, and read, in its device's character set; a
  // Windows console is Windows-1252 on the program's side of its UTF-16.
  utbuf = new utbuffer(1, ut, tabell_for_lokale(ut.kodesett));
  feilbuf = new utbuffer(2, feil, tabell_for_lokale(feil.kodesett), utbuf);
  innbuf = new innbuffer(0, inn, *utbuf);
  std::cout.rdbuf(utbuf);
  std::cin.rdbuf(innbuf);
  std::cerr.rdbuf(feilbuf);
  // A message is written whole at its line end, not piece by piece.
  std::cerr.unsetf(std::ios::unitbuf);
  sett_innkoding(std::cin, koding_for_lokale(inn.kodesett));
}

int koble_fra_konsoll() {
  if (!utbuf->tom()) return meld("skrivefeil p\xE5 standard ut", utbuf->tapt());
  if (innbuf->feilet()) {
    return meld("lesefeil p\xE5 standard inn", innbuf->tapt());
  }
  return 0;
}
