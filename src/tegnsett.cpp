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
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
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

// The Windows-1252 byte of a Unicode character, or -1 if it has none.
int cp1252_byte(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
  for (int i = 0; i < 32; ++i) {
    if (cp1252_80_9f[i] == u && u != 0xFFFD) return 0x80 + i;
  }
  return -1;
}

constexpr char32_t ugyldig_tegn = 0xFFFFFFFF;

// One character of strict UTF-8 at p; an invalid byte is one character of
// its own, ugyldig_tegn.
char32_t neste_utf8(const unsigned char* p, const unsigned char* slutt,
                    std::size_t& lengde) {
  lengde = 1;
  const unsigned b = p[0];
  if (b < 0x80) return b;
  std::size_t n = 0;
  unsigned min = 0x80;
  unsigned max = 0xBF;
  char32_t u = 0;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 1;
    u = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 2;
    u = b & 0x0F;
    if (b == 0xE0) min = 0xA0;  // no overlong forms
    if (b == 0xED) max = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 3;
    u = b & 0x07;
    if (b == 0xF0) min = 0x90;
    if (b == 0xF4) max = 0x8F;  // nothing above U+10FFFF
  } else {
    return ugyldig_tegn;
  }
  if (static_cast<std::size_t>(slutt - p) <= n) return ugyldig_tegn;
  for (std::size_t i = 1; i <= n; ++i) {
    const unsigned f = p[i];
    if (f < (i == 1 ? min : 0x80) || f > (i == 1 ? max : 0xBF)) {
      return ugyldig_tegn;
    }
    u = (u << 6) | (f & 0x3F);
  }
  lengde = n + 1;
  return u;
}

// One character of the locale's multibyte encoding at p.
char32_t neste_lokal(const char* p, const char* slutt, std::size_t& lengde) {
  std::mbstate_t tilstand{};
  wchar_t w = 0;
  const std::size_t n =
      std::mbrtowc(&w, p, static_cast<std::size_t>(slutt - p), &tilstand);
  if (n == 0) {  // a NUL byte
    lengde = 1;
    return 0;
  }
  if (n > static_cast<std::size_t>(slutt - p)) {  // invalid or cut short
    lengde = 1;
    return ugyldig_tegn;
  }
  lengde = n;
  return static_cast<char32_t>(w);
}

// What a character is shown as: itself in Windows-1252, or '?'.
char vist_tegn(char32_t u) {
  if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F)) return '?';
  const int b = cp1252_byte(u);
  return b < 0 ? '?' : static_cast<char>(b);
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
  if (std::strcmp(kodesett, "CP1252") == 0) return tabell_uendret();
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

std::size_t til_utf16(const char* tekst, std::size_t n, char16_t* ut) {
  for (std::size_t i = 0; i < n; ++i) {
    const int b = static_cast<unsigned char>(tekst[i]);
    ut[i] = static_cast<char16_t>(b < 0x80 ? b : unicode(b - 0x80));
  }
  return n;
}

tekstkoding koding_for_lokale(const char* kodesett) {
  if (er_ascii(kodesett) || std::strcmp(kodesett, "UTF-8") == 0) {
    return tekstkoding::utf8;
  }
  return std::strcmp(kodesett, "CP1252") == 0 ? tekstkoding::cp1252
                                              : tekstkoding::lokale;
}

std::string som_vist(const char* tekst, std::size_t n, tekstkoding koding,
                     std::size_t maks_tegn) {
  std::string vist;
  const char* p = tekst;
  const char* const slutt = tekst + n;
  for (std::size_t antall = 0; p < slutt; ++antall) {
    if (antall == maks_tegn) return vist + "...";
    std::size_t lengde = 1;
    char32_t u = 0;
    switch (koding) {
      case tekstkoding::utf8:
        u = neste_utf8(reinterpret_cast<const unsigned char*>(p),
                       reinterpret_cast<const unsigned char*>(slutt), lengde);
        break;
      case tekstkoding::cp1252: {
        const int b = static_cast<unsigned char>(*p);
        u = b < 0x80 ? static_cast<char32_t>(b) : unicode(b - 0x80);
        break;
      }
      case tekstkoding::lokale:
        u = neste_lokal(p, slutt, lengde);
        break;
    }
    vist += vist_tegn(u);
    p += lengde;
  }
  return vist;
}

std::size_t fra_konsoll(const char16_t* tekst, std::size_t n, char* ut) {
  char* const start = ut;
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t u = tekst[i];
    if (u == u'\r' && i + 1 < n && tekst[i + 1] == u'\n') continue;
    const bool par = u >= 0xD800 && u <= 0xDBFF && i + 1 < n &&
                     tekst[i + 1] >= 0xDC00 && tekst[i + 1] <= 0xDFFF;
    if (par) ++i;  // one character beyond the BMP, one byte
    const int b = par ? -1 : cp1252_byte(u);
    *ut++ = static_cast<char>(b < 0 ? 0x81 : b);
  }
  return static_cast<std::size_t>(ut - start);
}
