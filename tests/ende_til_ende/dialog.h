// What the end-to-end tests share: the program under test, its texts as a
// UTF-8 terminal shows them, and how it runs on each platform.
#ifndef SNITTPLASSERING_TESTS_DIALOG_H
#define SNITTPLASSERING_TESTS_DIALOG_H

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "plattform.h"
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

// The Linux program on inn, in the given locale.
inline kjoring kjor_program(const std::string& inn,
                            const std::string& lokale = "C.UTF-8") {
  return kjor({program()}, inn, miljo(lokale));
}

// The line on standard error after a file's or a pipe's dialogue in which
// n values were rejected.
inline std::string avviste(int n) {
  if (n == 1) {
    return "1 verdi ble avvist; resultatene etter den kan h\xC3\xB8re til "
           "feil deltager.\n";
  }
  return std::to_string(n) +
         " verdier ble avvist; resultatene etter den f\xC3\xB8rste kan "
         "h\xC3\xB8re til feil deltager.\n";
}

// The line on standard error after a stream that ended with n of a
// participant's placements.
inline std::string siste(int n) {
  return "snittplassering: siste deltager fikk bare " + std::to_string(n) +
         " av 4 plasseringer\n";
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
inline std::string banner() {
  return fire_ut().substr(0, fire_ut().find(forste));
}

// The participant's dialogue as the test itself expects it: four prompts,
// the truncated average and its rating, then the invitation.
inline std::string deltager_vist(int tall1, int tall2, int tall3, int tall4) {
  const long long snitt =
      (static_cast<long long>(tall1) + tall2 + tall3 + tall4) / 4;
  const char* vurdering = snitt <= 10   ? " Flott innsats "
                          : snitt <= 30 ? " P\xC3\xA5 det jevne "
                                        : " Her m\xC3\xA5 det forbedres ";
  return alle_fire + resultat + std::to_string(snitt) + vurdering + "\n" +
         neste;
}

#ifdef TELLING
// What a preloaded stub counted while the program ran: reads of standard
// input that found nothing there yet, and writes to standard output and to
// standard error.
struct telling {
  midlertidig_fil fil;
  std::vector<std::string> miljo() const {
    return {"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin", "LD_PRELOAD=" TELLING,
            "SNITT_TELLING=" + fil.sti,
            // The sanitizer build's runtime need not come first.
            "ASAN_OPTIONS=verify_asan_link_order=0"};
  }
  long tomme_lesninger() const { return tall(0); }
  long skrivinger() const { return tall(1); }
  long feilskrivinger() const { return tall(2); }

 private:
  long tall(int i) const {
    long t[3] = {-1, -1, -1};
    std::istringstream(les_fil(fil.sti)) >> t[0] >> t[1] >> t[2];
    return t[i];
  }
};
#endif

// One run of the dialogue and all it must show.
struct tilfelle {
  const char* navn;
  std::string inn;
  std::string ut;  // UTF-8 with LF line ends
  std::string feil;
  int status = 0;
  std::vector<std::string> argumenter = {};
  // for sh, such as ">/dev/full"; "<@fil" reads inn from a file
  const char* omdirigering = "";
  bool raa_inn = false;  // inn is these bytes on every platform, not text
                         // as typed
  const char* windows_feil = nullptr;  // where Windows words feil otherwise
};

void PrintTo(const tilfelle& t, std::ostream* os);

// The cases every platform must pass.
std::vector<tilfelle> felles_tilfeller();

// Runs t on p and checks all of it.
void sjekk(const plattform& p, const tilfelle& t);

}  // namespace dialog

#endif
