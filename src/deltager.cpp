#include "deltager.h"

#include <istream>
#include <ostream>
#include <string>

#include "plassering.h"

namespace {

bool les(std::istream& inn, std::ostream& ut, std::ostream& feil,
         const char* ledetekst, int& tall, std::string& vist) {
  for (;;) {
    ut << ledetekst;
    switch (les_plassering(inn, tall, vist)) {
      case lest::tall:
        return true;
      case lest::slutt:
        return false;
      case lest::ugyldig:
        feil << "Ugyldig verdi \"" + vist + "\": skriv et helt tall."
             << std::endl;
        break;
    }
  }
}

}  // namespace

int snitt_av(int tall1, int tall2, int tall3, int tall4) {
  const long long sum = static_cast<long long>(tall1) + tall2 + tall3 + tall4;
  return static_cast<int>(sum / 4);
}

const char* vurdering(int snitt) {
  if (snitt <= 10) return " Flott innsats ";
  if (snitt <= 30) return " P\xE5 det jevne ";
  return " Her m\xE5 det forbedres ";
}

bool deltager(std::istream& inn, std::ostream& ut, std::ostream& feil) {
  int tall1 = 0;
  int tall2 = 0;
  int tall3 = 0;
  int tall4 = 0;
  std::string vist;
  if (!les(inn, ut, feil, "Skriv f\xF8rste resultat her: ", tall1, vist) ||
      !les(inn, ut, feil, "Skriv andre resultat her: ", tall2, vist) ||
      !les(inn, ut, feil, "Skriv tredje resultat her: ", tall3, vist) ||
      !les(inn, ut, feil, "Skriv fjerde resultat her: ", tall4, vist)) {
    return false;
  }
  const int snitt = snitt_av(tall1, tall2, tall3, tall4);
  ut << std::endl
     << "Snittplasseringen 4 siste resultater er: " << snitt << vurdering(snitt)
     << std::endl;
  return true;
}
