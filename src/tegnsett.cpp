#include "tegnsett.h"

#include <algorithm>
#include <climits>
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

// The Windows-1252 byte of a Unicode character, or ukjent_tegn.
char cp1252_for(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i) {
    if (cp1252_80_9f[i] == u && u != 0xFFFD) return static_cast<char>(0x80 + i);
  }
  return ukjent_tegn;
}

void sett(tegntabell& t, int i, const char* bytes, std::size_t n) {
  std::memset(t.tegn[i], 0, sizeof t.tegn[i]);
  std::memcpy(t.tegn[i], bytes, n);
  t.lengde[i] = static_cast<unsigned char>(n);
}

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

tegntabell tabell_lokal() {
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

bool er_ascii(const char* kodesett) {
  return kodesett == nullptr || *kodesett == '\0' ||
         std::strcmp(kodesett, "ANSI_X3.4-1968") == 0 ||
         std::strcmp(kodesett, "ASCII") == 0 ||
         std::strcmp(kodesett, "US-ASCII") == 0;
}

// Copies the ASCII bytes that open [tekst, slutt) to ut and returns their
// count. Whole blocks are copied before they are checked, so up to 15 bytes
// past the count may be written. (SSE2: 5,129 -> 3,051 instructions per
// participant in make bench, UTF-8 output.)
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

// The number of ASCII bytes that open [p, slutt). (SSE2: 2,822 -> 2,771
// instructions per participant in make bench.)
std::size_t ascii_lengde(const unsigned char* p, const unsigned char* slutt) {
  const unsigned char* const start = p;
#ifdef __SSE2__
  for (; slutt - p >= 16; p += 16) {
    const int hoye =
        _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    if (hoye != 0) {
      return static_cast<std::size_t>(p - start) + __builtin_ctz(hoye);
    }
  }
#endif
  while (p < slutt && *p < 0x80) ++p;
  return static_cast<std::size_t>(p - start);
}

// Returned for a sequence that goes on past the bytes at hand.
constexpr int cut_short = -1;

// One character of strict UTF-8 at p; an invalid byte is a character of
// its own.
int neste_utf8(const unsigned char* p, const unsigned char* slutt, bool alt_her,
               std::size_t& lengde) {
  lengde = 1;
  const unsigned b = p[0];
  if (b < 0x80) return static_cast<int>(b);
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
    return static_cast<unsigned char>(ukjent_tegn);
  }
  for (std::size_t i = 1; i <= n; ++i) {
    if (p + i == slutt) {
      return alt_her ? static_cast<unsigned char>(ukjent_tegn) : cut_short;
    }
    const unsigned f = p[i];
    if (f < (i == 1 ? min : 0x80) || f > (i == 1 ? max : 0xBF)) {
      return static_cast<unsigned char>(ukjent_tegn);
    }
    u = (u << 6) | (f & 0x3F);
  }
  lengde = n + 1;
  return static_cast<unsigned char>(cp1252_for(u));
}

// One UTF-16 unit, or a surrogate pair, at p; an unpaired surrogate, or an
// odd byte at the end, is a character of its own.
int neste_utf16(const unsigned char* p, const unsigned char* slutt,
                bool alt_her, bool le, std::size_t& lengde) {
  const auto enhet = [le](const unsigned char* q) -> char32_t {
    return le ? q[0] | q[1] << 8 : q[0] << 8 | q[1];
  };
  const std::size_t her = static_cast<std::size_t>(slutt - p);
  lengde = std::min<std::size_t>(her, 2);
  if (her < 2)
    return alt_her ? static_cast<unsigned char>(ukjent_tegn) : cut_short;
  const char32_t u = enhet(p);
  if (u >= 0xD800 && u <= 0xDBFF) {
    if (her < 4) {
      return alt_her ? static_cast<unsigned char>(ukjent_tegn) : cut_short;
    }
    const char32_t v = enhet(p + 2);
    if (v >= 0xDC00 && v <= 0xDFFF) lengde = 4;  // beyond the BMP
    return static_cast<unsigned char>(ukjent_tegn);
  }
  return static_cast<unsigned char>(cp1252_for(u));
}

// One character of the locale's multibyte encoding at p.
int neste_lokal(const unsigned char* p, const unsigned char* slutt,
                bool alt_her, std::size_t& lengde) {
  const std::size_t her = static_cast<std::size_t>(slutt - p);
  std::mbstate_t tilstand{};
  wchar_t w = 0;
  const std::size_t n =
      std::mbrtowc(&w, reinterpret_cast<const char*>(p), her, &tilstand);
  lengde = 1;
  if (n == 0) return 0;  // a NUL byte
  if (n == static_cast<std::size_t>(-2) && !alt_her &&
      her < sizeof(dekoder::rest)) {
    return cut_short;
  }
  if (n > her) return static_cast<unsigned char>(ukjent_tegn);
  lengde = n;
  return static_cast<unsigned char>(cp1252_for(static_cast<char32_t>(w)));
}

int neste_tegn(koding fra, const unsigned char* p, const unsigned char* slutt,
               bool alt_her, std::size_t& lengde) {
  switch (fra) {
    case koding::utf8:
      return neste_utf8(p, slutt, alt_her, lengde);
    case koding::utf16le:
    case koding::utf16be:
      return neste_utf16(p, slutt, alt_her, fra == koding::utf16le, lengde);
    case koding::lokale:
      return neste_lokal(p, slutt, alt_her, lengde);
    case koding::cp1252:
      break;
  }
  lengde = 1;
  return *p;
}

// The byte-order mark that opens [p, p + n): its length, with its
// encoding in fra; 0 if there is none; cut_short if the bytes at hand
// could still become one.
int finn_bom(const unsigned char* p, std::size_t n, bool alt_her, koding& fra) {
  static const struct {
    const char* bytes;
    int lengde;
    koding fra;
  } merker[] = {{"\xEF\xBB\xBF", 3, koding::utf8},
                {"\xFF\xFE", 2, koding::utf16le},
                {"\xFE\xFF", 2, koding::utf16be}};
  for (const auto& m : merker) {
    const std::size_t lengde = static_cast<std::size_t>(m.lengde);
    if (std::memcmp(p, m.bytes, std::min(n, lengde)) != 0) continue;
    if (n < lengde) return alt_her ? 0 : cut_short;
    fra = m.fra;
    return m.lengde;
  }
  return 0;
}

}  // namespace

koding koding_for_lokale(const char* kodesett) {
  if (er_ascii(kodesett) || std::strcmp(kodesett, "UTF-8") == 0) {
    return koding::utf8;
  }
  return std::strcmp(kodesett, "CP1252") == 0 ? koding::cp1252 : koding::lokale;
}

tegntabell tabell_for(koding k) {
  switch (k) {
    case koding::utf8:
      return tabell_utf8();
    case koding::lokale:
      return tabell_lokal();
    case koding::cp1252:
    case koding::utf16le:  // UTF-16 goes out through til_utf16
    case koding::utf16be:
      break;
  }
  return tabell_uendret();
}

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

dekoder ny_dekoder(koding fra, bool med_bom) { return {fra, med_bom, {}, 0}; }

namespace {

// Decodes [p, slutt) into ut up to a sequence cut short, whose start it
// returns; slutt when all was decoded.
const unsigned char* dekod_fra(koding fra, const unsigned char* p,
                               const unsigned char* slutt, bool alt_her,
                               char*& ut) {
  if (fra == koding::cp1252) {
    if (reinterpret_cast<const unsigned char*>(ut) != p) {
      std::memmove(ut, p, static_cast<std::size_t>(slutt - p));
    }
    ut += slutt - p;
    return slutt;
  }
  const bool ascii_som_det_er =
      fra != koding::utf16le && fra != koding::utf16be;
  while (p < slutt) {
    if (ascii_som_det_er) {
      // Plain ASCII costs one check per 16 bytes and, read in place, no
      // copy.
      const std::size_t ascii = ascii_lengde(p, slutt);
      if (reinterpret_cast<const unsigned char*>(ut) != p) {
        std::memmove(ut, p, ascii);
      }
      ut += ascii;
      p += ascii;
      if (p == slutt) break;
    }
    std::size_t lengde = 1;
    const int b = neste_tegn(fra, p, slutt, alt_her, lengde);
    if (b == cut_short) return p;
    *ut++ = static_cast<char>(b);
    p += lengde;
  }
  return slutt;
}

}  // namespace

std::size_t dekod(dekoder& d, const char* inn, std::size_t n, bool slutt,
                  char* ut) {
  char* const start = ut;
  const auto* p = reinterpret_cast<const unsigned char*>(inn);
  const auto* const p_slutt = p + n;

  if (d.antall_rest > 0 || d.se_etter_bom) {
    // The bytes held back, followed by enough new ones to finish every
    // character that starts among them.
    unsigned char foran[2 * sizeof d.rest];
    const std::size_t r = d.antall_rest;
    const std::size_t nye = std::min(n, sizeof foran - r);
    std::memcpy(foran, d.rest, r);
    std::memcpy(foran + r, p, nye);
    const bool alt_her = slutt && nye == n;
    std::size_t fra = 0;
    if (d.se_etter_bom) {
      const int bom = finn_bom(foran, r + nye, alt_her, d.fra);
      if (bom == cut_short) {
        std::memcpy(d.rest, foran, r + nye);
        d.antall_rest = r + nye;
        return 0;
      }
      d.se_etter_bom = false;
      fra = static_cast<std::size_t>(bom);
    }
    char* ut_foran = ut;
    const unsigned char* stopp = dekod_fra(
        d.fra, foran + fra, foran + std::max(fra, r), false, ut_foran);
    // A character that starts among the held-back bytes may end among the
    // new ones.
    while (stopp < foran + r) {
      std::size_t lengde = 1;
      const int b = neste_tegn(d.fra, stopp, foran + r + nye, alt_her, lengde);
      if (b == cut_short) {
        const std::size_t igjen =
            static_cast<std::size_t>(foran + r + nye - stopp);
        std::memmove(d.rest, stopp, igjen);
        d.antall_rest = igjen;
        return static_cast<std::size_t>(ut_foran - start);
      }
      *ut_foran++ = static_cast<char>(b);
      stopp += lengde;
    }
    ut = ut_foran;
    p += stopp - (foran + r);
    d.antall_rest = 0;
  }

  const unsigned char* stopp = dekod_fra(d.fra, p, p_slutt, slutt, ut);
  d.antall_rest = static_cast<std::size_t>(p_slutt - stopp);
  std::memcpy(d.rest, stopp, d.antall_rest);
  return static_cast<std::size_t>(ut - start);
}
