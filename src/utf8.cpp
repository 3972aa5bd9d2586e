// UTF-8, the member list's text inside: the shared words in it, what a
// message shows of it, and where a piece of it cuts a character.
#include "utf8.h"

#include <algorithm>

#include "cp1252.h"

std::string som_utf8(std::string_view cp1252) {
  std::string ut;
  ut.reserve(cp1252.size() * 3);
  for (const char c : cp1252) {
    char b[4];
    ut.append(b, utf8_for(unicode_for(static_cast<unsigned char>(c)), b));
  }
  return ut;
}

namespace {

// Whether a message shows u as it is: not a control character, nor one
// that looks like a blank or like nothing, nor invalid input.
bool kan_vises(char32_t u) {
  if (u < 0x20 || (u >= 0x7F && u <= 0xA0)) return false;
  return u != 0xAD && u != 0xFFFD;
}

}  // namespace

std::size_t vis_utf8(const char* tekst, std::size_t lengde, std::size_t maks,
                     rom& ut) {
  const char* p = tekst;
  const char* const slutt = tekst + lengde;
  const char* const start = ut.neste();
  std::size_t tegn = 0;
  for (; p < slutt && tegn < maks; ++tegn) {
    const char* const forrige = p;
    if (kan_vises(les_utf8(p))) {
      // Byte by byte, never ahead of p: in place works.
      for (const char* q = forrige; q < p; ++q) legg_til(ut, *q);
    } else {
      legg_til(ut, '?');
    }
  }
  if (p < slutt) legg_til(ut, "...", 3);
  return static_cast<std::size_t>(ut.neste() - start);
}

std::size_t ufullstendig_hale(const char* tekst, std::size_t n) {
  for (std::size_t k = 1; k <= std::min<std::size_t>(n, 3); ++k) {
    const unsigned char b = static_cast<unsigned char>(tekst[n - k]);
    if (b < 0x80) return 0;
    if (b >= 0xC0) {  // a lead byte: is its sequence whole?
      const std::size_t lengde = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
      return lengde > k ? k : 0;
    }
  }
  return 0;
}
