#include "plassering.h"

#include <algorithm>

namespace {

using tegn = std::char_traits<char>;

constexpr std::size_t maks_vist = 32;
// Enough bytes of a token for more than maks_vist characters of any
// encoding, so that "..." is decided right.
constexpr std::size_t maks_lagret = 4 * (maks_vist + 1);
constexpr int ctrl_z = 0x1A;

// What the reader keeps in each stream's iword.
constexpr long koding_bits = 0xFF;  // tekstkoding + 1; 0 is unset
constexpr long startet = 1L << 8;   // the first bytes have been looked at
constexpr long med_bom = 1L << 9;   // and they were a byte-order mark

const int tilstand_indeks = std::ios_base::xalloc();

tekstkoding koding_for(long tilstand) {
  const long satt = tilstand & koding_bits;
  if ((tilstand & med_bom) != 0 || satt == 0) return tekstkoding::utf8;
  return static_cast<tekstkoding>(satt - 1);
}

// The blanks of the classic locale: formatted extraction skips the same.
bool er_blank(int c) {
  constexpr unsigned long long blanke = 1ULL << ' ' | 1ULL << '\t' |
                                        1ULL << '\n' | 1ULL << '\v' |
                                        1ULL << '\f' | 1ULL << '\r';
  return c >= 0 && c <= ' ' && ((blanke >> c) & 1U) != 0;
}

bool er_slutt(int c) { return c == tegn::eof() || c == ctrl_z; }

// A blank or the end; one comparison for the characters of a token.
bool slutter_token(int c) { return c <= ' ' && (er_blank(c) || er_slutt(c)); }

// Takes a byte-order mark at the start of the input. The bytes of one that
// breaks off are the start of a token; their count is returned.
std::size_t hopp_over_bom(std::streambuf& buf, long& tilstand, int& c,
                          char* start) {
  static const int bom[3] = {0xEF, 0xBB, 0xBF};
  std::size_t i = 0;
  for (; i < 3 && c == bom[i]; ++i, c = buf.snextc()) {
    start[i] = static_cast<char>(c);
  }
  tilstand |= startet;
  if (i < 3) return i;
  tilstand |= med_bom;
  return 0;
}

}  // namespace

void sett_innkoding(std::istream& inn, tekstkoding koding) {
  long& tilstand = inn.iword(tilstand_indeks);
  tilstand = (tilstand & ~koding_bits) | (static_cast<long>(koding) + 1);
}

utfall les_plassering(std::istream& inn, int& tall, std::string& vist) {
  if (!inn.good()) return utfall::slutt;
  std::streambuf& buf = *inn.rdbuf();
  long& tilstand = inn.iword(tilstand_indeks);
  char start[maks_lagret];
  std::size_t lengde = 0;

  int c = buf.sgetc();
  if ((tilstand & startet) == 0) lengde = hopp_over_bom(buf, tilstand, c, start);
  if (lengde == 0) {
    while (er_blank(c)) c = buf.snextc();
    if (er_slutt(c)) {
      inn.setstate(std::ios::eofbit);
      return utfall::slutt;
    }
  }

  // One pass over the token; its value saturates just past int's range.
  constexpr long long grense = 2147483648LL;
  const bool negativ = lengde == 0 && c == '-';
  bool gyldig = lengde == 0;
  bool siffer = false;
  long long verdi = 0;
  for (; !slutter_token(c); c = buf.snextc(), ++lengde) {
    if (lengde < maks_lagret) start[lengde] = static_cast<char>(c);
    if (c >= '0' && c <= '9') {
      siffer = true;
      verdi = verdi * 10 + (c - '0');
      if (verdi > grense) verdi = grense + 1;
    } else if (lengde != 0 || (c != '+' && c != '-')) {
      gyldig = false;
    }
  }
  if (er_slutt(c)) inn.setstate(std::ios::eofbit);

  gyldig = gyldig && siffer;
  if (gyldig && verdi <= (negativ ? grense : grense - 1)) {
    tall = static_cast<int>(negativ ? -verdi : verdi);
    return utfall::tall;
  }
  vist = som_vist(start, std::min(lengde, maks_lagret), koding_for(tilstand),
                  maks_vist);
  return gyldig ? utfall::utenfor : utfall::ikke_tall;
}

void forkast_linje(std::istream& inn) {
  if (!inn.good()) return;
  std::streambuf& buf = *inn.rdbuf();
  int c = buf.sgetc();
  while (!er_slutt(c) && c != '\n' && c != '\r') c = buf.snextc();
  if (er_slutt(c)) {
    inn.setstate(std::ios::eofbit);
  } else {
    buf.sbumpc();
  }
}
