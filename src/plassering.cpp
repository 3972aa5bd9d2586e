// The dialogue's reader of one placement, a token at a time, and of the
// rest of a line it drops.
#include "plassering.h"

#include <algorithm>

#include "cp1252.h"

namespace {

constexpr int eof = std::char_traits<char>::eof();

// What a character is to the reader.
enum klasse : unsigned char {
  i_token,  // anything else
  blank,    // a blank of the classic locale, which formatted extraction skips
  tabulator,  // a blank in a stream, a field's end in rows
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
    for (const char c : {' ', '\v', '\f'}) av[c + 1] = blank;
    av['\t' + 1] = tabulator;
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

bool avbrutt(const lesing& l) { return l.avbrutt != nullptr && l.avbrutt(); }

// A stream's line's fields are held in lesing::feltstand as 2 * s + v,
// where s counts the ';' since the line's first value and v is 1 once the
// field after the last of them holds a value; 0 before the first value.
// Past the fourth field nothing more is counted.
constexpr unsigned fjerde_felt_slutt = 2 * 4;

// A ';' read in a stream: whether it ends an empty field where a value
// should be.
bool ender_tomt_felt(lesing& l) {
  const unsigned stand = l.feltstand;
  if (stand == 0 || stand >= fjerde_felt_slutt) return false;
  if ((stand & 1) == 0) return l.maate != lesemaate::terminal;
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

// A number out of range whose digits start with zeros, as a message shows
// it: its sign, "0...", then its digits from the first that is not zero,
// of which sifre holds the first maks_vist.
void vis_uten_nuller(bool fortegn, char tegn, const char* sifre,
                     std::size_t antall, vist_tekst& vist) {
  char tekst[maks_vist];
  std::size_t n = 0;
  if (fortegn) tekst[n++] = tegn;
  for (const char c : {'0', '.', '.', '.'}) tekst[n++] = c;
  const std::size_t lengde = n + antall;
  std::copy_n(sifre, std::min(antall, maks_vist - n), tekst + n);
  vist[vis(tekst, lengde, maks_vist, vist)] = '\0';
}

// The token that starts at c, read to its end: its kind, its value in
// tall, and on a rejection the token in vist as a message shows it.
inline lest les_token(std::streambuf& buf, int c, const lesing& l, int& tall,
                      vist_tekst& vist) {
  // One pass over the token: a sign, digits, and whatever else follows
  // them.
  std::size_t lengde = 0;
  // Keeps c for the message and moves on to the next character.
  const auto ta = [&buf, &vist, &lengde](int c) {
    if (lengde < maks_vist) vist[lengde] = static_cast<char>(c);
    ++lengde;
    return buf.snextc();
  };
  const char tegn = static_cast<char>(c);
  const bool negativ = c == '-';
  if (c == '+' || c == '-') c = ta(c);
  const std::size_t foer_sifrene = lengde;
  long long verdi = 0;
  // Leading zeros, rare, are read apart, so that a number out of range
  // can be shown by the digits that matter.
  std::size_t nuller = 0;
  std::size_t foer_sifre = 0;
  char sifre[maks_vist];
  if (c == '0') {
    while (c == '0') c = ta(c);
    nuller = lengde - foer_sifrene;
    foer_sifre = lengde;
    for (; c >= '0' && c <= '9'; c = ta(c)) {
      const std::size_t i = lengde - foer_sifre;
      if (i < maks_vist) sifre[i] = static_cast<char>(c);
      verdi = med_siffer(verdi, c);
    }
  }
  for (; c >= '0' && c <= '9'; c = ta(c)) verdi = med_siffer(verdi, c);
  const bool siffer = lengde > foer_sifrene;
  const bool annet = klasse_av(c) == i_token;
  while (klasse_av(c) == i_token) c = ta(c);
  // The token may have gone on past where the input was cut off.
  if (c == eof && avbrutt(l)) return lest::slutt;

  const tallart art = heltall_av(negativ, siffer, annet, verdi, tall);
  if (art == tallart::tall) return lest::tall;
  if (art == tallart::utenfor && nuller > 0) {
    vis_uten_nuller(foer_sifrene > 0, tegn, sifre, lengde - foer_sifre, vist);
  } else {
    vist[vis(vist, lengde, maks_vist, vist)] = '\0';
  }
  return som_lest(art);
}

// A stream's next token. The end stays where it is: the stream buffers
// report their end again without reading on.
inline lest les_i_strom(std::streambuf& buf, lesing& l, int& tall,
                        vist_tekst& vist) {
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
    } else if (k == semikolon && ender_tomt_felt(l)) {
      buf.sbumpc();
      return lest::tomt;
    }
    c = buf.snextc();
  }
  l.feltstand |= 1;
  return les_token(buf, c, l, tall, vist);
}

// Whether the line from here holds a value after a ';' or a tab, as far as
// the buffer holds it now; the buffer is left where it stood.
bool rader_foran(std::streambuf& buf) {
  const std::streamsize tilgjengelig = buf.in_avail();
  std::streamsize lest_her = 0;
  bool skilt = false;
  bool funnet = false;
  while (lest_her < tilgjengelig && !funnet) {
    const klasse k = klasse_av(buf.sbumpc());
    ++lest_her;
    if (k == linjeslutt) break;
    if (k == semikolon || k == tabulator) skilt = true;
    funnet = skilt && k == i_token;
  }
  for (; lest_her > 0; --lest_her) buf.sungetc();
  return funnet;
}

void ny_linje(lesing& l) {
  l.feltstand = 0;
  l.tomme = 0;
  l.plass = 0;
  l.felt_med_verdi = false;
}

// The next value or empty value of a row, or of a file or pipe not yet
// known to be rows.
lest les_i_rad(std::streambuf& buf, lesing& l, int& tall, vist_tekst& vist) {
  int c = buf.sgetc();
  for (;; c = buf.snextc()) {
    const klasse k = klasse_av(c);
    if (k == i_token) break;
    if (k == semikolon || k == tabulator) {
      if (!l.felt_med_verdi && l.plass == 0) {
        ++l.tomme;
      } else if (!l.felt_med_verdi && l.plass < 4) {
        ++l.plass;
        buf.sbumpc();
        return lest::tomt;
      }
      l.felt_med_verdi = false;
    } else if (k == linjeslutt || k == slutt) {
      // A row that ends before its fourth, the input's end included
      // unless it was cut off, has one empty value.
      if (l.plass > 0 && l.plass < 4 && (k == linjeslutt || !avbrutt(l))) {
        return lest::tomt;
      }
      if (k == slutt) return lest::slutt;
      ny_linje(l);
    }
  }
  if (l.plass == 0) {
    if (l.maate == lesemaate::uavklart) {
      l.maate = rader_foran(buf) ? lesemaate::rader : lesemaate::strom;
      l.foran = l.tomme;
      if (l.maate == lesemaate::strom) return les_i_strom(buf, l, tall, vist);
    }
    // More empty fields than the first line had: its first is empty.
    if (l.tomme > l.foran) return lest::tomt;
  } else if (l.plass >= 4) {
    return lest::overtallig;
  }
  ++l.plass;
  l.felt_med_verdi = true;
  return les_token(buf, c, l, tall, vist);
}

}  // namespace

lest les_plassering(std::istream& inn, lesing& l, int& tall,
                    vist_tekst& vist) {
  std::streambuf& buf = *inn.rdbuf();
  if (l.maate > lesemaate::strom) return les_i_rad(buf, l, tall, vist);
  return les_i_strom(buf, l, tall, vist);
}

bool forkast_linje(std::istream& inn, lesing& l, vist_tekst& rest) {
  ny_linje(l);
  std::streambuf& buf = *inn.rdbuf();
  std::size_t lest_her = 0;  // from the first character that is not a blank
  std::size_t lengde = 0;    // to the last such character
  int c = buf.sgetc();
  for (; c != eof && c != '\n' && c != '\r'; c = buf.snextc()) {
    if (lest_her == 0 && skiller_tokens(c)) continue;
    if (lest_her < maks_vist) rest[lest_her] = static_cast<char>(c);
    ++lest_her;
    if (!skiller_tokens(c)) lengde = lest_her;
  }
  if (c != eof) buf.sbumpc();
  if (lengde == 0) return false;
  rest[vis(rest, lengde, maks_vist, rest)] = '\0';
  return true;
}
