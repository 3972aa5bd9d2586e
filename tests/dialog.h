// What the end-to-end tests share: the program under test, its texts as a
// UTF-8 terminal shows them, and environments to run it in.
#ifndef SNITTPLASSERING_TESTS_DIALOG_H
#define SNITTPLASSERING_TESTS_DIALOG_H

#include <string>
#include <vector>

#include "prosess.h"

namespace dialog {

const std::string forste = "Skriv f\xC3\xB8rste resultat her: ";
const std::string andre = "Skriv andre resultat her: ";
const std::string tredje = "Skriv tredje resultat her: ";
const std::string fjerde = "Skriv fjerde resultat her: ";
const std::string alle_fire = forste + andre + tredje + fjerde;
const std::string resultat = "\nSnittplasseringen 4 siste resultater er: ";
const std::string neste =
    "--------------------------------------------------------\n\n"
    "Skriv inn plasseringer p\xC3\xA5 neste deltager du vil beregne: \n\n";

inline std::vector<std::string> miljo(const std::string& lokale) {
  return {"LC_ALL=" + lokale, "PATH=/usr/bin:/bin"};
}

inline const std::string& program() {
  static const std::string sti = SNITTPLASSERING;
  return sti;
}

// A recorded session of four participants, its input and what it shows.
inline const std::string& fire_inn() {
  static const std::string s = les_fil(TESTDATA "/fire-deltagere.inn");
  return s;
}
inline const std::string& fire_ut() {
  static const std::string s = les_fil(TESTDATA "/fire-deltagere.ut");
  return s;
}

// Everything before the first prompt.
inline std::string banner() { return fire_ut().substr(0, fire_ut().find(forste)); }

}  // namespace dialog

#endif
