// Reading one placement from Windows-1252 text: a token, ended by white
// space or ';' (so that a row of a spreadsheet saved as CSV reads too), holding
// an optional sign and decimal digits within the range of int. Anything else is
// rejected whole, however long, in constant memory.
#ifndef SNITTPLASSERING_PLASSERING_H
#define SNITTPLASSERING_PLASSERING_H

#include <cstddef>
#include <istream>

#include "heltall.h"

// What les_plassering returns at the end of the input: none of the kinds
// of token, but a tallart all the same, for a std::optional<tallart> cost
// the dialogue 25 instructions a participant (bench/README.md).
constexpr tallart inndata_slutt = static_cast<tallart>(-1);

// What the reader keeps from one token to the next.
struct lesing {
  // Rows of a file or a pipe, where ';' ends a field: counted from a line's
  // first value, an empty one among its first four fields is an empty
  // value, lest every later participant shift by one. Typed at a terminal,
  // ';' is a blank like any other.
  bool fra_fil = false;
  // Where the line stands among its fields (plassering.cpp).
  unsigned feltstand = 0;
  // The values rejected so far, as the dialogue counts them.
  long avviste = 0;
};

// Text from the input as a message shows it: at most 32 characters, then
// "...", then a NUL.
constexpr std::size_t maks_vist = 32;
using vist_tekst = char[maks_vist + 4];

// What the next token is (tallart::tomt: an empty field where a value
// should be), with a placement in tall; inndata_slutt at the end of the
// input, which every later call finds again. On tallart::ikke_tall and
// tallart::utenfor, vist holds the token as a message shows it (vis,
// cp1252.h); on those and on tallart::tomt the rest of its line is still
// unread: see forkast_linje.
tallart les_plassering(std::istream& inn, lesing& l, int& tall,
                       vist_tekst& vist);

// Drops the rest of the line, up to and including its LF or CR, and what
// l knew of its fields. Returns whether it held anything but blanks; if
// so, rest holds it as a message shows it, from its first to its last
// character that is not a blank.
bool forkast_linje(std::istream& inn, lesing& l, vist_tekst& rest);

#endif
