#include <langinfo.h>
#include <unistd.h>

#include <cerrno>

#include "system.h"

bool er_terminal(int fd) { return isatty(fd) == 1; }

long les(int fd, char* buf, std::size_t n) {
  for (;;) {
    const ssize_t lest = read(fd, buf, n);
    if (lest >= 0 || errno != EINTR) return static_cast<long>(lest);
  }
}

bool skriv(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    const ssize_t skrevet = write(fd, data, n);
    if (skrevet < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += skrevet;
    n -= static_cast<std::size_t>(skrevet);
  }
  return true;
}

// No POSIX terminal converts text, so the locale's own encoding is written.
tegntabell tegntabell_for(int /*fd*/) {
  return tabell_for_lokale(nl_langinfo(CODESET));
}
