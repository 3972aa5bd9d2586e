// A workbook read whole through arbeidsbok.h, for the tests to compare:
// each sheet's rows, hidden columns and fault.
#ifndef SNITTPLASSERING_LEST_BOK_H
#define SNITTPLASSERING_LEST_BOK_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "arbeidsbok.h"

struct rad {
  linjenummer nummer;
  std::string tekst;
  bool skjult = false;
  bool operator==(const rad& r) const {
    return nummer == r.nummer && tekst == r.tekst && skjult == r.skjult;
  }
};

void PrintTo(const rad& r, std::ostream* ut);

struct lest_ark {
  std::string navn;
  bool synlig = true;
  std::vector<std::size_t> skjulte;
  std::vector<rad> rader;
  bool uten_verdi = false;
  bokfeil::art art = bokfeil::art::ingen;
  std::string feil;  // tekst_for of the sheet's fault
};

struct lest_bok {
  // The workbook's fault where it did not open; else the last sheet's.
  bokfeil::art art = bokfeil::art::ingen;
  std::string feil;  // tekst_for where it did not open
  std::vector<lest_ark> arkene;
};

// The workbook at sti, every sheet of it read to its end or its fault.
lest_bok les_bok(const std::string& sti);

#endif
