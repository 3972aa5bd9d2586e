// The few operating-system calls the standard streams rest on.
#ifndef SNITTPLASSERING_SYSTEM_H
#define SNITTPLASSERING_SYSTEM_H

#include <cstddef>

#include "tegnsett.h"

bool er_terminal(int fd);

// Bytes read, 0 at end of input, -1 on an error.
long les(int fd, char* buf, std::size_t n);

// Writes all n bytes of Windows-1252-derived output; false if any is lost.
bool skriv(int fd, const char* data, std::size_t n);

// How the program's text must be encoded for what fd is connected to.
tegntabell tegntabell_for(int fd);

#endif
