// The rule for what a message shows.
#include "visning.h"

#include "cp1252.h"
#include "utf8.h"

// Decides which characters a message shows and writes text by that rule: vis walks the text a
// character at a time, asks kan_vises about each, and copies it or puts a single '?' in its place.
bool kan_vises(char32_t u, tegnutvalg utvalg) {
  if (styrer_visningen(u) || u == '\t' || u == 0xA0 || u == 0xAD ||
      u == 0xFFFD) {
    return false;
  }
  return utvalg == tegnutvalg::unicode || cp1252_for(u) >= 0;
}

std::size_t vis(const char* tekst, std::size_t lengde, std::size_t maks,
                tegnutvalg utvalg, rom& ut) {
  const char* p = tekst;
  const char* const slutt = tekst + lengde;
  const char* const start = ut.neste();
  for (std::size_t tegn = 0; p < slutt && tegn < maks; ++tegn) {
    const char* const forrige = p;
    // A character cut off at the end stops the loop with p < slutt: "ab" and a lone C3 become
    // "ab...".
    if (utf8_lengde(*p) > static_cast<std::size_t>(slutt - p)) break;
    if (kan_vises(les_utf8(p), utvalg)) {
      // Byte by byte, never ahead of p: in place works.
      for (const char* q = forrige; q < p; ++q) legg_til(ut, *q);
    } else {
      legg_til(ut, '?');
    }
  }
  if (p < slutt) legg_til(ut, "...", 3);
  return static_cast<std::size_t>(ut.neste() - start);
}
