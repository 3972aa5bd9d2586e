#include "dekoder.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "ascii.h"
#include "cp1252.h"

namespace {

using byte = unsigned char;

// Returned for a sequence that goes on past the bytes at hand.
constexpr int avbrutt = -1;

constexpr int ukjent = static_cast<byte>(ukjent_tegn);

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
  return static_cast<byte>(cp1252_for(u));
}

// One UTF-16 unit, or a surrogate pair, at p; an unpaired surrogate, or an
// odd byte at the end, is a character of its own.
int neste_utf16(const byte* p, const byte* slutt, bool siste, bool le,
                std::size_t& lengde) {
  const auto kodeenhet = [le](const byte* q) -> char32_t {
    return le ? q[0] | q[1] << 8 : q[0] << 8 | q[1];
  };
  const std::size_t her = static_cast<std::size_t>(slutt - p);
  lengde = std::min<std::size_t>(her, 2);
  if (her < 2) return siste ? ukjent : avbrutt;
  const char32_t u = kodeenhet(p);
  if (u >= 0xD800 && u <= 0xDBFF) {
    if (her < 4) return siste ? ukjent : avbrutt;
    const char32_t v = kodeenhet(p + 2);
    if (v >= 0xDC00 && v <= 0xDFFF) lengde = 4;  // beyond the BMP
    return ukjent;
  }
  return static_cast<byte>(cp1252_for(u));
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
  return static_cast<byte>(cp1252_for(static_cast<char32_t>(w)));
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

// Decodes [p, slutt) into ut up to a sequence cut short, whose start it
// returns; slutt when all was decoded.
const byte* dekod_fra(koding fra, const byte* p, const byte* slutt, bool siste,
                      char*& ut) {
  if (fra == koding::cp1252) {
    std::memcpy(ut, p, static_cast<std::size_t>(slutt - p));
    ut += slutt - p;
    return slutt;
  }
  // In UTF-16 even ASCII takes two bytes.
  const bool ascii_som_det_er =
      fra != koding::utf16le && fra != koding::utf16be;
  while (p < slutt) {
    if (ascii_som_det_er) {
      const std::size_t ascii =
          kopier_ascii(reinterpret_cast<const char*>(p),
                       reinterpret_cast<const char*>(slutt), ut);
      ut += ascii;
      p += ascii;
      if (p == slutt) break;
    }
    std::size_t lengde = 1;
    const int b = neste_tegn(fra, p, slutt, siste, lengde);
    if (b == avbrutt) return p;
    *ut++ = static_cast<char>(b);
    p += lengde;
  }
  return slutt;
}

}  // namespace

dekoder::dekoder(koding fra, bool se_etter_bom)
    : koding_(fra), se_etter_bom_(se_etter_bom) {}

void dekoder::hold(const byte* p, std::size_t n) {
  std::memmove(holdt_, p, n);
  antall_holdt_ = n;
}

std::size_t dekoder::dekod(const char* inn, std::size_t n, bool siste,
                           char* ut) {
  char* const start = ut;
  const auto* p = reinterpret_cast<const byte*>(inn);
  const auto* const slutt = p + n;

  if (antall_holdt_ > 0 || se_etter_bom_) {
    // The bytes held back, followed by enough new ones to finish every
    // character, or mark, that starts among them.
    byte hode[2 * maks_holdt];
    const std::size_t r = antall_holdt_;
    const std::size_t nye = std::min(n, sizeof hode - r);
    std::memcpy(hode, holdt_, r);
    std::memcpy(hode + r, p, nye);
    const byte* const hode_slutt = hode + r + nye;
    const bool alt_i_hodet = siste && nye == n;
    const byte* q = hode;
    if (se_etter_bom_) {
      const int bom = finn_bom(hode, r + nye, alt_i_hodet, koding_);
      if (bom == avbrutt) {
        hold(hode, r + nye);
        return 0;
      }
      se_etter_bom_ = false;
      q += bom;
    }
    while (q < hode + r) {
      std::size_t lengde = 1;
      const int b = neste_tegn(koding_, q, hode_slutt, alt_i_hodet, lengde);
      if (b == avbrutt) {
        hold(q, static_cast<std::size_t>(hode_slutt - q));
        return static_cast<std::size_t>(ut - start);
      }
      *ut++ = static_cast<char>(b);
      q += lengde;
    }
    // What of the new bytes the mark, or the last held-back character,
    // took.
    p += q - (hode + r);
    antall_holdt_ = 0;
  }

  const byte* const stopp = dekod_fra(koding_, p, slutt, siste, ut);
  hold(stopp, static_cast<std::size_t>(slutt - stopp));
  return static_cast<std::size_t>(ut - start);
}
