// The start both programs make: the user's locale selected for characters,
// or the reason it cannot be.
#ifndef SNITTPLASSERING_LOKALE_H
#define SNITTPLASSERING_LOKALE_H

// Selects the user's LC_CTYPE locale; the other categories, and with them
// numbers, stay "C". If it cannot be selected, says so on stderr and
// returns false: the program then ends with status 1, before any output.
bool velg_lokale();

#endif
