// UTF-8, the text both programs hold inside: always valid, so that a
// character is read from its lead byte alone. The one place where a
// character is encoded, as UTF-8 and as UTF-16 units.
#ifndef SNITTPLASSERING_UTF8_H
#define SNITTPLASSERING_UTF8_H

#include <cstddef>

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

// The length of the character whose lead byte is b: 1 to 4.
inline std::size_t utf8_lengde(char b) {
  const unsigned char u = static_cast<unsigned char>(b);
  return u < 0x80 ? 1 : u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : 2;
}

// The character of valid UTF-8 that starts at p; p is moved past it.
inline char32_t les_utf8(const char*& p) {
  const unsigned char b = static_cast<unsigned char>(*p++);
  if (b < 0x80) return b;
  const std::size_t n = utf8_lengde(static_cast<char>(b)) - 1;
  char32_t u = b & (0x3F >> n);
  for (std::size_t i = 0; i < n; ++i) {
    u = (u << 6) | (static_cast<unsigned char>(*p++) & 0x3F);
  }
  return u;
}

// Writes the UTF-16 units of u (at most U+10FFFF, no surrogate) to e, a
// surrogate pair beyond the BMP, and returns their count, 1 or 2.
inline std::size_t utf16_for(char32_t u, char16_t* e) {
  if (u < 0x10000) {
    e[0] = static_cast<char16_t>(u);
    return 1;
  }
  e[0] = static_cast<char16_t>(0xD800 + ((u - 0x10000) >> 10));
  e[1] = static_cast<char16_t>(0xDC00 + ((u - 0x10000) & 0x3FF));
  return 2;
}

// The bytes at the end of [tekst, tekst + n) that begin a character the
// text does not yet hold whole: 0 to 3.
std::size_t ufullstendig_hale(const char* tekst, std::size_t n);

#endif
