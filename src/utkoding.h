// The program's own text, UTF-8, as a device expects it: in its encoding,
// or in UTF-16 for a Windows console.
#ifndef SNITTPLASSERING_UTKODING_H
#define SNITTPLASSERING_UTKODING_H

#include <cstddef>
#include <string>

#include "dekoder.h"
#include "rom.h"

// The bytes a buffer needs to hold n bytes of text encoded: four a
// character at most, and the slack.
constexpr std::size_t rom_for_kodet(std::size_t n) { return rom_for(4 * n); }

// Encodes n bytes of UTF-8 text, whole characters, into ut, a room as
// rom_for_kodet(n) sized it, for a device whose encoding is til: UTF-8
// as it is; UTF-16LE, each LF as CR LF (0D 00 0A 00); Windows-1252,
// Latin-1 or the locale's own (koding::lokale) with '?' for each
// character it lacks. Returns the bytes written.
std::size_t kod(koding til, const char* tekst, std::size_t n, rom ut);

// Appends n bytes of UTF-8 text, whole characters, to ut as UTF-16 units,
// a pair beyond the BMP: at most n units.
void kod_utf16(const char* tekst, std::size_t n, std::u16string& ut);

#endif
