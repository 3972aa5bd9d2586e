// Where a piece of UTF-8 cuts a character.
#include "utf8.h"

#include <algorithm>

std::size_t ufullstendig_hale(const char* tekst, std::size_t n) {
  for (std::size_t k = 1; k <= std::min<std::size_t>(n, 3); ++k) {
    const unsigned char b = static_cast<unsigned char>(tekst[n - k]);
    if (b < 0x80) return 0;
    if (b >= 0xC0) {  // a lead byte: is its sequence whole?
      const std::size_t lengde = utf8_lengde(static_cast<char>(b));
      return lengde > k ? k : 0;
    }
  }
  return 0;
}
