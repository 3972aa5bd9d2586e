// Preloaded into the program: reads give SNITT_LES_FEIL_ETTER bytes in
// all, then fail with EIO, as a failing disk or a lost network file does
// in the middle of a line.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

extern "C" ssize_t read(int fd, void* buf, size_t n) {
  using les = ssize_t (*)(int, void*, size_t);
  static const les ekte = reinterpret_cast<les>(dlsym(RTLD_NEXT, "read"));
  static const char* grense = std::getenv("SNITT_LES_FEIL_ETTER");
  static size_t igjen =
      grense != nullptr ? std::strtoul(grense, nullptr, 10) : 0;
  if (grense == nullptr) return ekte(fd, buf, n);
  if (igjen == 0) {
    errno = EIO;
    return -1;
  }
  const ssize_t lest = ekte(fd, buf, std::min(n, igjen));
  if (lest > 0) igjen -= static_cast<size_t>(lest);
  return lest;
}
