// The user's locale, selected at the start of both programs.
#include "lokale.h"

#include <clocale>
#include <cstdio>

bool velg_lokale() {
  if (std::setlocale(LC_CTYPE, "") != nullptr) return true;
  // The status tells of the failure should standard error be gone too.
  (void)std::fprintf(stderr,
                     "Can't set the specified locale! Check LANG, LC_CTYPE, "
                     "LC_ALL.\n");
  return false;
}
