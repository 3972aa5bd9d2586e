// The state machine that reads a line's fields: where quotes open and
// close, and which separators stand outside them.
#include "feltleser.h"

#include <cstring>

void les_felt(std::string_view tekst, bool blank_apner, feltlesning& l) {
  felttilstand t = l.slutt;
  for (const char c : tekst) {
    const felttilstand ny = steg(t, c, blank_apner);
    // A separator stands outside quotes when it leaves the state outside.
    if (ny == felttilstand::foran && t != felttilstand::i_sitat) {
      l.semikolon = l.semikolon || c == ';';
      l.tab = l.tab || c == '\t';
      l.komma = l.komma || c == ',';
    }
    t = ny;
  }
  l.slutt = t;
}

char velg_skille(std::string_view linje) {
  // Most lines hold no quote: both rules read them alike, and the first
  // ';' decides.
  if (std::memchr(linje.data(), '"', linje.size()) == nullptr) {
    bool tab = false;
    bool komma = false;
    for (const char c : linje) {
      if (c == ';') return ';';
      tab = tab || c == '\t';
      komma = komma || c == ',';
    }
    return tab ? '\t' : komma ? ',' : '\0';
  }
  feltlesning blank;
  les_felt(linje, true, blank);
  if (!blank.skilletegn() && !blank.apen()) return '\0';
  feltlesning l;
  les_felt(linje, false, l);
  // No separator either way: the quote after a blank is open to the end.
  return l.semikolon ? ';' : l.tab ? '\t' : l.komma ? ',' : '\0';
}

bool lukkes_rent(std::string_view post, char skille) {
  const bool blank_apner = skille == '\0';
  felttilstand t = felttilstand::foran;
  bool lukket = false;  // a quote closed, and only blanks since
  for (const char c : post) {
    const felttilstand ny = steg(t, c, blank_apner);
    if (t == felttilstand::etter_sitat && ny != felttilstand::i_sitat) {
      lukket = true;
    }
    if (lukket) {
      if (blank_apner ? er_feltblank(c, '\0') : c == skille) {
        lukket = false;
      } else if (!er_feltblank(c, skille)) {
        return false;
      }
    }
    t = ny;
  }
  return t != felttilstand::i_sitat;
}
