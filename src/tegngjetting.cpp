// The rules by which a line's letters name another single-byte set.
#include "tegngjetting.h"

#include "cp1252.h"
#include "cp850.h"
#include "macroman.h"
#include "utf8.h"

namespace {

// Windows-1252's unassigned bytes, as their C1 controls.
bool utildelt(char32_t u) {
  return u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
}

// Serves for a Windows-1252 byte as well as a code point, since from 0xA0 up the two are equal.
bool latin1_bokstav(char32_t u) {
  return u >= 0xC0 && u <= 0xFF && u != 0xD7 && u != 0xF7;
}

bool norsk_bokstav(char32_t u) {
  return u == 0xC6 || u == 0xD8 || u == 0xC5 || u == 0xE6 || u == 0xF8 ||
         u == 0xE5;
}

}  // namespace

bool har_ukjent_tegn(std::string_view tekst) {
  const char* p = tekst.data();
  const char* const slutt = p + tekst.size();
  while (p < slutt) {
    // A sequence cut off by the end of the text stops the loop, so that les_utf8 does not read
    // past it.
    if (utf8_lengde(*p) > static_cast<std::size_t>(slutt - p)) break;
    const char32_t u = les_utf8(p);
    if (u == 0xFFFD || utildelt(u)) return true;
  }
  return false;
}

std::optional<koding> tegnsett_etter_bokstavene(std::string_view tekst) {
  constexpr int mac = 0;
  constexpr int cp850 = 1;
  int bokstaver[2] = {0, 0};
  int norske[2] = {0, 0};
  const char* p = tekst.data();
  const char* const slutt = p + tekst.size();
  while (p < slutt) {
    if (utf8_lengde(*p) > static_cast<std::size_t>(slutt - p)) break;
    const char32_t u = les_utf8(p);
    if (u < 0x80) continue;
    // An unassigned byte was read as the C1 control of the same number, so U+0081 gives back 0x81.
    const int i = utildelt(u) ? static_cast<int>(u) : cp1252_for(u);
    if (i < 0) continue;
    const unsigned char b = static_cast<unsigned char>(i);
    // One such letter settles the matter, whatever has been counted before it.
    if (latin1_bokstav(b)) return std::nullopt;
    if (b >= 0x91 && b <= 0x94) continue;
    const char32_t som[2] = {unicode_for_mac(b), unicode_for_cp850(b)};
    for (int s = 0; s < 2; ++s) {
      bokstaver[s] += latin1_bokstav(som[s]);
      norske[s] += norsk_bokstav(som[s]);
    }
  }
  const bool er_mac = bokstaver[mac] >= 2;
  const bool er_cp850 = bokstaver[cp850] >= 2;
  if (er_mac && er_cp850) {
    // Above zero means Mac Roman, below it code page 850. The letter counts matter only where the
    // Norwegian ones are equal. For example † and › are bytes 0x86 and 0x9B: Ü and õ in Mac Roman,
    // å and ø in code page 850. Both sets have two letters, but the Norwegian ones are 0 against
    // 2, so -2 picks cp850.
    const int forskjell = norske[mac] != norske[cp850]
                              ? norske[mac] - norske[cp850]
                              : bokstaver[mac] - bokstaver[cp850];
    if (forskjell == 0) return std::nullopt;
    return forskjell > 0 ? koding::mac : koding::cp850;
  }
  if (er_mac) return koding::mac;
  if (er_cp850) return koding::cp850;
  return std::nullopt;
}
