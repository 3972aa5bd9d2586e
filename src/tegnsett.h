// The program keeps its texts as Windows-1252. A tegntabell says what each
// byte from 0x80 up becomes in the encoding an output device expects; ASCII
// always passes unchanged.
#ifndef SNITTPLASSERING_TEGNSETT_H
#define SNITTPLASSERING_TEGNSETT_H

#include <cstddef>

struct tegntabell {
  bool uendret;               // every byte passes as it is
  unsigned char lengde[128];  // encoded length of byte 0x80 + i
  char tegn[128][4];          // encoded bytes of byte 0x80 + i
};

tegntabell tabell_uendret();
tegntabell tabell_utf8();

// For the LC_CTYPE locale in force, whose character set is named kodesett.
// An ASCII-only locale ("C", "POSIX") gets UTF-8; characters the locale
// cannot encode become '?'.
tegntabell tabell_for_lokale(const char* kodesett);

// Converts n bytes of text into ut, which must have room for 4 * n + 16
// bytes.
// Returns the number of bytes written.
std::size_t konverter(const tegntabell& tabell, const char* tekst,
                      std::size_t n, char* ut);

#endif
