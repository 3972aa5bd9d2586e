// Reading one placement from the program's text: a token, ended by white
// space or ';' (so that a row of a spreadsheet saved as CSV reads too), holding
// an optional sign and decimal digits within the range of int. Anything else is
// rejected whole, however long, in constant memory.
#ifndef SNITTPLASSERING_PLASSERING_H
#define SNITTPLASSERING_PLASSERING_H

#include <cstddef>
#include <istream>
#include <optional>

#include "heltall.h"
#include "rom.h"
#include "visning.h"

// How the input is read.
enum class lesemaate : unsigned char {
  // Typed at a terminal or a console: ';' is a blank like any other.
  terminal,
  // A file or a pipe as one stream, four values to a participant, whatever
  // the lines. ';' ends a field: counted from a line's first value, an
  // empty one among its first four fields is an empty value, lest every
  // later participant shift by one.
  strom,
  // A file or a pipe before its first line with a value, which decides:
  // rows if a ';' or a tab stands between that line's first value and its
  // second, else a stream. The reader goes on to the second value, or the
  // line's end, whichever comes first, however the input arrives.
  uavklart,
  // A file or a pipe of rows, one participant a line: ';' and tabs end
  // fields, and each value and each empty field from where the first such
  // line's first value stood counts as one of the four.
  rader,
};

// What the reader keeps from one token to the next: how the input is
// read, and where the line read stands among its fields.
struct lesing {
  lesemaate maate = lesemaate::terminal;
  // Whether the input ended cut off (a read error, or output lost) rather
  // than at its end; nullptr if it never does. A token or a line it cut is
  // not judged (see also avbrutt_her).
  bool (*avbrutt)() = nullptr;
  // Rows: the empty fields before the placements, as the first line with
  // a value has them.
  unsigned foran = 0;
  // The line's fields so far, anew at each line (plassering.cpp).
  struct felt {
    // Whether the open field holds a value.
    bool med_verdi = false;
    // A stream's: the ';' since its first value, counted to four.
    unsigned skilt = 0;
    // A row's: its empty fields so far before its first value; which of
    // the four its last value or empty field was, 0 before its first
    // value.
    unsigned tomme = 0;
    unsigned plass = 0;
  } linje;
};

// Text from the input as a message shows it: at most 32 characters, then
// "...", then a NUL, in room for them all. A token's first vist_bytes
// bytes are kept for it: 32 characters of at most four bytes each, and
// one byte more, which tells that more follow.
constexpr std::size_t maks_vist = maks_vist_verdi;
constexpr std::size_t vist_bytes = 4 * maks_vist + 1;
using vist_tekst = char[rom_for(vist_bytes + 4)];

// The next value's kind (an empty value is tallart::tomt), a placement's
// value in tall. On tallart::ikke_tall and tallart::utenfor, vist holds
// the token as a message shows it (vis, visning.h); on those and on
// tallart::tomt the rest of its line is still unread: see forkast_linje.
// None where the participant has no value here: at the end of the input,
// which every later call finds again, or in rows at a value past a row's
// fourth, whose line is still unread; ved_slutt tells which.
std::optional<tallart> les_plassering(std::istream& inn, lesing& l, int& tall,
                                      vist_tekst& vist);

// Whether the input stands at its end.
bool ved_slutt(std::istream& inn);

// Whether the input was cut off (lesing::avbrutt) right after the token
// just read: a placement les_plassering took there may have gone on, and
// must not finish a participant. A rejection is never reported there.
bool avbrutt_her(std::istream& inn, const lesing& l);

// Drops the rest of the line, up to and including its LF or CR, and what
// l knew of its fields. Returns whether it held anything but blanks; if
// so, rest holds it as a message shows it, from its first to its last
// character that is not a blank.
bool forkast_linje(std::istream& inn, lesing& l, vist_tekst& rest);

#endif
