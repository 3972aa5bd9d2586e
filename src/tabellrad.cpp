// A row of snittliste's table written out: the name, quoted where it
// must be, the placements, the average and the rating.
#include "tabellrad.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "csvfelt.h"
#include "rom.h"
#include "snitt.h"
#include "utf8.h"
#include "visning.h"

namespace {

constexpr std::size_t maks_siffer = 11;  // -2147483648

// The numbers from 0 to 99, two digits each.
struct sifferpar {
  char par[200];
};
constexpr sifferpar lag_sifferpar() {
  sifferpar s{};
  for (std::size_t i = 0; i < 100; ++i) {
    s.par[2 * i] = static_cast<char>('0' + i / 10);
    s.par[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return s;
}
constexpr sifferpar sifre = lag_sifferpar();

// The digits of tall at q, and past them; a number below 100, most
// placements and averages, from a table (make bench: 2,399 instructions a
// member with to_chars, 2,275 so), any other by to_chars. q has room for
// the longest.
inline char* skriv_tall(int tall, char* q) {
  if (tall >= 0 && tall < 100) {
    if (tall < 10) {
      *q = static_cast<char>('0' + tall);
      return q + 1;
    }
    std::memcpy(q, sifre.par + 2 * static_cast<std::size_t>(tall), 2);
    return q + 2;
  }
  return std::to_chars(q, q + maks_siffer, tall).ptr;
}

// The longest rating.
constexpr std::size_t maks_vurdering = [] {
  std::size_t n = 0;
  for (const std::string_view v : vurderinger) n = v.size() > n ? v.size() : n;
  return n;
}();

// What follows the name: ';' and a number five times, ';', the rating and
// the line end, room for the longest required once and written at once:
// a room's check for each part cost 185 instructions a member more (make
// bench: 2,460 -> 2,275).
void skriv_hale(const int (&plass)[4], int snitt, rom& ut) {
  krev_rom(ledig(ut) >= 5 * (1 + maks_siffer) + 1 + maks_vurdering + 1);
  char* const start = ut.neste();
  char* q = start;
  for (const int tall : plass) {
    *q++ = ';';
    q = skriv_tall(tall, q);
  }
  *q++ = ';';
  q = skriv_tall(snitt, q);
  *q++ = ';';
  const std::string_view v = vurdering(snitt);
  std::memcpy(q, v.data(), v.size());
  q += v.size();
  *q++ = '\n';
  ut.skrevet(static_cast<std::size_t>(q - start));
}

void skriv_tekst(std::string_view tekst, rom& ut) {
  legg_til(ut, tekst.data(), tekst.size());
}

// Bytes that may start a character written otherwise: a control
// character, the lead byte of one that styrer_visningen names (C2 for
// C1, D8 for U+061C, E2 for the rest) or of U+FFFD (EF), and the two that
// make a name quoted. A table, so that the common name costs one load a
// byte, and 16 bytes at once where SSE2 is at hand (make bench: 2,348
// instructions a member a byte at a time, 2,275 so).
constexpr unsigned char endres_ogsa[] = {0x7F, 0xC2, 0xD8, 0xE2,
                                         0xEF, ';',  '"'};

struct endres_tabell {
  bool kan[256];
};

constexpr endres_tabell lag_endres_tabell() {
  endres_tabell t{};
  for (int b = 0; b < 0x20; ++b) t.kan[b] = true;
  for (const unsigned char b : endres_ogsa) t.kan[b] = true;
  return t;
}

constexpr endres_tabell kan_endres = lag_endres_tabell();

#ifdef __SSE2__
bool endres_i_blokk(const char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // Below 0x20: none of the top three bits set.
  __m128i m = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(-0x20)),
                             _mm_setzero_si128());
  for (const unsigned char b : endres_ogsa) {
    m = _mm_or_si128(m, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(b))));
  }
  return _mm_movemask_epi8(m) != 0;
}
#endif

// Whether a byte of navn may be written otherwise.
bool kan_endres_i(std::string_view navn) {
  const char* const p = navn.data();
  const std::size_t n = navn.size();
#ifdef __SSE2__
  if (n >= 16) {
    for (std::size_t i = 0; i + 16 <= n; i += 16) {
      if (endres_i_blokk(p + i)) return true;
    }
    return endres_i_blokk(p + n - 16);  // the last bytes, over the block before
  }
#endif
  bool endres = false;
  for (std::size_t i = 0; i < n; ++i) {
    endres = endres || kan_endres.kan[static_cast<unsigned char>(p[i])];
  }
  return endres;
}

// What can change how a terminal shows a line (styrer_visningen; a NUL
// too) is never written raw, a tab being a blank; nor is invalid input's
// U+FFFD: each is '?'. Writes the character at navn[i] and returns its
// length.
std::size_t skriv_tegn(std::string_view navn, std::size_t i, rom& p) {
  const unsigned char b = static_cast<unsigned char>(navn[i]);
  if (b == '\t') {
    legg_til(p, ' ');
    return 1;
  }
  if (b >= 0x80 && kan_endres.kan[b] &&
      utf8_lengde(navn[i]) <= navn.size() - i) {
    const char* const start = navn.data() + i;
    const char* q = start;
    const char32_t u = les_utf8(q);
    if (styrer_visningen(u) || u == 0xFFFD) {
      legg_til(p, '?');
      return static_cast<std::size_t>(q - start);
    }
  } else if (b < 0x80 && styrer_visningen(b)) {
    legg_til(p, '?');
    return 1;
  }
  if (b == '"') legg_til(p, '"');
  legg_til(p, navn[i]);
  return 1;
}

// Whether a list reader would read the name otherwise, unquoted: as a
// field split at ';', or with a '#' in front, which opens a comment or is
// noted.
bool navn_ma_siteres(std::string_view navn) {
  return ma_siteres(navn, ';') || (!navn.empty() && navn.front() == '#');
}

}  // namespace

bool som_formel(std::string_view navn) {
  std::size_t i = 0;
  while (i < navn.size() &&
         (navn[i] == ' ' || navn[i] == '\t' || navn[i] == '\r')) {
    ++i;
  }
  return i < navn.size() &&
         (navn[i] == '=' || navn[i] == '+' || navn[i] == '-' || navn[i] == '@');
}

void uten_formelvern(std::string& navn) {
  if (!navn.empty() && navn[0] == '\'' &&
      som_formel(std::string_view(navn).substr(1))) {
    navn.erase(0, 1);
  }
}

namespace {

void skriv_navn(std::string_view navn, rom& p) {
  const bool endres = kan_endres_i(navn);
  // With neither ';' nor '"' in it, only its ends can make it quoted: a
  // look at each rather than a search of the name for either, which cost
  // 250 instructions a row (bench/README.md).
  const bool formel = som_formel(navn);
  const bool kant =
      !navn.empty() && (er_feltblank(navn.front(), ';') ||
                        er_feltblank(navn.back(), ';') || navn.front() == '#');
  if (!endres && !kant && !formel) {  // the common case
    skriv_tekst(navn, p);
    return;
  }
  const bool sitert = navn_ma_siteres(navn);

  if (sitert) legg_til(p, '"');
  if (formel) legg_til(p, '\'');
  for (std::size_t i = 0; i < navn.size();) i += skriv_tegn(navn, i, p);
  if (sitert) legg_til(p, '"');
}

}  // namespace

std::size_t rom_for_rad(const listerad& rad) {
  // The name quoted with each '"' doubled and a ' before it: at most twice
  // its bytes, and a long name's quotes counted, so that the room of a
  // name of a MiB is not a second MiB. Then ';' and a number five times;
  // ';', the longest rating and the line end.
  const std::string_view n = rad.navn;
  const std::size_t navn = n.size() > 4096
                               ? n.size() + static_cast<std::size_t>(std::count(
                                                n.begin(), n.end(), '"'))
                               : 2 * n.size();
  return rom_for(navn + 3 + 5 * (1 + maks_siffer) + 1 + maks_vurdering + 1);
}

void skriv_rad(const listerad& rad, int snitt, rom& p) {
  skriv_navn(rad.navn, p);
  skriv_hale(rad.plass, snitt, p);
}

void skriv_rad(const listerad& rad, int snitt, std::string& ut) {
  const std::size_t start = ut.size();
  ut.resize(start + rom_for_rad(rad));
  rom p(&ut[start], ut.size() - start);
  skriv_rad(rad, snitt, p);
  ut.resize(static_cast<std::size_t>(p.neste() - ut.data()));
}
