// UTF-8 as the program's own text holds it: always valid, so that a
// character is read from its lead byte alone.
#ifndef SNITTPLASSERING_UTF8_H
#define SNITTPLASSERING_UTF8_H

#include <cstddef>
#include <string>
#include <string_view>

#include "rom.h"

// Writes the UTF-8 of u (at most U+10FFFF, no surrogate) to b, and
// returns its length, 1 to 4.
inline std::size_t utf8_for(char32_t u, char* b) {
  if (u < 0x80) {
    b[0] = static_cast<char>(u);
    return 1;
  }
  std::size_t n = u < 0x800 ? 2 : u < 0x10000 ? 3 : 4;
  for (std::size_t i = n - 1; i > 0; --i) {
    b[i] = static_cast<char>(0x80 | (u & 0x3F));
    u >>= 6;
  }
  static constexpr unsigned char ledd[5] = {0, 0, 0xC0, 0xE0, 0xF0};
  b[0] = static_cast<char>(ledd[n] | u);
  return n;
}

// The character of valid UTF-8 that starts at p; p is moved past it.
inline char32_t les_utf8(const char*& p) {
  const unsigned char b = static_cast<unsigned char>(*p++);
  if (b < 0x80) return b;
  const std::size_t n = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
  char32_t u = b & (0x3F >> n);
  for (std::size_t i = 0; i < n; ++i) {
    u = (u << 6) | (static_cast<unsigned char>(*p++) & 0x3F);
  }
  return u;
}

// Windows-1252 text, as the words both programs share are written, in
// UTF-8.
std::string som_utf8(std::string_view cp1252);

// As vis (cp1252.h) does for Windows-1252 text, for UTF-8: the first maks
// characters of tekst, then "..." if there are more; control characters,
// the no-break space, the soft hyphen and U+FFFD (invalid input) as '?'.
// ut needs room for lengde + 3 bytes; tekst may be where ut starts.
// Returns the bytes written.
std::size_t vis_utf8(const char* tekst, std::size_t lengde, std::size_t maks,
                     rom& ut);

// The bytes at the end of [tekst, tekst + n) that begin a character the
// text does not yet hold whole: 0 to 3.
std::size_t ufullstendig_hale(const char* tekst, std::size_t n);

#endif
