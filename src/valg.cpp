#include "valg.h"

#include <cstring>

valg les_valg(int argc, const char* const* argv, bool windows) {
  valg v;
  bool bare_filer = false;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    const auto er = [a](const char* s) { return std::strcmp(a, s) == 0; };
    if (bare_filer || er("-") || (a[0] != '-' && !(windows && er("/?")))) {
      v.filer.push_back(a);
    } else if (er("--")) {
      bare_filer = true;
    } else if (er("--sorter")) {
      v.sorter = true;
    } else if (er("--help") || er("-h") || er("/?")) {
      v.hjelp = true;
    } else if (er("--version")) {
      v.versjon = true;
    } else if (v.ukjent == nullptr) {
      v.ukjent = a;
    }
  }
  if (v.filer.empty()) v.filer.push_back("-");
  return v;
}
