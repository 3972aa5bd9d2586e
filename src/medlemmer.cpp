// Members told apart by a hash of their number or folded name.
#include "medlemmer.h"

#include <cstring>
#include <limits>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The key is a hash of 64 bits, xxHash64's rounds and its last mixing:
// among a million members two share one by chance once in 37 million
// runs (n^2 / 2^65), and a false "samme medlem" would cost a member its
// team, while a full comparison would keep each member's name.
constexpr std::uint64_t p1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t p2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t p3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t p4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t p5 = 0x27D4EB2F165667C5ULL;

constexpr std::uint64_t rotl(std::uint64_t x, int r) {
  return (x << r) | (x >> (64 - r));
}

constexpr std::uint64_t med(std::uint64_t h, std::uint64_t ord) {
  h ^= rotl(ord * p2, 31) * p1;
  return rotl(h, 27) * p1 + p4;
}

constexpr std::uint64_t ferdig(std::uint64_t h) {
  h ^= h >> 33;
  h *= p2;
  h ^= h >> 29;
  h *= p3;
  h ^= h >> 32;
  return h == 0 ? 1 : h;  // 0 is no one
}

// A text's bytes in blocks of 16, [0,16), [16,32) and on, the last
// block its last 16 bytes, over the one before; a text shorter than a
// block padded with zeros. The hash takes the length first, so that two
// texts that may be the same are split alike.
struct blokk {
  std::uint64_t lav;
  std::uint64_t hoy;
};

// The block at p folded: each capital made small, an ASCII one and one
// of Latin-1 after UTF-8's lead byte C3 (Æ, Ø, Å). forrige: the byte
// before p, 0 at the start. feil: set where a tab, or a space after a
// space, stands in it.
#ifdef __SSE2__
// 16 bytes at once: the list costs 2,889 instructions a member so, 2,986
// with the same folding eight bytes at a time in a word's bits, 3,177 with
// a byte at a time (make bench).
blokk brett(const char* p, unsigned char forrige, bool& feil) {
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  __m128i stor = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(0x40)),
                               _mm_cmplt_epi8(v, _mm_set1_epi8(0x5B)));
  // From 0x80 to 0x9E, as signed bytes below -97; most of a name's
  // second bytes are from 0xA0, small letters.
  const __m128i andre = _mm_cmplt_epi8(v, _mm_set1_epi8(-97));
  if (_mm_movemask_epi8(andre) != 0) {
    const __m128i foran =
        _mm_or_si128(_mm_slli_si128(v, 1), _mm_cvtsi32_si128(forrige));
    const __m128i etter_c3 =
        _mm_and_si128(andre, _mm_cmpeq_epi8(foran, _mm_set1_epi8(-0x3D)));
    // Not 0x97, ×.
    stor = _mm_or_si128(
        stor, _mm_andnot_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(-0x69)),
                               etter_c3));
  }
  v = _mm_add_epi8(v, _mm_and_si128(stor, _mm_set1_epi8(0x20)));
  const unsigned blanke = static_cast<unsigned>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' '))));
  const int tab = _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
  feil = feil || tab != 0 ||
         (blanke & ((blanke << 1) | (forrige == ' ' ? 1U : 0U))) != 0;
  return {static_cast<std::uint64_t>(_mm_cvtsi128_si64(v)),
          static_cast<std::uint64_t>(
              _mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v)))};
}
#else
blokk brett(const char* p, unsigned char forrige, bool& feil) {
  blokk ut{0, 0};
  for (int i = 0; i < 16; ++i) {
    const auto b = static_cast<unsigned char>(p[i]);
    const bool stor = (b >= 'A' && b <= 'Z') ||
                      (forrige == 0xC3 && b >= 0x80 && b <= 0x9E && b != 0x97);
    feil = feil || b == '\t' || (b == ' ' && forrige == ' ');
    const std::uint64_t c = stor ? b + 0x20U : b;
    (i < 8 ? ut.lav : ut.hoy) |= c << (8 * (i % 8));
    forrige = b;
  }
  return ut;
}
#endif

std::uint64_t med(std::uint64_t h, blokk b) { return med(med(h, b.lav), b.hoy); }

std::uint64_t blokkhash(std::string_view tekst, std::uint64_t start,
                        bool& feil) {
  std::uint64_t h = start + tekst.size();
  const char* const p = tekst.data();
  const std::size_t n = tekst.size();
  if (n < 16) {
    char kort[16] = {};
    std::memcpy(kort, p, n);
    return med(h, brett(kort, 0, feil));
  }
  std::size_t i = 0;
  for (; n - i >= 16; i += 16) {
    h = med(h, brett(p + i, i == 0 ? 0 : static_cast<unsigned char>(p[i - 1]),
                     feil));
  }
  if (i < n) {
    h = med(h, brett(p + n - 16, static_cast<unsigned char>(p[n - 17]), feil));
  }
  return h;
}

}  // namespace

std::uint64_t medlemsnokkel(std::string_view nummer, std::string_view navn) {
  bool feil = false;
  if (!nummer.empty()) return ferdig(blokkhash(nummer, p1, feil));
  if (navn.empty()) return 0;  // no one: neither number nor name
  const std::uint64_t h = blokkhash(navn, p5, feil);
  if (!feil && navn.front() != ' ' && navn.back() != ' ') return ferdig(h);
  // Each run of blanks one blank, none at the ends.
  std::string kort;
  bool mellom = false;
  for (const char c : navn) {
    if (c == ' ' || c == '\t') {
      mellom = !kort.empty();
      continue;
    }
    if (mellom) kort += ' ';
    mellom = false;
    kort += c;
  }
  if (kort.empty()) return 0;
  return ferdig(blokkhash(kort, p5, feil));
}

bool medlemmer::legg_til(std::uint64_t nokkel, rad_sted sted,
                         rad_sted& forste) {
  if (nokkel == 0) return true;
  if (4 * (antall_ + 1) > 3 * plasser_.size()) voks();
  const std::size_t maske = plasser_.size() - 1;
  for (std::size_t i = nokkel & maske;; i = (i + 1) & maske) {
    plass& p = plasser_[i];
    if (p.nokkel == nokkel) {
      forste = {p.fil, p.linje};
      return false;
    }
    if (p.nokkel == 0) {
      constexpr linjenummer maks = std::numeric_limits<std::uint32_t>::max();
      const linjenummer linje = sted.linje;
      p = {nokkel, sted.fil,
           static_cast<std::uint32_t>(linje < maks ? linje : maks)};
      ++antall_;
      return true;
    }
  }
}

void medlemmer::voks() {
  std::vector<plass> gamle(plasser_.empty() ? 64 : 2 * plasser_.size());
  gamle.swap(plasser_);
  const std::size_t maske = plasser_.size() - 1;
  for (const plass& p : gamle) {
    if (p.nokkel == 0) continue;
    std::size_t i = p.nokkel & maske;
    while (plasser_[i].nokkel != 0) i = (i + 1) & maske;
    plasser_[i] = p;
  }
}
