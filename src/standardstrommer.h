// Connects std::cin, std::cout and std::cerr to their devices through the
// program's own stream buffers, with the encoding each device needs; and
// says how other input and outside words are decoded, the same way.
#ifndef SNITTPLASSERING_STANDARDSTROMMER_H
#define SNITTPLASSERING_STANDARDSTROMMER_H

#include <string>

#include "dekoder.h"
#include "system.h"

class utbuffer;

// Call once, after the locale has been selected. program names the
// program in the lines that report a failure.
void koble_til_standardstrommer(const char* program = "snittplassering");

// Standard output's buffer, for text written in bulk.
utbuffer& standard_ut();

// How input from device e is decoded: standard input's, or a file's.
dekoder inndekoder(enhet e);

// In Windows-1252, as a message shows them: the system's words for a
// failure, and an argument or a file name (in the locale's encoding; on
// Windows in UTF-8, as wmain hands them on).
std::string som_vist(const systemfeil& feil);
std::string som_vist(const char* tekst);

// Writes out and closes standard output, and reports any input or output
// lost on the way, with its cause, in one line on std::cerr. Returns the
// exit status: 0, or 1 on a fault, also one that standard error could not
// tell.
int koble_fra_standardstrommer();

#endif
