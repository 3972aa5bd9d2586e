// Words from outside the program made into its own text as a message
// shows them (visning.h): the system's words for a failure, and an
// argument or a file name.
#ifndef SNITTPLASSERING_FEILTEKST_H
#define SNITTPLASSERING_FEILTEKST_H

#include <string>

#include "system.h"
#include "visning.h"

std::string som_vist(const systemfeil& feil, tegnutvalg utvalg);
// An argument or a file name: in the locale's encoding; on Windows in
// UTF-8, as wmain hands them on.
std::string som_vist(const char* tekst, tegnutvalg utvalg);

#endif
