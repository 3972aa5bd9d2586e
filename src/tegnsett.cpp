#include "tegnsett.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <cwchar>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Unicode for Windows-1252 bytes 0x80..0x9F; the five unassigned ones map
// to U+FFFD. From 0xA0 up the code page equals Latin-1.
const char32_t cp1252_80_9f[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0xFFFD,
};

char32_t unicode(int i) {
  return i < 32 ? cp1252_80_9f[i] : static_cast<char32_t>(0x80 + i);
}

void sett(tegntabell& t, int i, const char* bytes, std::size_t n) {
  std::memset(t.tegn[i], 0, sizeof t.tegn[i]);
  std::memcpy(t.tegn[i], bytes, n);
  t.lengde[i] = static_cast<unsigned char>(n);
}

bool er_ascii(const char* kodesett) {
  return kodesett == nullptr || *kodesett == '\0' ||
         std::strcmp(kodesett, "ANSI_X3.4-1968") == 0 ||
         std::strcmp(kodesett, "ASCII") == 0 ||
         std::strcmp(kodesett, "US-ASCII") == 0;
}

}  // namespace

tegntabell tabell_uendret() {
  tegntabell t{};
  t.uendret = true;
  for (int i = 0; i < 128; ++i) {
    const char b = static_cast<char>(0x80 + i);
    sett(t, i, &b, 1);
  }
  return t;
}

tegntabell tabell_utf8() {
  tegntabell t{};
  for (int i = 0; i < 128; ++i) {
    const char32_t u = unicode(i);
    char b[3];
    if (u < 0x800) {
      b[0] = static_cast<char>(0xC0 | (u >> 6));
      b[1] = static_cast<char>(0x80 | (u & 0x3F));
      sett(t, i, b, 2);
    } else {
      b[0] = static_cast<char>(0xE0 | (u >> 12));
      b[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      b[2] = static_cast<char>(0x80 | (u & 0x3F));
      sett(t, i, b, 3);
    }
  }
  return t;
}

tegntabell tabell_for_lokale(const char* kodesett) {
  if (er_ascii(kodesett) || std::strcmp(kodesett, "UTF-8") == 0) {
    return tabell_utf8();
  }
  tegntabell t{};
  bool uendret = true;
  for (int i = 0; i < 128; ++i) {
    char b[MB_LEN_MAX];
    std::mbstate_t tilstand{};
    const std::size_t n =
        std::wcrtomb(b, static_cast<wchar_t>(unicode(i)), &tilstand);
    if (n > sizeof t.tegn[i]) {  // (size_t)-1 when it cannot be encoded
      sett(t, i, "?", 1);
    } else {
      sett(t, i, b, n);
    }
    uendret = uendret && t.lengde[i] == 1 &&
              static_cast<unsigned char>(t.tegn[i][0]) == 0x80 + i;
  }
  t.uendret = uendret;
  return t;
}

namespace {

// Copies the ASCII bytes that open [tekst, slutt) to ut and returns their
// count. Whole blocks are copied before they are checked, so up to 15 bytes
// past the count may be written.
std::size_t kopier_ascii(const char* tekst, const char* slutt, char* ut) {
  const char* p = tekst;
#ifdef __SSE2__
  for (; slutt - p >= 16; p += 16, ut += 16) {
    const __m128i blokk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ut), blokk);
    const int hoye = _mm_movemask_epi8(blokk);
    if (hoye != 0)
      return static_cast<std::size_t>(p - tekst) + __builtin_ctz(hoye);
  }
#endif
  for (; p < slutt && static_cast<unsigned char>(*p) < 0x80; ++p) *ut++ = *p;
  return static_cast<std::size_t>(p - tekst);
}

}  // namespace

std::size_t konverter(const tegntabell& tabell, const char* tekst,
                      std::size_t n, char* ut) {
  char* const start = ut;
  const char* const slutt = tekst + n;
  for (;;) {
    const std::size_t ascii = kopier_ascii(tekst, slutt, ut);
    tekst += ascii;
    ut += ascii;
    if (tekst == slutt) return static_cast<std::size_t>(ut - start);
    const int i = static_cast<unsigned char>(*tekst++) - 0x80;
    std::memcpy(ut, tabell.tegn[i], 4);
    ut += tabell.lengde[i];
  }
}
