// Every character conversion the program makes. Inside, text is
// Windows-1252; this file says how it is written to each kind of device,
// and how text from outside is decoded into it.
#ifndef SNITTPLASSERING_TEGNSETT_H
#define SNITTPLASSERING_TEGNSETT_H

#include <cstddef>

// How text outside the program is encoded.
enum class koding {
  cp1252,
  utf8,
  utf16le,
  utf16be,
  lokale,  // the LC_CTYPE locale's own multibyte encoding
};

// The encoding of the LC_CTYPE locale whose character set is named
// kodesett. An ASCII-only locale ("C", "POSIX") counts as UTF-8, since
// practically every terminal today expects it.
koding koding_for_lokale(const char* kodesett);

// What each byte from 0x80 up becomes in the encoding a device expects;
// ASCII always passes unchanged.
struct tegntabell {
  bool uendret;               // every byte passes as it is
  unsigned char lengde[128];  // encoded length of byte 0x80 + i
  char tegn[128][4];          // encoded bytes of byte 0x80 + i
};

// For cp1252, utf8 and lokale; characters the locale cannot encode
// become '?'.
tegntabell tabell_for(koding k);

// Converts n bytes of text into ut, which must have room for 4 * n + 16
// bytes. Returns the number of bytes written.
std::size_t konverter(const tegntabell& tabell, const char* tekst,
                      std::size_t n, char* ut);

// Windows-1252 text as UTF-16, for a console's wide output; ut has room for
// n units. Returns the units written (always n).
std::size_t til_utf16(const char* tekst, std::size_t n, char16_t* ut);

// The byte that stands for a character Windows-1252 lacks, and for each
// byte (or UTF-16 unit) that starts no valid sequence. No number holds it.
constexpr char ukjent_tegn = '\x81';

// Outside text into Windows-1252, one piece after another. A sequence that
// one piece ends in the middle of is held back and completed by the next.
struct dekoder {
  koding fra;
  bool se_etter_bom;      // the first bytes may still be a byte-order mark
  unsigned char rest[8];  // bytes held back
  std::size_t antall_rest;
};

// Decodes from fra; with_bom, a byte-order mark at the start (EF BB BF,
// FF FE, FE FF) is dropped and its encoding used instead.
dekoder ny_dekoder(koding fra, bool med_bom);

// Decodes the n bytes at inn into ut and returns the bytes written. At
// slutt, nothing is held back. ut may start as far as d.antall_rest bytes
// before inn: the decoded text never overtakes the bytes not yet read.
std::size_t dekod(dekoder& d, const char* inn, std::size_t n, bool slutt,
                  char* ut);

#endif
