// The dialogue's reader of one placement, a token at a time, and of the
// rest of a line it drops.
#include "plassering.h"

#include <algorithm>
#include <optional>

#include "visning.h"

namespace {

// The lengde bytes of text that tekst starts, of which it holds the first
// vist_bytes, shown into vist, which tekst may be, and ended by a NUL.
// Characters Windows-1252 lacks are '?', as the dialogue has always shown
// them. (cppcheck misses the writes through the room.)
// cppcheck-suppress constParameter
void vis_ved(vist_tekst& vist, const char* tekst, std::size_t lengde) {
  rom ut(vist, sizeof vist);
  vis(tekst, std::min(lengde, vist_bytes), maks_vist, tegnutvalg::windows_1252,
      ut);
  legg_til(ut, '\0');
}

constexpr int eof = std::char_traits<char>::eof();

// What the readers give: a value of its kind, or none.
using verdi = std::optional<tallart>;
constexpr verdi ingen = std::nullopt;

// What a character is to the reader.
enum klasse : unsigned char {
  i_token,    // anything else
  blank,      // a blank of the classic locale, which formatted extraction skips
  tabulator,  // a blank in a stream, a field's end in rows
  linjeslutt,
  semikolon,  // separates the cells of a spreadsheet's row
  slutt,      // eof
};

// Whether a character of class k belongs to a token.
bool tokentegn(klasse k) { return k == i_token; }

// Indexed by c + 1, so that eof has a place.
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
  return !tokentegn(k) && k != slutt;
}

bool avbrutt(const lesing& l) { return l.avbrutt != nullptr && l.avbrutt(); }

// Whether the input was cut off right where buf stands.
bool avbrutt_her(std::streambuf& buf, const lesing& l) {
  return buf.sgetc() == eof && avbrutt(l);
}

void ny_linje(lesing& l) { l.linje = {}; }

// A ';' read in a stream: whether it ends an empty field where a value
// should be, one of the line's four fields from its first value on.
bool ender_tomt_felt(lesing& l) {
  lesing::felt& f = l.linje;
  const bool foer_foerste_verdi = f.skilt == 0 && !f.med_verdi;
  if (foer_foerste_verdi || f.skilt >= 4) return false;
  if (!f.med_verdi) return l.maate != lesemaate::terminal;
  ++f.skilt;
  f.med_verdi = false;
  return false;
}

// A rejected token as a message shows it, from vist, which holds it but
// for nuller zeros more after the first of its leading zeros, lengde
// characters without them: a number out of range by its sign, "0...",
// then its digits from the first that is not zero; anything else whole.
void vis_avvist(vist_tekst& vist, std::size_t lengde, std::size_t nuller,
                tallart art) {
  const std::size_t fortegn = vist[0] == '+' || vist[0] == '-' ? 1 : 0;
  if (nuller == 0 && (art != tallart::utenfor || vist[fortegn] != '0')) {
    vis_ved(vist, vist, lengde);
    return;
  }
  const std::size_t holdt = std::min(lengde, vist_bytes);
  std::size_t etter_nullene = fortegn;
  while (etter_nullene < holdt && vist[etter_nullene] == '0') ++etter_nullene;
  std::size_t alle_nuller = etter_nullene - fortegn + nuller;
  char tekst[vist_bytes];
  std::size_t n = 0;
  if (fortegn == 1) tekst[n++] = vist[0];
  std::size_t vist_lengde = lengde + nuller;
  if (art == tallart::utenfor) {
    for (const char c : {'0', '.', '.', '.'}) tekst[n++] = c;
    vist_lengde = n + lengde + nuller - fortegn - alle_nuller;
  } else {
    for (; alle_nuller > 0 && n < vist_bytes; --alle_nuller) tekst[n++] = '0';
  }
  for (std::size_t i = etter_nullene; i < holdt && n < vist_bytes; ++i) {
    tekst[n++] = vist[i];
  }
  vis_ved(vist, tekst, vist_lengde);
}

// The token that starts at c, read to its end: its kind, its value in
// tall, and on a rejection the token in vist as a message shows it. Of
// its leading zeros the first is kept, the rest counted, so that a number
// out of range is shown by the digits that matter, however many zeros
// lead.
// Inlined by force into both readers (make bench: 2,400 instructions a
// participant without it, 2,201 with).
[[gnu::always_inline]] inline verdi les_token(std::streambuf& buf, int c,
                                              const lesing& l, int& tall,
                                              vist_tekst& vist) {
  std::size_t lengde = 0;
  // Keeps c for the message and moves on to the next character.
  const auto ta = [&buf, &vist, &lengde](int c) {
    if (lengde < vist_bytes) vist[lengde] = static_cast<char>(c);
    ++lengde;
    return buf.snextc();
  };
  bool negativ = false;
  std::size_t foer_sifrene = 0;
  std::size_t nuller = 0;
  // A sign and leading zeros, looked for only where the token does not
  // open with a digit from 1 to 9, as nearly every placement does (make
  // bench: 2,230 instructions a participant without the test, 2,201
  // with).
  if (c < '1' || c > '9') {
    negativ = c == '-';
    if (c == '+' || c == '-') c = ta(c);
    foer_sifrene = lengde;
    if (c == '0') {
      c = ta(c);
      for (; c == '0'; c = buf.snextc()) ++nuller;
    }
  }
  long long sifrene = 0;
  for (; c >= '0' && c <= '9'; c = ta(c)) sifrene = med_siffer(sifrene, c);
  const bool siffer = lengde > foer_sifrene;
  const bool annet = tokentegn(klasse_av(c));
  while (tokentegn(klasse_av(c))) c = ta(c);
  const tallart art = heltall_av(negativ, siffer, annet, sifrene, tall);
  if (art == tallart::tall) return art;
  // A rejection is not judged where the input was cut off: the token may
  // have gone on.
  if (c == eof && avbrutt(l)) return ingen;
  vis_avvist(vist, lengde, nuller, art);
  return art;
}

// A stream's next token. The end stays where it is: the stream buffers
// report their end again without reading on. Inlined by force into
// les_plassering (make bench: 2,335 instructions a participant without
// it, 2,201 with).
[[gnu::always_inline]] inline verdi les_i_strom(std::streambuf& buf, lesing& l,
                                                int& tall, vist_tekst& vist) {
  int c = buf.sgetc();
  for (;; c = buf.snextc()) {
    const klasse k = klasse_av(c);
    if (k == i_token) break;
    if (k == linjeslutt) {
      ny_linje(l);
    } else if (k == slutt) {
      return ingen;
    } else if (k == semikolon && ender_tomt_felt(l)) {
      buf.sbumpc();
      return tallart::tomt;
    }
  }
  l.linje.med_verdi = true;
  return les_token(buf, c, l, tall, vist);
}

// Where a file's or a pipe's first line with a value goes on from its
// first: a ';' or a tab before its second value makes it rows, else a
// stream. Counts the separators from the first value's end up to the second
// value or the line's end, whichever comes first, taking them: no more of
// the line is needed, however long it is, and none is held.
struct fortsettelse {
  bool rader = false;
  unsigned semikolon = 0;   // at most 2: two end an empty field either way
  unsigned skilletegn = 0;  // ';' and tabs, at most 2
};

fortsettelse les_fortsettelse(std::streambuf& buf) {
  fortsettelse f;
  for (int c = buf.sgetc();; c = buf.snextc()) {
    const klasse k = klasse_av(c);
    if (tokentegn(k)) {
      f.rader = f.skilletegn > 0;
      return f;
    }
    if (k == linjeslutt || k == slutt) return f;
    if (k == semikolon) f.semikolon = std::min(f.semikolon + 1, 2U);
    if (k == semikolon || k == tabulator) {
      f.skilletegn = std::min(f.skilletegn + 1, 2U);
    }
  }
}

verdi les_i_rad(std::streambuf& buf, lesing& l, int& tall, vist_tekst& vist);

// After the first value of a file or a pipe: the line's separators up to
// its second value decide how it is read, and then stand read as that
// reading has them. A second separator after the value ends an empty
// field in either reading; the rejection that follows drops the rest of
// the line from where the reader stands, past only separators.
[[gnu::noinline]] verdi avgjor_lesemaate(std::streambuf& buf, lesing& l,
                                         int& tall, vist_tekst& vist) {
  const fortsettelse f = les_fortsettelse(buf);
  l.linje.med_verdi = false;
  if (f.rader) {
    l.maate = lesemaate::rader;
    if (f.skilletegn < 2) return les_i_rad(buf, l, tall, vist);
    ++l.linje.plass;
    return tallart::tomt;
  }
  l.maate = lesemaate::strom;
  l.linje.skilt = f.semikolon > 0 ? 1 : 0;
  l.linje.med_verdi = f.semikolon == 0;
  if (f.semikolon == 2) return tallart::tomt;
  return les_i_strom(buf, l, tall, vist);
}

// The next value or empty value of a row, or of a file or pipe not yet
// known to be rows. Kept out of line by force, so that the stream's reader
// around it stays tight (make bench: 2,250 instructions a participant
// inlined, 2,201 so).
[[gnu::noinline]] verdi les_i_rad(std::streambuf& buf, lesing& l, int& tall,
                                  vist_tekst& vist) {
  if (l.maate == lesemaate::uavklart && l.linje.plass > 0) {
    return avgjor_lesemaate(buf, l, tall, vist);
  }
  int c = buf.sgetc();
  for (;; c = buf.snextc()) {
    const klasse k = klasse_av(c);
    if (tokentegn(k)) break;
    if (k == semikolon || k == tabulator) {
      if (!l.linje.med_verdi && l.linje.plass == 0) {
        ++l.linje.tomme;
      } else if (!l.linje.med_verdi && l.linje.plass < 4) {
        ++l.linje.plass;
        buf.sbumpc();
        return tallart::tomt;
      }
      l.linje.med_verdi = false;
    } else if (k == linjeslutt || k == slutt) {
      // A row that ends before its fourth, the input's end included
      // unless it was cut off, has one empty value.
      if (l.linje.plass > 0 && l.linje.plass < 4 &&
          (k == linjeslutt || !avbrutt(l))) {
        return tallart::tomt;
      }
      if (k == slutt) return ingen;
      ny_linje(l);
    }
  }
  if (l.linje.plass == 0) {
    if (l.maate == lesemaate::uavklart) {
      // The first value, read alike either way; what follows it decides.
      l.foran = l.linje.tomme;
      ++l.linje.plass;
      l.linje.med_verdi = true;
      return les_token(buf, c, l, tall, vist);
    }
    // More empty fields than the first line had: its first is empty.
    if (l.linje.tomme > l.foran) return tallart::tomt;
  } else if (l.linje.plass >= 4) {
    return ingen;  // the value past the fourth unread: see ved_slutt
  }
  ++l.linje.plass;
  l.linje.med_verdi = true;
  const verdi art = les_token(buf, c, l, tall, vist);
  if (art == tallart::tall && avbrutt_her(buf, l)) return ingen;
  return art;
}

}  // namespace

std::optional<tallart> les_plassering(std::istream& inn, lesing& l, int& tall,
                                      vist_tekst& vist) {
  std::streambuf& buf = *inn.rdbuf();
  if (l.maate == lesemaate::uavklart || l.maate == lesemaate::rader) {
    return les_i_rad(buf, l, tall, vist);
  }
  return les_i_strom(buf, l, tall, vist);
}

bool ved_slutt(std::istream& inn) { return inn.rdbuf()->sgetc() == eof; }

bool avbrutt_her(std::istream& inn, const lesing& l) {
  return avbrutt_her(*inn.rdbuf(), l);
}

// Out of line by force: it runs on a rejection alone, and inlined into the
// dialogue's loop it slows every participant (make bench: 2,215
// instructions a participant inlined, 2,202 so).
[[gnu::noinline]] bool forkast_linje(std::istream& inn, lesing& l,
                                     vist_tekst& rest) {
  // The first value of a file or a pipe rejected: the separators after it
  // still decide how the input is read, as they would have after a
  // placement.
  const bool avgjor = l.maate == lesemaate::uavklart && l.linje.plass > 0;
  ny_linje(l);
  std::streambuf& buf = *inn.rdbuf();
  std::size_t lest_her = 0;  // from the first character that is not a blank
  std::size_t lengde = 0;    // to the last such character
  bool skilt = false;        // a ';' or a tab before it
  int c = buf.sgetc();
  for (; c != eof && c != '\n' && c != '\r'; c = buf.snextc()) {
    if (lest_her == 0 && skiller_tokens(c)) {
      skilt = skilt || c == ';' || c == '\t';
      continue;
    }
    if (lest_her < vist_bytes) rest[lest_her] = static_cast<char>(c);
    ++lest_her;
    if (!skiller_tokens(c)) lengde = lest_her;
  }
  if (c != eof) buf.sbumpc();
  if (avgjor) {
    l.maate = skilt && lest_her > 0 ? lesemaate::rader : lesemaate::strom;
  }
  if (lengde == 0) return false;
  vis_ved(rest, rest, lengde);
  return true;
}
