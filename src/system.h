// The operating-system calls the standard streams rest on, and what a
// descriptor is connected to.
#ifndef SNITTPLASSERING_SYSTEM_H
#define SNITTPLASSERING_SYSTEM_H

#include <cstddef>
#include <string>

struct enhet {
  bool terminal;         // a terminal or a console, not a pipe or a file
  bool konsoll;          // a Windows console: text goes in and out as UTF-16
  const char* kodesett;  // the character set bytes are written in
};

enhet beskriv(int fd);

// Why a call failed, as the system numbers it.
struct systemfeil {
  int kode = 0;
  bool konsollkall = false;  // Windows: GetLastError's code, not errno's
};

// Bytes read, 0 at end of input, -1 on an error. A descriptor left
// non-blocking is waited on, not taken as failed.
long les(int fd, char* buf, std::size_t n, systemfeil& feil);

// Writes all n bytes; false if any is lost.
bool skriv(int fd, const char* data, std::size_t n, systemfeil& feil);

// The same for a Windows console, in UTF-16 units.
long les_konsoll(int fd, char16_t* buf, std::size_t n, systemfeil& feil);
bool skriv_konsoll(int fd, const char16_t* data, std::size_t n,
                   systemfeil& feil);

// The reason as the system words it, in Windows-1252.
std::string aarsak(const systemfeil& feil);

#endif
