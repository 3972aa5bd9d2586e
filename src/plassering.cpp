#include "plassering.h"

#include <algorithm>

namespace {

using tegn = std::char_traits<char>;

constexpr int ctrl_z = 0x1A;

// The blanks of the classic locale: formatted extraction skips the same.
bool er_blank(int c) {
  constexpr unsigned long long blanke = 1ULL << ' ' | 1ULL << '\t' |
                                        1ULL << '\n' | 1ULL << '\v' |
                                        1ULL << '\f' | 1ULL << '\r';
  return c >= 0 && c <= ' ' && ((blanke >> c) & 1U) != 0;
}

bool er_slutt(int c) { return c == tegn::eof() || c == ctrl_z; }

bool slutter_token(int c) { return er_blank(c) || er_slutt(c); }

bool kan_vises(unsigned char b) {
  switch (b) {
    case 0x7F:
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
    case 0xA0:  // no-break space
    case 0xAD:  // soft hyphen
      return false;
    default:
      return b >= 0x20;
  }
}

// A token of lengde bytes as a message shows it; token holds its first
// maks_vist bytes at least, and may be vist itself.
void vis(const char* token, std::size_t lengde, vist_token& vist) {
  const std::size_t n = std::min(lengde, maks_vist);
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char b = static_cast<unsigned char>(token[i]);
    vist[i] = kan_vises(b) ? static_cast<char>(b) : '?';
  }
  char* slutt = vist + n;
  if (lengde > maks_vist) slutt = std::copy_n("...", 3, slutt);
  *slutt = '\0';
}

}  // namespace

// The end stays where it is: 0x1A is never taken, and the stream buffers
// report their end again without reading on.
utfall les_plassering(std::istream& inn, int& tall, vist_token& vist) {
  std::streambuf& buf = *inn.rdbuf();
  int c = buf.sgetc();
  while (er_blank(c)) c = buf.snextc();
  if (er_slutt(c)) return utfall::slutt;

  // One pass over the token: a sign, digits, and whatever else follows
  // them. The value saturates just past int's range.
  constexpr long long grense = 2147483648LL;
  std::size_t lengde = 0;
  // Keeps tegn for the message and moves on to the next character.
  const auto ta = [&buf, &vist, &lengde](int tegn) {
    if (lengde < maks_vist) vist[lengde] = static_cast<char>(tegn);
    ++lengde;
    return buf.snextc();
  };
  const bool negativ = c == '-';
  if (c == '+' || c == '-') c = ta(c);
  const std::size_t foer_sifrene = lengde;
  long long verdi = 0;
  for (; c >= '0' && c <= '9'; c = ta(c)) {
    verdi = verdi * 10 + (c - '0');
    if (verdi > grense) verdi = grense + 1;
  }
  const bool siffer = lengde > foer_sifrene;
  bool gyldig = true;
  for (; !slutter_token(c); c = ta(c)) gyldig = false;

  gyldig = gyldig && siffer;
  if (gyldig && verdi <= (negativ ? grense : grense - 1)) {
    tall = static_cast<int>(negativ ? -verdi : verdi);
    return utfall::tall;
  }
  vis(vist, lengde, vist);
  return gyldig ? utfall::utenfor : utfall::ikke_tall;
}

void forkast_linje(std::istream& inn) {
  std::streambuf& buf = *inn.rdbuf();
  int c = buf.sgetc();
  while (!er_slutt(c) && c != '\n' && c != '\r') c = buf.snextc();
  if (!er_slutt(c)) buf.sbumpc();
}
