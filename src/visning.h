// What a message shows of the program's text: one rule over Unicode, for
// both programs.
#ifndef SNITTPLASSERING_VISNING_H
#define SNITTPLASSERING_VISNING_H

#include <cstddef>

#include "rom.h"

// The characters a program's messages show beyond the rule: the
// dialogue's those of Windows-1252 alone, as it has always shown them,
// the list's every one.
enum class tegnutvalg {
  unicode,
  windows_1252,
};

// Whether a message shows u as it is: not a control character, nor one
// that looks like a blank or like nothing (the no-break space, the soft
// hyphen), nor invalid input's U+FFFD, and one of utvalg's.
bool kan_vises(char32_t u, tegnutvalg utvalg);

// Writes the first maks characters of the UTF-8 text [tekst, tekst +
// lengde) to ut as a message shows them, each that kan_vises refuses as
// '?', then "..." if more bytes follow. The text may end cut off past its
// first maks characters. ut needs room for lengde + 3 bytes; tekst may be
// where ut starts. Returns the bytes written.
std::size_t vis(const char* tekst, std::size_t lengde, std::size_t maks,
                tegnutvalg utvalg, rom& ut);

#endif
