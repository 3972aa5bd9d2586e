// Reading one placement: a whitespace-separated token holding an optional
// sign and decimal digits within the range of int. Anything else is
// rejected whole, however long, in constant memory.
#ifndef SNITTPLASSERING_PLASSERING_H
#define SNITTPLASSERING_PLASSERING_H

#include <istream>
#include <string>

enum class lest { tall, ugyldig, slutt };

// On lest::tall the value is in tall. On lest::ugyldig the rest of the
// input line is discarded and vist holds the start of the token, made
// printable, for a message. lest::slutt: input ended before a token.
lest les_plassering(std::istream& inn, int& tall, std::string& vist);

#endif
