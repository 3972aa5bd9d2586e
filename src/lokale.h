// The start both programs make: the user's locale selected for characters,
// or the reason it cannot be.
#ifndef SNITTPLASSERING_LOKALE_H
#define SNITTPLASSERING_LOKALE_H

// Selects the user's LC_CTYPE locale; the other categories, and with them
// numbers, stay "C". If it cannot be selected, says so on stderr and
// returns false: the program then ends with status 1, before any output.
bool velg_lokale();

// snittliste's start, which runs where the user's locale is missing, as
// ls and sort do: C.UTF-8 then, or the classic locale where that is
// missing too, with a notice on stderr that names the locale asked for
// (LC_ALL, else LC_CTYPE, else LANG).
void velg_lokale_eller_utf8();

#endif
