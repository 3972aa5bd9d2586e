// Windows-1252, the program's own text: its characters both ways, and what
// of it a message can show.
#ifndef SNITTPLASSERING_CP1252_H
#define SNITTPLASSERING_CP1252_H

#include <cstddef>

#include "rom.h"

// Stands for a character Windows-1252 lacks, and for bytes that decode to
// no character. It is one of the code page's unassigned bytes, so it never
// stands for anything a user typed.
constexpr char ukjent_tegn = '\x81';

// The Unicode character of a Windows-1252 byte; U+FFFD for the five
// unassigned ones.
char32_t unicode_for(unsigned char b);

// The Windows-1252 byte of a Unicode character, or ukjent_tegn.
char cp1252_for(char32_t u);

// Writes the first maks bytes of tekst to ut as a message shows them, then
// "..." if tekst is longer: printable characters as themselves; control
// characters, unassigned bytes, the no-break space and the soft hyphen,
// which would look like something else or like nothing, as '?'. ut needs
// room for min(lengde, maks) + 3 bytes; tekst may be where ut starts.
// Returns the bytes written.
std::size_t vis(const char* tekst, std::size_t lengde, std::size_t maks,
                rom& ut);

#endif
