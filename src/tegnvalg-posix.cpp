// The locale's encoding, as a POSIX system names it.
#include <cstring>
#include <initializer_list>

#include "system.h"
#include "tegnvalg.h"

namespace {

bool er_blant(const char* navn, std::initializer_list<const char*> navnene) {
  for (const char* n : navnene) {
    if (std::strcmp(navn, n) == 0) return true;
  }
  return false;
}

}  // namespace

// "C" and "POSIX" count as UTF-8, since practically every terminal today
// expects it.
koding lokalets_koding() {
  const char* const tegnsett = lokalets_tegnsett();
  if (er_blant(tegnsett,
               {"", "ANSI_X3.4-1968", "ASCII", "US-ASCII", "UTF-8"})) {
    return koding::utf8;
  }
  return std::strcmp(tegnsett, "CP1252") == 0 ? koding::cp1252 : koding::lokale;
}

// In a UTF-8 locale, whose files Excel saves in Windows-1252 as often as
// not; and in the Western European single-byte sets, whose files may as
// well be UTF-8 from an editor that no longer saves anything else.
bool utf8_eller_en_byte() {
  return lokalets_koding() == koding::utf8 ||
         er_blant(lokalets_tegnsett(), {"ISO-8859-1", "ISO-8859-15", "CP1252"});
}

// The command line's bytes, as the terminal typed them.
koding argumentenes_koding() { return lokalets_koding(); }
