// The user's locale, selected at the start of both programs.
#include "lokale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "programnavn.h"

bool velg_lokale() {
  if (std::setlocale(LC_CTYPE, "") != nullptr) return true;
  // The status tells of the failure should standard error be gone too.
  (void)std::fprintf(stderr,
                     "Can't set the specified locale! Check LANG, LC_CTYPE, "
                     "LC_ALL.\n");
  return false;
}

namespace {

// The name the locale was asked for by: the first of the variables that
// is set and not empty, as setlocale reads them.
const char* lokalenavn() {
  for (const char* navn : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* verdi = std::getenv(navn);
    if (verdi != nullptr && *verdi != '\0') return verdi;
  }
  return "";
}

}  // namespace

void velg_lokale_eller_utf8() {
  if (std::setlocale(LC_CTYPE, "") != nullptr) return;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
    (void)std::setlocale(LC_CTYPE, "C");
  }
  // Before the streams are connected: the bytes as they stand, UTF-8.
  (void)std::fprintf(
      stderr,
      "%s: merk: lokalet \xC2\xAB%s\xC2\xBB finnes ikke; leser og "
      "skriver UTF-8\n",
      programnavn(), lokalenavn());
}
