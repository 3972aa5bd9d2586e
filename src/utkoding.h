// The program's own text as a device expects it: Windows-1252 through a
// table of bytes, or UTF-8 character by character; or UTF-16 for a
// Windows console.
#ifndef SNITTPLASSERING_UTKODING_H
#define SNITTPLASSERING_UTKODING_H

#include <cstddef>
#include <string>

#include "dekoder.h"
#include "rom.h"

// What each byte from 0x80 up becomes; ASCII always passes unchanged.
struct tegntabell {
  bool uendret;               // every byte passes as it is
  unsigned char lengde[128];  // encoded length of byte 0x80 + i
  char tegn[128][4];          // encoded bytes of byte 0x80 + i
};

tegntabell tabell_cp1252();  // the bytes as they are
tegntabell tabell_utf8();
// The LC_CTYPE locale's own multibyte encoding; characters it cannot
// encode become '?'.
tegntabell tabell_lokale();

// The bytes a buffer needs to hold n bytes of text encoded: four a
// character at most, and the slack.
constexpr std::size_t rom_for_kodet(std::size_t n) { return rom_for(4 * n); }

// Encodes n bytes of text into ut, a room as rom_for_kodet(n) sized it.
// Returns the number of bytes written.
std::size_t kod(const tegntabell& tabell, const char* tekst, std::size_t n,
                rom ut);

// Appends n bytes of text to ut as n UTF-16 units.
void kod_utf16(const char* tekst, std::size_t n, std::u16string& ut);

// Encodes n bytes of UTF-8 text, whole characters, into ut, a room as
// rom_for_kodet(n) sized it, for a device whose encoding is til: UTF-8
// as it is; UTF-16LE, each LF as CR LF (0D 00 0A 00); Windows-1252,
// Latin-1 or the locale's own (koding::lokale) with '?' for each
// character it lacks. Returns the bytes written.
std::size_t kod_fra_utf8(koding til, const char* tekst, std::size_t n, rom ut);

// Appends n bytes of UTF-8 text, whole characters, to ut as UTF-16 units,
// a pair beyond the BMP: at most n units.
void kod_utf16_fra_utf8(const char* tekst, std::size_t n, std::u16string& ut);

#endif
