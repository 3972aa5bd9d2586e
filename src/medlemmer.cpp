// Members told apart by a hash of their number or folded name.
#include "medlemmer.h"

#include <algorithm>
#include <cstring>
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
// 16 bytes at once (make bench: 3,019 instructions a member with the same
// blocks folded a byte at a time, as a build without SSE2 folds them,
// 2,275 so).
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
        stor,
        _mm_andnot_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(-0x69)), etter_c3));
  }
  // A capital's bit 0x20 is 0: set, it is the small letter.
  v = _mm_or_si128(v, _mm_and_si128(stor, _mm_set1_epi8(0x20)));
  const unsigned blanke = static_cast<unsigned>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' '))));
  const int tab = _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
  feil = feil || tab != 0 ||
         (blanke & ((blanke << 1) | (forrige == ' ' ? 1U : 0U))) != 0;
  return {
      static_cast<std::uint64_t>(_mm_cvtsi128_si64(v)),
      static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v)))};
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

std::uint64_t med(std::uint64_t h, blokk b) {
  return med(med(h, b.lav), b.hoy);
}

// Forced inline: a call of its own cost 29 instructions a member (make
// bench: 2,299 -> 2,275).
[[gnu::always_inline]] inline std::uint64_t blokkhash(std::string_view tekst,
                                                      std::uint64_t start,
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

// A key but its last byte, its 56 bits of rest, chooses its pocket by
// the top dybde_ bits; the pocket holds the rest's other bits, sorted,
// above the member's number in the order noted, 8 + dybde_ bits: 64 in a
// slot. The last byte is read from the log only where the rest is the
// same. The pockets double when they hold 64 members each on average,
// each one cut in two where its top bit turns 1; a member's number then
// has one bit more, always room for it.
namespace {

constexpr int restbiter = 56;

struct oppsett_av {
  unsigned dybde;
  // The rest is below 2^56: its top bits shifted down by 56 - dybde, no
  // bits at all when dybde is 0.
  std::uint64_t lomme(std::uint64_t rest) const {
    return rest >> (restbiter - dybde);
  }
  // The rest's bits below the pocket's, moved up to the slot's top: the
  // pocket's bits shifted out.
  std::uint64_t hoy(std::uint64_t rest) const { return rest << (8 + dybde); }
  std::uint64_t nummer(std::uint64_t s) const {
    return s & ((std::uint64_t{1} << (8 + dybde)) - 1);
  }
};

}  // namespace

bool medlemmer::legg_til(std::uint64_t nokkel, rad_sted sted,
                         rad_sted& forste) {
  if (nokkel == 0) return true;
  const std::uint64_t rest = nokkel >> 8;
  const auto siste = static_cast<unsigned char>(nokkel);
  const oppsett_av o{dybde_};
  std::vector<std::uint64_t>& l = lommer_[o.lomme(rest)];
  const std::uint64_t hoy = o.hoy(rest);
  const std::uint64_t maske = ~o.nummer(~std::uint64_t{0});
  // The rest's bits are even over a pocket: where hoy falls among them
  // tells about where it stands, and the search walks from there.
  const std::size_t n = l.size();
  const std::uint64_t* v = l.data();
  std::size_t i = static_cast<std::size_t>(((hoy >> 32) * n) >> 32);
  while (i > 0 && v[i - 1] >= hoy) --i;
  while (i < n && v[i] < hoy) ++i;
  for (; i < n && (v[i] & maske) == hoy; ++i) {
    unsigned char hans = 0;
    const std::uint64_t linje = linje_for(o.nummer(v[i]), hans);
    if (hans == siste) {
      forste = sted_for(linje);
      return false;
    }
  }
  // Room for a quarter more at a time: a pocket's slack stays small.
  if (n == l.capacity()) l.reserve(n + n / 4 + 4);
  l.push_back(0);
  std::uint64_t* const w = l.data();
  std::memmove(w + i + 1, w + i, (n - i) * sizeof *w);
  w[i] = hoy | antall_;

  if (filer_.empty() || sted.fil != fil_) {
    filer_.emplace_back(sted.fil, siste_);
    fil_ = sted.fil;
    grunn_ = siste_;
  }
  const std::uint64_t linje = grunn_ + static_cast<std::uint64_t>(sted.linje);
  if (antall_ % 64 == 0) merker_.push_back({siste_, logglengde()});
  skriv_logg(siste);
  std::uint64_t etter = linje - siste_;
  for (; etter >= 0x80; etter >>= 7) {
    skriv_logg(static_cast<unsigned char>(0x80 | (etter & 0x7F)));
  }
  skriv_logg(static_cast<unsigned char>(etter));
  siste_ = linje;
  ++antall_;
  if (antall_ > (std::uint64_t{64} << dybde_)) doble();
  return true;
}

// Each pocket cut in two, one after the other: the old one goes as its
// halves come.
void medlemmer::doble() {
  std::vector<std::vector<std::uint64_t>> ny(2 * lommer_.size());
  const std::uint64_t nr = oppsett_av{dybde_}.nummer(~std::uint64_t{0});
  for (std::size_t b = 0; b < lommer_.size(); ++b) {
    std::vector<std::uint64_t> l;
    l.swap(lommer_[b]);
    const auto kutt =
        std::lower_bound(l.begin(), l.end(), std::uint64_t{1} << 63);
    const auto del = [&](std::vector<std::uint64_t>::const_iterator fra,
                         std::vector<std::uint64_t>::const_iterator til,
                         std::vector<std::uint64_t>& ut) {
      const auto n = static_cast<std::size_t>(til - fra);
      ut.reserve(n + n / 8 + 4);
      for (; fra != til; ++fra)
        ut.push_back(((*fra << 1) & ~(2 * nr + 1)) | (*fra & nr));
    };
    del(l.begin(), kutt, ny[2 * b]);
    del(kutt, l.end(), ny[2 * b + 1]);
  }
  lommer_.swap(ny);
  ++dybde_;
}

void medlemmer::ny_del() {
  loggdeler_.emplace_back(new unsigned char[delstorrelse]);
  skriv_ = loggdeler_.back().get();
  slutt_ = skriv_ + delstorrelse;
}

std::uint64_t medlemmer::linje_for(std::uint64_t nr,
                                   unsigned char& siste) const {
  const merke& fra = merker_[nr / 64];
  std::uint64_t linje = fra.linje;
  std::uint64_t i = fra.i_logg;
  for (std::uint64_t j = nr - nr % 64;; ++j) {
    siste = les_logg(i++);
    std::uint64_t etter = 0;
    for (int skift = 0;; skift += 7) {
      const unsigned char b = les_logg(i++);
      etter |= std::uint64_t{b & 0x7FU} << skift;
      if (b < 0x80) break;
    }
    linje += etter;
    if (j == nr) return linje;
  }
}

rad_sted medlemmer::sted_for(std::uint64_t linje) const {
  // The last file whose count lies below the line.
  auto f = std::upper_bound(
      filer_.begin(), filer_.end(), linje - 1,
      [](std::uint64_t l, const std::pair<std::uint32_t, std::uint64_t>& x) {
        return l < x.second;
      });
  --f;
  return {f->first, static_cast<linjenummer>(linje - f->second)};
}
