#include "konsoll.h"

#include <iostream>

#include "strombuffer.h"
#include "system.h"

namespace {

// Never deleted: the standard streams may still flush through them while
// static objects are torn down.
utbuffer* ut = nullptr;
utbuffer* feil = nullptr;
innbuffer* inn = nullptr;

}  // namespace

void koble_til_konsoll() {
  ut = new utbuffer(1, tegntabell_for(1), er_terminal(1));
  feil = new utbuffer(2, tegntabell_for(2), true, ut);
  inn = new innbuffer(0, *ut);
  std::cout.rdbuf(ut);
  std::cin.rdbuf(inn);
  std::cerr.rdbuf(feil);
  // A message is written whole at its line end, not piece by piece.
  std::cerr.unsetf(std::ios::unitbuf);
}

int koble_fra_konsoll() {
  if (!ut->tom()) {
    std::cerr << "snittplassering: skrivefeil p\xE5 standard ut" << std::endl;
    return 1;
  }
  if (inn->feilet()) {
    std::cerr << "snittplassering: lesefeil p\xE5 standard inn" << std::endl;
    return 1;
  }
  return 0;
}
