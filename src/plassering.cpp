// The dialogue's reader of one placement, a token at a time, and of the
// rest of a line it drops.
#include "plassering.h"

#include "cp1252.h"

namespace {

constexpr int eof = std::char_traits<char>::eof();

// What a character is to the reader.
enum klasse : unsigned char {
  i_token,  // anything else
  blank,    // a blank of the classic locale, which formatted extraction skips
  linjeslutt,
  semikolon,  // separates the cells of a spreadsheet's row
  slutt,      // eof
};

// Indexed by c + 1, so that eof has a place. One load per character where
// bit tests over a range that takes in the digits cost more
// (bench/README.md).
struct klassetabell {
  klasse av[257] = {};
  constexpr klassetabell() {
    for (const char c : {' ', '\t', '\v', '\f'}) av[c + 1] = blank;
    av['\n' + 1] = linjeslutt;
    av['\r' + 1] = linjeslutt;
    av[';' + 1] = semikolon;
    av[eof + 1] = slutt;
  }
};
constexpr klassetabell klasser;

klasse klasse_av(int c) { return klasser.av[c + 1]; }

bool skiller_tokens(int c) {
  const klasse k = klasse_av(c);
  return k != i_token && k != slutt;
}

// The line's fields are held in lesing::feltstand as 2 * s + v, where s counts
// the ';' since the line's first value and v is 1 once the field after
// the last of them holds a value; 0 before the first value. Past the
// fourth field nothing more is counted.
constexpr unsigned fjerde_felt_slutt = 2 * 4;

// A ';' read: whether it ends an empty field where a value should be.
bool ender_tomt_felt(lesing& l) {
  const unsigned stand = l.feltstand;
  if (stand == 0 || stand >= fjerde_felt_slutt) return false;
  if ((stand & 1) == 0) return l.fra_fil;
  l.feltstand = stand + 1;
  return false;
}

// A token's kind as the dialogue hears it.
lest som_lest(tallart art) {
  switch (art) {
    case tallart::tall:
      return lest::tall;
    case tallart::ikke_tall:
      return lest::ikke_tall;
    case tallart::utenfor:
      return lest::utenfor;
    case tallart::tomt:
      break;
  }
  return lest::tomt;
}

}  // namespace

// The end stays where it is: the stream buffers report their end again
// without reading on.
lest les_plassering(std::istream& inn, lesing& l, int& tall,
                       vist_tekst& vist) {
  std::streambuf& buf = *inn.rdbuf();
  int c = buf.sgetc();
  // Blanks in a loop of their own, as tight as it can be: between the
  // numbers of a row they are most of what is skipped.
  for (;;) {
    while (klasse_av(c) == blank) c = buf.snextc();
    const klasse k = klasse_av(c);
    if (k == i_token) break;
    if (k == linjeslutt) {
      l.feltstand = 0;
    } else if (k == slutt) {
      return lest::slutt;
    } else if (ender_tomt_felt(l)) {
      buf.sbumpc();
      return lest::tomt;
    }
    c = buf.snextc();
  }
  l.feltstand |= 1;

  // One pass over the token: a sign, digits, and whatever else follows
  // them.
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
  for (; c >= '0' && c <= '9'; c = ta(c)) verdi = med_siffer(verdi, c);
  const bool siffer = lengde > foer_sifrene;
  const bool annet = klasse_av(c) == i_token;
  while (klasse_av(c) == i_token) c = ta(c);

  const tallart art = heltall_av(negativ, siffer, annet, verdi, tall);
  if (art != tallart::tall) vist[vis(vist, lengde, maks_vist, vist)] = '\0';
  return som_lest(art);
}

bool forkast_linje(std::istream& inn, lesing& l, vist_tekst& rest) {
  l.feltstand = 0;
  std::streambuf& buf = *inn.rdbuf();
  std::size_t lest = 0;    // from the first character that is not a blank
  std::size_t lengde = 0;  // to the last such character
  int c = buf.sgetc();
  for (; c != eof && c != '\n' && c != '\r'; c = buf.snextc()) {
    if (lest == 0 && skiller_tokens(c)) continue;
    if (lest < maks_vist) rest[lest] = static_cast<char>(c);
    ++lest;
    if (!skiller_tokens(c)) lengde = lest;
  }
  if (c != eof) buf.sbumpc();
  if (lengde == 0) return false;
  rest[vis(rest, lengde, maks_vist, rest)] = '\0';
  return true;
}
