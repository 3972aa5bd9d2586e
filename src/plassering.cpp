#include "plassering.h"

#include "cp1252.h"

namespace {

constexpr int eof = std::char_traits<char>::eof();

// The blanks of the classic locale: formatted extraction skips the same.
bool er_blank(int c) {
  constexpr unsigned long long blanke = 1ULL << ' ' | 1ULL << '\t' |
                                        1ULL << '\n' | 1ULL << '\v' |
                                        1ULL << '\f' | 1ULL << '\r';
  return c >= 0 && c <= ' ' && ((blanke >> c) & 1U) != 0;
}

bool slutter_token(int c) { return c == eof || er_blank(c); }

}  // namespace

// The end stays where it is: the stream buffers report their end again
// without reading on.
utfall les_plassering(std::istream& inn, int& tall, vist_token& vist) {
  std::streambuf& buf = *inn.rdbuf();
  int c = buf.sgetc();
  while (er_blank(c)) c = buf.snextc();
  if (c == eof) return utfall::tomt;

  // One pass over the token: a sign, digits, and whatever else follows
  // them. The value saturates just past int's range.
  constexpr long long grense = 2147483648LL;
  std::size_t lengde = 0;
  // Keeps c for the message and moves on to the next character.
  const auto ta = [&buf, &vist, &lengde](int c) {
    if (lengde < maks_vist) vist[lengde] = static_cast<char>(c);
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
  vist[vis(vist, lengde, maks_vist, vist)] = '\0';
  return gyldig ? utfall::utenfor : utfall::ikke_tall;
}

void forkast_linje(std::istream& inn) {
  std::streambuf& buf = *inn.rdbuf();
  int c = buf.sgetc();
  while (c != eof && c != '\n' && c != '\r') c = buf.snextc();
  if (c != eof) buf.sbumpc();
}
