// Preloaded into the program: counts the reads of standard input that find
// nothing there yet (EAGAIN) and the writes to standard output and to
// standard error, and writes the three counts to the file SNITT_TELLING
// names when the program exits.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

long tomme_lesninger = 0;
long skrivinger = 0;
long feilskrivinger = 0;

template <class F>
F ekte(const char* navn) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, navn));
}

struct rapport {
  ~rapport() {
    const char* fil = std::getenv("SNITT_TELLING");
    if (fil == nullptr) return;
    if (std::FILE* f = std::fopen(fil, "w")) {
      std::fprintf(f, "%ld %ld %ld\n", tomme_lesninger, skrivinger,
                   feilskrivinger);
      std::fclose(f);
    }
  }
} ved_slutt;

}  // namespace

extern "C" ssize_t read(int fd, void* buf, size_t n) {
  static const auto les = ekte<ssize_t (*)(int, void*, size_t)>("read");
  const ssize_t r = les(fd, buf, n);
  if (fd == 0 && r < 0 && errno == EAGAIN) ++tomme_lesninger;
  return r;
}

// What a fortified build calls where it knows the buffer's size.
extern "C" ssize_t __read_chk(int fd, void* buf, size_t n, size_t /*plass*/) {
  return read(fd, buf, n);
}

extern "C" ssize_t write(int fd, const void* buf, size_t n) {
  static const auto skriv =
      ekte<ssize_t (*)(int, const void*, size_t)>("write");
  if (fd == 1) ++skrivinger;
  if (fd == 2) ++feilskrivinger;
  return skriv(fd, buf, n);
}
