// Every character conversion the program makes. Its own texts are
// Windows-1252; this file says how they are written to each kind of device,
// and how text from outside (a rejected token, a system's reason, what a
// Windows console hands over) is brought into Windows-1252 to be shown.
#ifndef SNITTPLASSERING_TEGNSETT_H
#define SNITTPLASSERING_TEGNSETT_H

#include <cstddef>
#include <string>

// What each byte from 0x80 up becomes in the encoding a device expects;
// ASCII always passes unchanged.
struct tegntabell {
  bool uendret;               // every byte passes as it is
  unsigned char lengde[128];  // encoded length of byte 0x80 + i
  char tegn[128][4];          // encoded bytes of byte 0x80 + i
};

tegntabell tabell_uendret();
tegntabell tabell_utf8();

// For the LC_CTYPE locale in force, whose character set is named kodesett.
// An ASCII-only locale ("C", "POSIX") gets UTF-8, CP1252 the bytes as they
// are; characters the locale cannot encode become '?'.
tegntabell tabell_for_lokale(const char* kodesett);

// Converts n bytes of text into ut, which must have room for 4 * n + 16
// bytes. Returns the number of bytes written.
std::size_t konverter(const tegntabell& tabell, const char* tekst,
                      std::size_t n, char* ut);

// Windows-1252 text as UTF-16, for a console's wide output; ut has room for
// n units. Returns the units written (always n).
std::size_t til_utf16(const char* tekst, std::size_t n, char16_t* ut);

// How outside text is encoded.
enum class tekstkoding {
  utf8,
  cp1252,
  lokale,  // the LC_CTYPE locale's multibyte encoding, through mbrtowc
};

// The encoding of text in the LC_CTYPE locale named kodesett; an
// ASCII-only locale counts as UTF-8, as it does for output.
tekstkoding koding_for_lokale(const char* kodesett);

// Outside text made fit to show in a message: at most maks_tegn characters,
// then "..." if there were more. Characters Windows-1252 has are kept;
// control characters, characters it lacks and invalid bytes become '?'.
std::string som_vist(const char* tekst, std::size_t n, tekstkoding koding,
                     std::size_t maks_tegn);

// UTF-16 typed at a Windows console, as bytes for the placement reader:
// ASCII as it is, other characters Windows-1252 has as that byte, anything
// else as 0x81, which no number holds and which is shown as '?'. CR LF
// becomes LF. Returns the bytes written to ut, at most n.
std::size_t fra_konsoll(const char16_t* tekst, std::size_t n, char* ut);

#endif
