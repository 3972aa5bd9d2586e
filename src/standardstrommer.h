// Connects std::cin, std::cout and std::cerr to their devices through the
// program's own stream buffers, with the encoding each device needs
// (tegnvalg.h), and checks at the end that nothing was lost.
#ifndef SNITTPLASSERING_STANDARDSTROMMER_H
#define SNITTPLASSERING_STANDARDSTROMMER_H

class utbuffer;

#include "visning.h"

// Call once, after the locale has been selected. The lines that report a
// failure name the program as programnavn() does, and show the system's
// words as utvalg allows.
void koble_til_standardstrommer(tegnutvalg utvalg);

// From now on, running out of memory ends the program with status 1 and
// the line "<program>: ikke nok minne" on std::cerr, after the output it
// holds is written out (std::set_new_handler). Call first: nothing is
// thrown to be caught.
void stopp_ved_tomt_minne();

// Standard output's buffer, for text written in bulk.
utbuffer& standard_ut();

// Whether standard input ended cut off, by a read error or because output
// was lost and nobody could be prompted, rather than at its end.
bool inndata_avbrutt();

// Writes out and closes standard output, and reports any input or output
// lost on the way, each with its cause in a line of its own on std::cerr.
// Returns the exit status: 0, or 1 on a fault, also one that standard error
// could not tell.
int koble_fra_standardstrommer();

#endif
