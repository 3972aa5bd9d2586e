// The XML layer's contract, the same on Linux (libxml2) and on Windows
// (XmlLite): documents and the events xmlhendelser writes for them.
#ifndef SNITTPLASSERING_TESTS_XMLTILFELLER_H
#define SNITTPLASSERING_TESTS_XMLTILFELLER_H

#include <ostream>
#include <string>
#include <vector>

#include "plattform.h"

namespace xml {

struct tilfelle {
  std::string navn;
  std::string dokument;  // bytes
  std::vector<std::string> valg;
  std::string ventet;  // the events, and the fault at the end
  // Read a byte at a time too, with the same events.
  bool byte_for_byte = true;
};

std::vector<tilfelle> tilfeller();

// For GoogleTest's messages: the case's name, not its bytes.
inline void PrintTo(const tilfelle& t, std::ostream* os) { *os << t.navn; }

// Runs xmlhendelser (the command p names) on the case's document, as it
// is and, where the case says so, a byte a read.
void sjekk(const plattform& p, const tilfelle& t);

}  // namespace xml

#endif
