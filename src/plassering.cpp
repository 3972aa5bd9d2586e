#include "plassering.h"

namespace {

using tegn = std::char_traits<char>;

constexpr std::size_t maks_vist = 32;

// The blanks of the classic locale: formatted extraction skips the same.
bool er_blank(int c) {
  constexpr unsigned long long blanke = 1ULL << ' ' | 1ULL << '\t' |
                                        1ULL << '\n' | 1ULL << '\v' |
                                        1ULL << '\f' | 1ULL << '\r';
  return c >= 0 && c <= ' ' && ((blanke >> c) & 1U) != 0;
}

bool er_skrivbar(char c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

lest les_plassering(std::istream& inn, int& tall, std::string& vist) {
  if (!inn.good()) return lest::slutt;
  std::streambuf& buf = *inn.rdbuf();
  // As formatted input does, show the tied output before reading; input
  // already at hand needs no wait, and so no flush.
  if (inn.tie() != nullptr && buf.in_avail() <= 0) inn.tie()->flush();
  const int slutt = tegn::eof();

  int c = buf.sgetc();
  while (c != slutt && er_blank(c)) c = buf.snextc();
  if (c == slutt) {
    inn.setstate(std::ios::eofbit);
    return lest::slutt;
  }

  // One pass over the token; its value saturates just past int's range.
  constexpr long long grense = 2147483648LL;
  const bool negativ = c == '-';
  bool gyldig = true;
  bool siffer = false;
  long long verdi = 0;
  char start[maks_vist];
  std::size_t lengde = 0;
  for (; c != slutt && !er_blank(c); c = buf.snextc(), ++lengde) {
    if (lengde < maks_vist) start[lengde] = static_cast<char>(c);
    if (c >= '0' && c <= '9') {
      siffer = true;
      verdi = verdi * 10 + (c - '0');
      if (verdi > grense) verdi = grense + 1;
    } else if (lengde != 0 || (c != '+' && c != '-')) {
      gyldig = false;
    }
  }
  if (c == slutt) inn.setstate(std::ios::eofbit);

  if (gyldig && siffer && verdi <= (negativ ? grense : grense - 1)) {
    tall = static_cast<int>(negativ ? -verdi : verdi);
    return lest::tall;
  }
  vist.clear();
  for (std::size_t i = 0; i < lengde && i < maks_vist; ++i) {
    vist += er_skrivbar(start[i]) ? start[i] : '?';
  }
  if (lengde > maks_vist) vist += "...";
  // Drop the rest of the line without waiting for more of it.
  while (c != slutt && c != '\n') c = buf.snextc();
  if (c == '\n') buf.sbumpc();
  return lest::ugyldig;
}
