// The same bytes, however they arrive: whole from a file, through a pipe
// at once, a byte at a time, or in pieces split anywhere, each give the
// same output, which the case gives.
#ifndef SNITTPLASSERING_TESTS_STYKKEVIS_H
#define SNITTPLASSERING_TESTS_STYKKEVIS_H

#include <ostream>
#include <string>
#include <vector>

#include "plattform.h"

namespace stykkevis {

struct tilfelle {
  const char* navn;
  bool liste;       // snittliste reading its standard input; else the dialogue
  std::string inn;  // these bytes on every platform
  std::string ut;   // UTF-8 with LF line ends
  std::string feil;
  int status = 0;
  // For an input too long to split at every place: the ways that matter,
  // as the feeder names them ("delt:N,M").
  std::vector<std::string> delt = {};
};

void PrintTo(const tilfelle& t, std::ostream* os);

// The cases every platform must pass.
std::vector<tilfelle> tilfeller();

// Runs t on p (the dialogue's or the list's, as t says) through the
// feeder, each way, and checks all of each.
void sjekk(const plattform& p, const tilfelle& t);

}  // namespace stykkevis

#endif
