// Reading one placement from Windows-1252 text: a token, ended by white
// space or ';' (so that a row of a spreadsheet saved as CSV reads too), holding
// an optional sign and decimal digits within the range of int. Anything else is
// rejected whole, however long, in constant memory.
#ifndef SNITTPLASSERING_PLASSERING_H
#define SNITTPLASSERING_PLASSERING_H

#include <cstddef>
#include <istream>

#include "heltall.h"

// What les_plassering found: a token of one of the kinds of whole-number
// text, an empty value, or the end of the input.
enum class lest : unsigned char {
  tall,       // a placement
  ikke_tall,  // a token that is not a whole number
  utenfor,    // a whole number out of int's range
  tomt,       // an empty value
  slutt,      // the end of the input
};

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

// What the next token is (lest::tomt: an empty field where a value should
// be), with a placement in tall; lest::slutt at the end of the input,
// which every later call finds again. On lest::ikke_tall and lest::utenfor,
// vist holds the token as a message shows it (vis, cp1252.h); on those and
// on lest::tomt the rest of its line is still unread: see forkast_linje.
lest les_plassering(std::istream& inn, lesing& l, int& tall,
                       vist_tekst& vist);

// Drops the rest of the line, up to and including its LF or CR, and what
// l knew of its fields. Returns whether it held anything but blanks; if
// so, rest holds it as a message shows it, from its first to its last
// character that is not a blank.
bool forkast_linje(std::istream& inn, lesing& l, vist_tekst& rest);

#endif
