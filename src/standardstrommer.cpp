// std::cin, std::cout and std::cerr wired to their devices through the
// program's own stream buffers, and the end of output checked.
#include "standardstrommer.h"

#include <cstdlib>
#include <iostream>
#include <new>

#include "feiltekst.h"
#include "programnavn.h"
#include "strombuffer.h"
#include "system.h"
#include "tegnvalg.h"

namespace {

// Never deleted: the standard streams may still flush through them while
// static objects are torn down.
utbuffer* utbuf = nullptr;
utbuffer* feilbuf = nullptr;
innbuffer* innbuf = nullptr;
tegnutvalg meldingstegn = tegnutvalg::unicode;

void meld(const char* hva, const systemfeil& feil) {
  std::cerr << programnavn() << ": " << hva << ": "
            << som_vist(feil, meldingstegn) << std::endl;
}

// The streams' closing, once, whatever way the program ends: everything
// pending written out, standard output closed, and each failure reported.
// 1 on a fault, also one that standard error could not tell; 0 if none,
// and if the streams were never connected whole, or closed already.
int lukk_standardstrommer() {
  static bool lukket = false;
  if (lukket || utbuf == nullptr || feilbuf == nullptr || innbuf == nullptr) {
    return 0;
  }
  lukket = true;
  innbuf->les_resten();
  int status = 0;
  systemfeil lukking;
  if (!utbuf->skriv_alt()) {
    meld("skrivefeil på standard ut", *utbuf->skrivefeil());
    status = 1;
  } else if (!lukk(1, lukking)) {
    // Some file systems report a lost write only when it is closed.
    meld("skrivefeil på standard ut", lukking);
    status = 1;
  }
  if (innbuf->lesefeil() != nullptr) {
    meld("lesefeil på standard inn", *innbuf->lesefeil());
    status = 1;
  }
  if (innbuf->tekst_etter_ctrl_z()) {
    std::cerr << programnavn() << ": " << ctrl_z_tekst << std::endl;
    status = 1;
  }
  // A message standard error could not take has nowhere else to go: the
  // status tells.
  feilbuf->skriv_alt();
  return feilbuf->skrivefeil() != nullptr ? 1 : status;
}

// A std::exit from anywhere, whose status is not known here: a fault
// found in the closing ends with 1.
void lukk_ved_exit() {
  if (lukk_standardstrommer() != 0) std::_Exit(1);
}

// The new-handler: nothing the program holds can be given back, so it
// ends, with what it has written out and said why. The streams' buffers
// are made before this can be called from a read or a write, and writing
// through them takes no memory.
[[noreturn]] void tomt_minne() {
  std::cerr << programnavn() << ": ikke nok minne" << std::endl;
  (void)lukk_standardstrommer();
  std::_Exit(1);
}

void koble_til_standardstrommer(tegnutvalg utvalg) {
  meldingstegn = utvalg;
  const koding ut = lokalets_koding();
  utbuf = new utbuffer(1, enhet_for(1), ut);
  feilbuf = new utbuffer(2, enhet_for(2), ut, utbuf);
  const enhet inn = enhet_for(0);
  innbuf = new innbuffer(0, inn, inndekoder(inn), *utbuf);
  std::cout.rdbuf(utbuf);
  std::cin.rdbuf(innbuf);
  std::cerr.rdbuf(feilbuf);
  // A message is written whole at its line end, not piece by piece.
  std::cerr.unsetf(std::ios::unitbuf);
  // Without it a std::exit would leave them unclosed; a return from the
  // program still closes them.
  (void)std::atexit(lukk_ved_exit);
}

}  // namespace

void stopp_ved_tomt_minne() { std::set_new_handler(tomt_minne); }

int med_standardstrommer(tegnutvalg utvalg,
                         const std::function<int()>& program) {
  koble_til_standardstrommer(utvalg);
  const int status = program();
  const int feil = lukk_standardstrommer();
  return status != 0 ? status : feil;
}

utbuffer& standard_ut() { return *utbuf; }

bool inndata_avbrutt() {
  return innbuf->lesefeil() != nullptr || utbuf->skrivefeil() != nullptr;
}
