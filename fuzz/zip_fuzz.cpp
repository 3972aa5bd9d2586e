// Arbitrary bytes as a file that may be a zip archive: opened, and every
// entry read to its end or its fault, in pieces of several sizes. No
// entry yields more than its bounds allow, one read to its end yields
// exactly its declared size, and a fault stands once given.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "zip.h"

namespace {

void krev(bool sant) {
  if (!sant) std::abort();
}

void les_alle(const zipfil& z) {
  const std::size_t biter[] = {1, 4096, 100000};
  const std::unique_ptr<char[]> buf(new char[100000]);
  std::size_t k = 0;
  for (const zipoppforing& o : z.oppforinger()) {
    const std::size_t n = biter[k++ % std::size(biter)];
    zipleser l(z, o);
    std::uint64_t ut = 0;
    long m;
    while ((m = l.les(buf.get(), n)) > 0) {
      krev(static_cast<std::size_t>(m) <= n);
      ut += static_cast<std::uint64_t>(m);
    }
    krev(ut <= o.utpakket);
    krev(ut <= std::max<std::uint64_t>(1u << 20,
                                       o.komprimert * zipfil::maks_forhold));
    if (m == 0) {
      krev(l.feil() == zipfeil::ingen && ut == o.utpakket);
    } else {
      krev(l.feil() != zipfeil::ingen);
      krev(l.les(buf.get(), n) == -1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // A file in memory: a regular file, read by offset as a workbook is.
  const int fd = memfd_create("zip_fuzz", MFD_CLOEXEC);
  krev(fd >= 0);
  for (std::size_t skrevet = 0; skrevet < size;) {
    const ssize_t n = write(fd, data + skrevet, size - skrevet);
    krev(n > 0);
    skrevet += static_cast<std::size_t>(n);
  }
  zipfil z;
  if (z.apne(fd) == zipfeil::ingen) les_alle(z);
  close(fd);
  return 0;
}
