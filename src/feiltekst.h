// Words from outside the program made into its own text as a message
// shows them (visning.h): the system's words for a failure, and an
// argument or a file name.
#ifndef SNITTPLASSERING_FEILTEKST_H
#define SNITTPLASSERING_FEILTEKST_H

#include <cstddef>
#include <limits>
#include <string>

#include "system.h"
#include "visning.h"

std::string som_vist(const systemfeil& feil, tegnutvalg utvalg);
// An argument or a file name: in the locale's encoding; on Windows in
// UTF-8, as wmain hands them on. At most maks characters, then "..."
// if more follow.
std::string som_vist(
    const char* tekst, tegnutvalg utvalg,
    std::size_t maks = std::numeric_limits<std::size_t>::max());

#endif
