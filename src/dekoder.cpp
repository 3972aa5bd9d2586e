// The decoder: each input encoding read into Windows-1252, a piece at a
// time, and the recognition of an encoding from the bytes.
#include "dekoder.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <cwchar>

#include "ascii.h"
#include "cp1252.h"

namespace {

using byte = unsigned char;

// Returned for a sequence that goes on past the bytes at hand.
constexpr int avbrutt = -1;
// Returned for a character that is dropped.
constexpr int intet = -2;

constexpr int ukjent = static_cast<byte>(ukjent_tegn);

int som_tegn(char32_t u) {
  return u == 0xFEFF ? intet : static_cast<byte>(cp1252_for(u));
}

// One character of strict UTF-8 at p; an invalid byte is a character of
// its own. siste: no bytes follow slutt.
int neste_utf8(const byte* p, const byte* slutt, bool siste,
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
    return ukjent;
  }
  for (std::size_t i = 1; i <= n; ++i) {
    if (p + i == slutt) return siste ? ukjent : avbrutt;
    const unsigned f = p[i];
    if (f < (i == 1 ? min : 0x80) || f > (i == 1 ? max : 0xBF)) return ukjent;
    u = (u << 6) | (f & 0x3F);
  }
  lengde = n + 1;
  return som_tegn(u);
}

// One UTF-16 unit, or a surrogate pair, at p; an unpaired surrogate, or an
// odd byte at the end, is a character of its own.
int neste_utf16(const byte* p, const byte* slutt, bool siste, bool le,
                std::size_t& lengde) {
  const auto kodeverdi = [le](const byte* q) -> char32_t {
    return le ? q[0] | q[1] << 8 : q[0] << 8 | q[1];
  };
  const std::size_t her = static_cast<std::size_t>(slutt - p);
  lengde = std::min<std::size_t>(her, 2);
  if (her < 2) return siste ? ukjent : avbrutt;
  const char32_t u = kodeverdi(p);
  if (u >= 0xD800 && u <= 0xDBFF) {
    if (her < 4) return siste ? ukjent : avbrutt;
    const char32_t v = kodeverdi(p + 2);
    if (v >= 0xDC00 && v <= 0xDFFF) lengde = 4;  // beyond the BMP
    return ukjent;
  }
  return som_tegn(u);
}

// One character of the locale's multibyte encoding at p.
int neste_lokale(const byte* p, const byte* slutt, bool siste,
                 std::size_t& lengde) {
  const std::size_t her = static_cast<std::size_t>(slutt - p);
  std::mbstate_t tilstand{};
  wchar_t w = 0;
  const std::size_t n =
      std::mbrtowc(&w, reinterpret_cast<const char*>(p), her, &tilstand);
  lengde = 1;
  if (n == 0) return 0;  // a NUL byte
  if (n == static_cast<std::size_t>(-2) && !siste &&
      her < dekoder::maks_holdt) {
    return avbrutt;
  }
  if (n > her) return ukjent;
  lengde = n;
  return som_tegn(static_cast<char32_t>(w));
}

int neste_tegn(koding fra, const byte* p, const byte* slutt, bool siste,
               std::size_t& lengde) {
  switch (fra) {
    case koding::utf8:
      return neste_utf8(p, slutt, siste, lengde);
    case koding::utf16le:
    case koding::utf16be:
      return neste_utf16(p, slutt, siste, fra == koding::utf16le, lengde);
    case koding::lokale:
      return neste_lokale(p, slutt, siste, lengde);
    case koding::latin1:
      lengde = 1;
      return som_tegn(*p);  // each byte is its own code point
    case koding::cp1252:
      break;
  }
  lengde = 1;
  return *p;
}

// The byte-order mark that opens [p, p + n): its length, with its
// encoding in fra; 0 if there is none; avbrutt if the bytes at hand could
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
    if (n < lengde) return siste ? 0 : avbrutt;
    fra = m.fra;
    return m.lengde;
  }
  return 0;
}

bool er_utf16(koding k) { return k == koding::utf16le || k == koding::utf16be; }

}  // namespace

dekoder::dekoder(koding fra, gjenkjenning g)
    : koding_(fra),
      gjenkjenning_(g),
      ved_start_(g != gjenkjenning::ingen),
      gjetter_utf8_(g == gjenkjenning::bom_utf16_utf8 && !er_utf16(fra)) {}

void dekoder::hold(const byte* p, std::size_t n) {
  assert(n <= maks_holdt);
  std::memmove(holdt_, p, n);
  antall_holdt_ = n;
}

// What opens the input: the length of a byte-order mark, 0 if the text
// starts at once, avbrutt if the bytes at hand cannot tell yet. Settles
// the encoding where they tell it.
int dekoder::les_start(const byte* p, std::size_t n, bool siste) {
  const int bom = finn_bom(p, n, siste, koding_);
  if (bom == avbrutt || gjenkjenning_ == gjenkjenning::bom) return bom;
  if (bom == 0) {
    if (n < 2) return siste ? 0 : avbrutt;
    // Text holds no NUL: one among the first two bytes is half of a
    // UTF-16 unit.
    if ((p[0] == 0) != (p[1] == 0)) {
      koding_ = p[1] == 0 ? koding::utf16le : koding::utf16be;
    }
  }
  // A mark, or UTF-16, settles the encoding: nothing is left to guess.
  if (bom > 0 || er_utf16(koding_)) gjetter_utf8_ = false;
  return bom;
}

// One character at p, in the encoding settled so far. While that is still
// open, the first byte that is not ASCII settles it, on the whole sequence
// it starts: UTF-8, or a single-byte set, whose bytes that are no UTF-8
// are most likely Windows-1252 where the default is UTF-8.
int dekoder::neste(const byte* p, const byte* slutt, bool siste,
                   std::size_t& lengde) {
  if (gjetter_utf8_ && *p >= 0x80) {
    const int b = neste_utf8(p, slutt, siste, lengde);
    if (b == avbrutt) return b;
    gjetter_utf8_ = false;
    if (lengde > 1) {  // a valid sequence: invalid ones take one byte
      koding_ = koding::utf8;
      return b;
    }
    if (koding_ == koding::utf8) koding_ = koding::cp1252;
  }
  return neste_tegn(koding_, p, slutt, siste, lengde);
}

// Decodes the characters that start in [p, stopp), each of which may end
// as far as slutt, into ut. Returns where it stopped: at stopp or past
// it, or at the start of a character cut short by slutt.
const byte* dekoder::dekod_fra(const byte* p, const byte* stopp,
                               const byte* slutt, bool siste, rom& ut) {
  while (p < stopp) {
    if (koding_ == koding::cp1252 && !gjetter_utf8_) {
      legg_til(ut, p, static_cast<std::size_t>(stopp - p));
      return stopp;
    }
    // ASCII as it is, 16 bytes at a time; in UTF-16 even ASCII takes two.
    if (!er_utf16(koding_)) {
      p += kopier_ascii(reinterpret_cast<const char*>(p),
                        reinterpret_cast<const char*>(stopp), ut);
      if (p == stopp) break;
    }
    std::size_t lengde = 1;
    const int b = neste(p, slutt, siste, lengde);
    if (b == avbrutt) return p;
    if (b != intet) legg_til(ut, static_cast<char>(b));
    p += lengde;
  }
  return p;
}

std::size_t dekoder::dekod(const char* inn, std::size_t n, bool siste, rom ut) {
  assert(ledig(ut) >= n + maks_holdt);
  // Each byte in gives at most one out: text past that is a fault here,
  // whatever room the caller gave.
  ut.slutt = ut.neste + antall_holdt_ + n;
  char* const start = ut.neste;
  const auto* p = reinterpret_cast<const byte*>(inn);
  const auto* const slutt = p + n;

  if (antall_holdt_ > 0 || ved_start_) {
    // The bytes held back, followed by enough new ones to finish every
    // character, or mark, that starts among them: none takes more than
    // maks_holdt bytes, and so many are held back at most.
    byte hode[2 * maks_holdt];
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
      if (bom == avbrutt) {
        hold(hode, r + nye);
        return 0;
      }
      ved_start_ = false;
      q += bom;
    }
    q = dekod_fra(q, hode + r, hode_slutt, alt_i_hodet, ut);
    if (q < hode + r) {  // cut short by the end of the bytes at hand
      // All of which the head holds: cut short by the head's end, the
      // bytes after it would be lost.
      assert(nye == n);
      hold(q, static_cast<std::size_t>(hode_slutt - q));
      return static_cast<std::size_t>(ut.neste - start);
    }
    // What of the new bytes the mark, or the last held-back character,
    // took.
    p += q - (hode + r);
    antall_holdt_ = 0;
  }

  const byte* const stopp = dekod_fra(p, slutt, slutt, siste, ut);
  hold(stopp, static_cast<std::size_t>(slutt - stopp));
  return static_cast<std::size_t>(ut.neste - start);
}
