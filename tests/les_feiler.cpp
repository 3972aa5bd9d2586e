// Preloaded into the program: read gives LES_FEILER_ETTER bytes in all,
// then fails with EIO, as a disk that loses a sector in the middle of a
// file.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern "C" ssize_t read(int fd, void* buf, size_t n) {
  static long igjen = std::atol(std::getenv("LES_FEILER_ETTER"));
  if (igjen <= 0) {
    errno = EIO;
    return -1;
  }
  using les = ssize_t (*)(int, void*, size_t);
  static const les ekte = reinterpret_cast<les>(dlsym(RTLD_NEXT, "read"));
  const ssize_t lest =
      ekte(fd, buf, n < static_cast<size_t>(igjen) ? n : igjen);
  if (lest > 0) igjen -= lest;
  return lest;
}
