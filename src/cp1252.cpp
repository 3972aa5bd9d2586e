// Windows-1252 to Unicode and back, and the rule for what a message
// shows.
#include "cp1252.h"

#include <algorithm>

namespace {

// Unicode for bytes 0x80..0x9F; from 0xA0 up the code page equals Latin-1.
const char32_t unicode_80_9f[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

bool kan_vises(unsigned char b) {
  switch (b) {
    case 0x7F:
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
    case 0xA0:  // no-break space
    case 0xAD:  // soft hyphen
      return false;
    default:
      return b >= 0x20;
  }
}

}  // namespace

char32_t unicode_for(unsigned char b) {
  return b >= 0x80 && b < 0xA0 ? unicode_80_9f[b - 0x80] : b;
}

char cp1252_for(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i) {
    if (unicode_80_9f[i] == u && u != 0xFFFD) {
      return static_cast<char>(0x80 + i);
    }
  }
  return ukjent_tegn;
}

std::size_t vis(const char* tekst, std::size_t lengde, std::size_t maks,
                rom& ut) {
  const std::size_t n = std::min(lengde, maks);
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char b = static_cast<unsigned char>(tekst[i]);
    legg_til(ut, kan_vises(b) ? static_cast<char>(b) : '?');
  }
  if (lengde <= maks) return n;
  legg_til(ut, "...", 3);
  return n + 3;
}
