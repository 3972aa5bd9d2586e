// The decoder: each input encoding read into the program's own text, a
// piece at a time, and the recognition of an encoding from the bytes.
#include "dekoder.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <cwchar>

#include "ascii.h"
#include "cp1252.h"
#include "cp850.h"
#include "macroman.h"
#include "utf8.h"

namespace {

using byte = unsigned char;

// Code points of no character: a sequence that goes on past the bytes at
// hand, and a character that is dropped.
constexpr char32_t uferdig = 0xFFFFFFFF;
constexpr char32_t intet = 0xFFFFFFFE;
constexpr char32_t erstatning = 0xFFFD;

// A character read: its code point, and whether the input was invalid
// there.
struct tegn_t {
  char32_t u;
  bool ugyldig;
};

constexpr tegn_t gyldig(char32_t u) { return {u, false}; }
constexpr tegn_t ugyldig(char32_t u = erstatning) { return {u, true}; }

// One character of strict UTF-8 at p; an invalid byte is a character of
// its own. siste: no bytes follow slutt.
tegn_t neste_utf8(const byte* p, const byte* slutt, bool siste,
                  std::size_t& lengde) {
  lengde = 1;
  const unsigned b = p[0];
  if (b < 0x80) return gyldig(b);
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
    return ugyldig();
  }
  for (std::size_t i = 1; i <= n; ++i) {
    if (p + i == slutt) return siste ? ugyldig() : gyldig(uferdig);
    const unsigned f = p[i];
    if (f < (i == 1 ? min : 0x80) || f > (i == 1 ? max : 0xBF)) {
      return ugyldig();
    }
    u = (u << 6) | (f & 0x3F);
  }
  lengde = n + 1;
  return gyldig(u);
}

// One UTF-16 unit, or a surrogate pair, at p. An unpaired surrogate, or an
// odd byte at the end, is invalid and a character of its own. A line end
// read one byte off (U+0A00, U+0D00: a byte was lost or added before it)
// is invalid too, and the byte order found again there: in little-endian
// order its first byte belongs to the unit before, in big-endian order its
// first byte is the line end's own.
tegn_t neste_utf16(const byte* p, const byte* slutt, bool siste, bool le,
                   std::size_t& lengde) {
  const auto kodeverdi = [le](const byte* q) -> char32_t {
    return le ? q[0] | q[1] << 8 : q[0] << 8 | q[1];
  };
  const std::size_t her = static_cast<std::size_t>(slutt - p);
  lengde = std::min<std::size_t>(her, 2);
  if (her < 2) return siste ? ugyldig() : gyldig(uferdig);
  const char32_t u = kodeverdi(p);
  if (u >= 0xD800 && u <= 0xDBFF) {
    if (her < 4) return siste ? ugyldig() : gyldig(uferdig);
    const char32_t v = kodeverdi(p + 2);
    if (v < 0xDC00 || v > 0xDFFF) return ugyldig();
    lengde = 4;  // beyond the BMP
    return gyldig(0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
  }
  if (u >= 0xDC00 && u <= 0xDFFF) return ugyldig();
  if (u == 0x0A00 || u == 0x0D00) {
    lengde = 1;
    return ugyldig(le ? intet : u >> 8);
  }
  return gyldig(u);
}

// One character of the locale's multibyte encoding at p.
tegn_t neste_lokale(const byte* p, const byte* slutt, bool siste,
                    std::size_t& lengde) {
  const std::size_t her = static_cast<std::size_t>(slutt - p);
  std::mbstate_t tilstand{};
  wchar_t w = 0;
  const std::size_t n =
      std::mbrtowc(&w, reinterpret_cast<const char*>(p), her, &tilstand);
  lengde = 1;
  if (n == 0) return gyldig(0);  // a NUL byte
  if (n == static_cast<std::size_t>(-2) && !siste &&
      her < dekoder::maks_sekvens) {
    return gyldig(uferdig);
  }
  // The locale's own text is read as it is: its invalid bytes pass as
  // U+FFFD, which no message shows, as they always have.
  if (n > her) return gyldig(erstatning);
  lengde = n;
  return gyldig(static_cast<char32_t>(w));
}

// Windows-1252's five unassigned bytes are invalid in it.
tegn_t en_cp1252(byte b) {
  const char32_t u = unicode_for(b);
  return u == erstatning ? ugyldig() : gyldig(u);
}

// Windows-1252 read among UTF-8: its five unassigned bytes are the C1
// controls of their numbers, as Windows reads them, which the table and
// the messages show as '?' and a reader can still tell apart.
char32_t cp1252_blandet(byte b) {
  const char32_t u = unicode_for(b);
  return u == erstatning ? b : u;
}

// A byte Windows-1252 reads as no letter: one below 0xC0, and the signs
// × and ÷ (0xD7 and 0xF7) among its letters.
constexpr bool ingen_bokstav(byte b) { return b < 0xC0 || (b & 0xDF) == 0xD7; }

tegn_t neste_tegn(koding fra, const byte* p, const byte* slutt, bool siste,
                  std::size_t& lengde) {
  lengde = 1;
  switch (fra) {
    case koding::utf8:
      return neste_utf8(p, slutt, siste, lengde);
    case koding::utf16le:
    case koding::utf16be:
      return neste_utf16(p, slutt, siste, fra == koding::utf16le, lengde);
    case koding::lokale:
      return neste_lokale(p, slutt, siste, lengde);
    case koding::latin1:
      return gyldig(*p);  // each byte is its own code point
    case koding::mac:
      return gyldig(unicode_for_mac(*p));
    case koding::cp850:
      return gyldig(unicode_for_cp850(*p));
    case koding::cp1252:
      break;
  }
  return en_cp1252(*p);
}

// The byte-order mark that opens [p, p + n): its length, with its
// encoding in fra; 0 if there is none; -1 if the bytes at hand could
// still become one.
int finn_bom(const byte* p, std::size_t n, bool siste, koding& fra) {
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
    if (n < lengde) return siste ? 0 : -1;
    fra = m.fra;
    return m.lengde;
  }
  return 0;
}

// What the input's first bytes at hand, [p, p + n), tell of UTF-16 by
// their NULs. alle: they are all there will be to tell it by (the input's
// end came, or maks_bevis of them are here).
enum class utf16_svar { nei, ja, uvisst };

utf16_svar utf16_etter_nuller(const byte* p, std::size_t n, bool alle,
                              koding& fra) {
  n = std::min(n, dekoder::maks_bevis);
  alle = alle || n == dekoder::maks_bevis;
  std::size_t nuller[2] = {0, 0};
  for (std::size_t i = 0; i < n; ++i) nuller[i % 2] += p[i] == 0;
  const std::size_t antall[2] = {(n + 1) / 2, n / 2};
  bool mulig = false;
  for (std::size_t hoy = 0; hoy < 2; ++hoy) {  // where the high bytes stand
    const std::size_t ikke_nul = antall[hoy] - nuller[hoy];
    if (nuller[1 - hoy] > 0) continue;
    if (alle && n >= 2 && 8 * ikke_nul <= antall[hoy]) {
      fra = hoy == 0 ? koding::utf16be : koding::utf16le;
      return utf16_svar::ja;
    }
    // Bytes still to come could make it UTF-16: NULs where the high bytes
    // stand, up to maks_bevis.
    mulig = mulig || 8 * ikke_nul <= dekoder::maks_bevis / 2;
  }
  return alle || !mulig ? utf16_svar::nei : utf16_svar::uvisst;
}

bool er_utf16(koding k) { return k == koding::utf16le || k == koding::utf16be; }

void skriv(char32_t u, rom& ut) {
  if (u < 0x80) {
    legg_til(ut, static_cast<char>(u));
  } else {
    char b[4];
    const std::size_t n = utf8_for(u, b);
    legg_til(ut, b, n);
  }
}

// A byte among UTF-8 that starts no valid sequence, read by the single-byte
// set. Out of line: the common character is UTF-8's.
[[gnu::noinline]] tegn_t en_byte_blandet(koding en_byte, const byte* p,
                                         const byte* slutt, bool siste,
                                         std::size_t& lengde) {
  if (en_byte == koding::cp1252) return {cp1252_blandet(*p), ingen_bokstav(*p)};
  const tegn_t t = neste_tegn(en_byte, p, slutt, siste, lengde);
  return {t.u, t.u == erstatning};
}

// One character at p, in koding; where UTF-8 is read by the sequence, a
// byte that starts no valid one is a character of the single-byte set.
// Read so, nothing is invalid: ugyldig marks instead a byte the single-byte
// set reads that a reader may have read wrong (see dekoder::ugyldige).
tegn_t neste(koding k, koding en_byte, bool per_sekvens, const byte* p,
             const byte* slutt, bool siste, std::size_t& lengde) {
  if (per_sekvens && *p >= 0x80) {
    const tegn_t t = neste_utf8(p, slutt, siste, lengde);
    if (!t.ugyldig) return t;
    return en_byte_blandet(en_byte, p, slutt, siste, lengde);
  }
  return neste_tegn(k, p, slutt, siste, lengde);
}

}  // namespace

dekoder::dekoder(koding fra, gjenkjenning g)
    : koding_(fra),
      en_byte_(fra == koding::utf8 ? koding::cp1252 : fra),
      gjenkjenning_(g),
      ved_start_(g != gjenkjenning::ingen) {}

// Where ut is now, among the places ugyldige gives. Out of line: the
// loop that calls it is shorter without the vector's growth.
[[gnu::noinline]] void dekoder::merk(const rom& ut, const char* start) {
  ugyldige_.push_back(static_cast<std::size_t>(ut.neste() - start));
}

void dekoder::hold(const byte* p, std::size_t n) {
  assert(n <= maks_holdt);
  std::memmove(holdt_, p, n);
  antall_holdt_ = n;
}

// What opens the input: the length of a byte-order mark, 0 if the text
// starts at once, -1 if the bytes at hand cannot tell yet. Settles the
// encoding where they tell it.
int dekoder::les_start(const byte* p, std::size_t n, bool siste) {
  const int bom = finn_bom(p, n, siste, koding_);
  if (bom < 0 || gjenkjenning_ == gjenkjenning::bom) return bom;
  // Text holds no NUL: a run of them at one parity is UTF-16.
  if (bom == 0 &&
      utf16_etter_nuller(p, n, siste, koding_) == utf16_svar::uvisst) {
    return -1;
  }
  per_sekvens_ =
      gjenkjenning_ == gjenkjenning::bom_utf16_utf8 && !er_utf16(koding_);
  return bom;
}

// Decodes the characters that start in [p, stopp), each of which may end
// as far as slutt, into ut, whose text this call started at start. Returns
// where it stopped: at stopp or past it, or at the start of a character
// cut short by slutt.
const byte* dekoder::dekod_fra(const byte* p, const byte* stopp,
                               const byte* slutt, bool siste, rom& ut,
                               const char* start) {
  while (p < stopp) {
    // ASCII as it is, 16 bytes at a time; in UTF-16 even ASCII takes two.
    if (!er_utf16(koding_)) {
      p += kopier_ascii(reinterpret_cast<const char*>(p),
                        reinterpret_cast<const char*>(stopp), ut);
      if (p == stopp) break;
    }
    // A Windows-1252 letter among UTF-8, the common case in a list that
    // Excel saved: a byte that can start no sequence, or whose next byte
    // at hand continues none.
    if (per_sekvens_ && en_byte_ == koding::cp1252 &&
        (*p < 0xC2 || *p > 0xF4 ||
         (p + 1 < slutt && (p[1] < 0x80 || p[1] > 0xBF)))) {
      if (ingen_bokstav(*p)) {
        merk(ut, start);
      }
      skriv(cp1252_blandet(*p++), ut);
      continue;
    }
    std::size_t lengde = 1;
    const tegn_t t =
        neste(koding_, en_byte_, per_sekvens_, p, slutt, siste, lengde);
    if (t.u == uferdig) return p;
    if (t.ugyldig) {
      merk(ut, start);
    }
    if (t.u < 0xFEFF) {
      skriv(t.u, ut);
    } else if (t.u != intet && t.u != 0xFEFF) {
      // Read by the sequence, a U+FFFD the input holds is marked too.
      if (t.u == erstatning && per_sekvens_ && !t.ugyldig) {
        merk(ut, start);
      }
      skriv(t.u, ut);
    }
    p += lengde;
  }
  return p;
}

std::size_t dekoder::dekod(const char* inn, std::size_t n, bool siste, rom ut) {
  // The room rom_for_dekodet asks, checked whatever the caller gave; and
  // each byte in gives at most bytes_per_byte out: text past that is a
  // fault here.
  krev_rom(ledig(ut) >= (n + maks_holdt) * bytes_per_byte);
  ut.begrens((antall_holdt_ + n) * bytes_per_byte);
  char* const start = ut.neste();
  ugyldige_.clear();
  const auto* p = reinterpret_cast<const byte*>(inn);
  const auto* const slutt = p + n;

  if (antall_holdt_ > 0 || ved_start_) {
    // The bytes held back, followed by enough new ones to finish every
    // character, or mark, that starts among them (none takes more than
    // maks_sekvens bytes), and at the start those that tell UTF-16.
    byte hode[maks_holdt + maks_bevis];
    const std::size_t r = antall_holdt_;
    assert(r <= maks_holdt);
    const std::size_t nye = std::min(n, sizeof hode - r);
    std::memcpy(hode, holdt_, r);
    std::memcpy(hode + r, p, nye);
    const byte* const hode_slutt = hode + r + nye;
    const bool alt_i_hodet = siste && nye == n;
    const byte* q = hode;
    if (ved_start_) {
      const int bom = les_start(hode, r + nye, alt_i_hodet);
      if (bom < 0) {
        hold(hode, r + nye);
        return 0;
      }
      ved_start_ = false;
      q += bom;
    }
    q = dekod_fra(q, hode + r, hode_slutt, alt_i_hodet, ut, start);
    if (q < hode + r) {  // cut short by the end of the bytes at hand
      // All of which the head holds: cut short by the head's end, the
      // bytes after it would be lost.
      assert(nye == n);
      hold(q, static_cast<std::size_t>(hode_slutt - q));
      return static_cast<std::size_t>(ut.neste() - start);
    }
    // What of the new bytes the mark, or the last held-back character,
    // took.
    p += q - (hode + r);
    antall_holdt_ = 0;
  }

  const byte* const stopp = dekod_fra(p, slutt, slutt, siste, ut, start);
  hold(stopp, static_cast<std::size_t>(slutt - stopp));
  return static_cast<std::size_t>(ut.neste() - start);
}
