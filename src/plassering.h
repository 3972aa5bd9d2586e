// Reading one placement: a whitespace-separated token holding an optional
// sign and decimal digits within the range of int. Anything else is
// rejected whole, however long, in constant memory. A UTF-8 byte-order mark
// at the very start of the input is skipped, and the byte 0x1A (Ctrl+Z)
// ends the input wherever it stands.
#ifndef SNITTPLASSERING_PLASSERING_H
#define SNITTPLASSERING_PLASSERING_H

#include <istream>
#include <string>

#include "tegnsett.h"

enum class utfall {
  tall,       // a placement, now in tall
  ikke_tall,  // not a whole number
  utenfor,    // a whole number outside the range of int
  slutt,      // input ended before a token
};

// The encoding of text read from inn, for showing a rejected token; UTF-8
// until set, and UTF-8 whatever is set when a byte-order mark opened it.
void sett_innkoding(std::istream& inn, tekstkoding koding);

// On utfall::ikke_tall and utfall::utenfor, vist holds the token as a
// message shows it (at most 32 characters, then "..."), and the rest of its
// line is still unread: see forkast_linje.
utfall les_plassering(std::istream& inn, int& tall, std::string& vist);

// Drops the rest of the line, up to and including its LF or CR.
void forkast_linje(std::istream& inn);

#endif
