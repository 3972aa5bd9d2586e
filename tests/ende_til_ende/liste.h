// What the end-to-end tests of snittliste share: its cases, written once,
// and how they run on each platform.
#ifndef SNITTPLASSERING_TESTS_LISTE_H
#define SNITTPLASSERING_TESTS_LISTE_H

#include <ostream>
#include <string>
#include <vector>

#include "plattform.h"
#include "prosess.h"
#include "utf16.h"

namespace liste {

// One run: files made for it, arguments, standard input, and all it must
// show. In argumenter and feil, "@0", "@1", ... stand for the path of that
// file, and "@mangler" for one that does not exist.
struct tilfelle {
  const char* navn;
  std::vector<std::string> filer;  // UTF-8 text, as saved where it runs
  std::vector<std::string> argumenter;
  std::string inn;
  std::string ut;  // UTF-8 with LF line ends
  std::string feil;
  int status = 0;
  bool raa = false;  // filer and inn are these bytes on every platform
};

void PrintTo(const tilfelle& t, std::ostream* os);

// The cases every platform must pass; the help names /? on Windows.
std::vector<tilfelle> felles_tilfeller(bool windows);

// Runs t on p and checks all of it.
void sjekk(const plattform& p, const tilfelle& t);

// The table's first line, as every run that reads a list writes it.
const std::string hode =
    "Navn;Plassering 1;Plassering 2;Plassering 3;Plassering 4;Snitt;"
    "Vurdering\n";

}  // namespace liste

#endif
