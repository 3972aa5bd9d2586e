// The operating-system calls the standard streams rest on. Text passes
// through here as the bytes or UTF-16 units the system deals in.
#ifndef SNITTPLASSERING_SYSTEM_H
#define SNITTPLASSERING_SYSTEM_H

#include <cstddef>
#include <cstdint>
#include <string>

// What a descriptor is connected to.
enum class enhet {
  fil_eller_ror,  // a file or a pipe
  terminal,       // a terminal that takes bytes
  konsoll,        // a Windows console: text goes in and out as UTF-16
};

enhet enhet_for(int fd);

// Whether the program runs on Windows, for the few rules that differ
// there in a word, not in a call of their own.
extern const bool paa_windows;

// The character set of the LC_CTYPE locale in force, as the system names
// it (POSIX only: Windows' programs have their rules in
// tegnvalg-win32.cpp).
const char* lokalets_tegnsett();

// Why a call failed, as the system numbers it.
struct systemfeil {
  int kode = 0;
  bool windowskode = false;  // GetLastError's code, not errno's
};

// Bytes read, 0 at end of input, -1 on an error. A descriptor left
// non-blocking is waited on, not taken as failed. The bytes are the
// device's own: no line ends are rewritten.
long les(int fd, char* buf, std::size_t n, systemfeil& feil);

// Writes all n bytes; false if any is lost.
bool skriv(int fd, const char* data, std::size_t n, systemfeil& feil);

// A Windows console: the UTF-16 units typed (at most n), -1 on an error;
// and UTF-16 units to show.
long les_konsoll(int fd, char16_t* buf, std::size_t n, systemfeil& feil);
bool skriv_konsoll(int fd, const char16_t* data, std::size_t n,
                   systemfeil& feil);

// Opens the file at sti for reading, as bytes; the descriptor, or -1. On
// Windows sti is UTF-8, as utf8_fra makes it.
int apne(const char* sti, systemfeil& feil);

// An argument of the wide command line in UTF-8, which keeps every name a
// file can have where the ANSI code page would not (Windows only).
std::string utf8_fra(const wchar_t* tekst);

// Whether fd is a regular file, which can be read by offset: its size to
// n if so.
bool filstorrelse(int fd, std::uint64_t& n);

// Up to n bytes of a regular file from the offset ved, its position left
// as it was: 0 at its end, -1 on an error.
long les_ved(int fd, std::uint64_t ved, char* buf, std::size_t n,
             systemfeil& feil);

// Whether fd is a regular file that holds nothing yet.
bool er_tom_fil(int fd);

// fd's bytes go out as they are: Windows' text mode, which makes LF
// CR LF, turned off. Nothing to do elsewhere.
void binaert(int fd);

// Closes fd; false if the system reports a loss on the way.
bool lukk(int fd, systemfeil& feil);

// The reason for a failure in the system's own words: bytes in the
// locale's character set, or UTF-16 where the system words it so.
struct systemtekst {
  std::string bytes;
  std::u16string utf16;
};

systemtekst aarsak(const systemfeil& feil);

#endif
