// Preloaded into the program: closing standard output fails with EIO, as
// on a file system that reports a lost write only when it is closed.
#include <dlfcn.h>

#include <cerrno>

extern "C" int close(int fd) {
  if (fd == 1) {
    errno = EIO;
    return -1;
  }
  using lukk = int (*)(int);
  static const lukk ekte = reinterpret_cast<lukk>(dlsym(RTLD_NEXT, "close"));
  return ekte(fd);
}
