#include "deltager.h"

#include <istream>
#include <ostream>
#include <string_view>

#include "plassering.h"

namespace {

// Reports and counts a token that is not a placement, or an empty value,
// and what else its line held, which is dropped. A function of its own, so that
// the prompt loop stays short (bench/README.md).
void avvis(std::istream& inn, lesing& l, std::ostream& feil, utfall hvorfor,
           vist_tekst& vist) {
  ++l.avviste;
  if (hvorfor == utfall::tomt_felt) {
    feil << "Tom verdi: skriv et helt tall." << std::endl;
  } else {
    feil << "Ugyldig verdi \"" << vist
         << (hvorfor == utfall::utenfor
                 ? "\": tallet m\xE5 v\xE6re mellom -2147483648 og 2147483647."
                 : "\": skriv et helt tall.")
         << std::endl;
  }
  // The message is out before the rest of the line is waited for.
  if (forkast_linje(inn, l, vist)) {
    feil << "Hoppet over resten av linjen: \"" << vist << '"' << std::endl;
  }
}

// Writes the prompt and reads a placement, asking again after a token
// that is not one. False at the end of input. The prompt's length is known
// when it is compiled.
bool spor_om(std::istream& inn, lesing& l, std::ostream& ut, std::ostream& feil,
             std::string_view ledetekst, int& tall, vist_tekst& vist) {
  for (;;) {
    ut << ledetekst;
    const utfall u = les_plassering(inn, l, tall, vist);
    if (u == utfall::tall) return true;
    if (u == utfall::tomt) return false;
    avvis(inn, l, feil, u, vist);
  }
}

}  // namespace

int snitt_av(int tall1, int tall2, int tall3, int tall4) {
  const long long sum = static_cast<long long>(tall1) + tall2 + tall3 + tall4;
  return static_cast<int>(sum / 4);
}

std::string_view vurdering(int snitt) {
  if (snitt <= 10) return " Flott innsats ";
  if (snitt <= 30) return " P\xE5 det jevne ";
  return " Her m\xE5 det forbedres ";
}

bool beregn_deltager(std::istream& inn, lesing& l, std::ostream& ut,
                     std::ostream& feil) {
  int tall1 = 0;
  int tall2 = 0;
  int tall3 = 0;
  int tall4 = 0;
  vist_tekst vist;  // one for the four reads
  if (!spor_om(inn, l, ut, feil, "Skriv f\xF8rste resultat her: ", tall1,
               vist) ||
      !spor_om(inn, l, ut, feil, "Skriv andre resultat her: ", tall2, vist) ||
      !spor_om(inn, l, ut, feil, "Skriv tredje resultat her: ", tall3, vist) ||
      !spor_om(inn, l, ut, feil, "Skriv fjerde resultat her: ", tall4, vist)) {
    return false;
  }
  const int snitt = snitt_av(tall1, tall2, tall3, tall4);
  ut << std::endl
     << "Snittplasseringen 4 siste resultater er: " << snitt << vurdering(snitt)
     << std::endl;
  return true;
}
