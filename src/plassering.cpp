#include "plassering.h"

#include "cp1252.h"

namespace {

constexpr int eof = std::char_traits<char>::eof();

// The blanks of the classic locale, which formatted extraction skips,
// and ';', which separates the cells of a spreadsheet's row; indexed by
// c + 1, so that eof has a place. One load per character where bit tests
// over a range that takes in the digits cost more (bench/README.md).
struct blanktabell {
  bool blank[257] = {};
  constexpr blanktabell() {
    for (const char c : {' ', '\t', '\n', '\v', '\f', '\r', ';'}) {
      blank[c + 1] = true;
    }
  }
};
constexpr blanktabell blanke;

bool er_blank(int c) { return blanke.blank[c + 1]; }

bool slutter_token(int c) { return c == eof || er_blank(c); }

}  // namespace

// The end stays where it is: the stream buffers report their end again
// without reading on.
utfall les_plassering(std::istream& inn, int& tall, vist_tekst& vist) {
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

bool forkast_linje(std::istream& inn, vist_tekst& rest) {
  std::streambuf& buf = *inn.rdbuf();
  std::size_t lest = 0;    // from the first character that is not a blank
  std::size_t lengde = 0;  // to the last such character
  int c = buf.sgetc();
  for (; c != eof && c != '\n' && c != '\r'; c = buf.snextc()) {
    if (lest == 0 && er_blank(c)) continue;
    if (lest < maks_vist) rest[lest] = static_cast<char>(c);
    ++lest;
    if (!er_blank(c)) lengde = lest;
  }
  if (c != eof) buf.sbumpc();
  if (lengde == 0) return false;
  rest[vis(rest, lengde, maks_vist, rest)] = '\0';
  return true;
}
