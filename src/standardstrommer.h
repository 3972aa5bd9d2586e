// Connects std::cin, std::cout and std::cerr to their devices through the
// program's own stream buffers, with the encoding each device needs
// (tegnvalg.h), and checks at the end that nothing was lost.
#ifndef SNITTPLASSERING_STANDARDSTROMMER_H
#define SNITTPLASSERING_STANDARDSTROMMER_H

#include <functional>

#include "visning.h"

class utbuffer;

// Runs program with std::cin, std::cout and std::cerr connected (call
// once, after the locale has been selected), and closes them when it
// returns: output written out and standard output closed, and any input
// or output lost on the way reported, each with its cause in a line of
// its own on std::cerr, the system's words shown as utvalg allows. A
// std::exit, or running out of memory, closes them the same way. Returns
// program's status, or where that is 0 and something was lost, 1, also
// when standard error could not tell it.
int med_standardstrommer(tegnutvalg utvalg,
                         const std::function<int()>& program);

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

#endif
