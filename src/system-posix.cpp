// The operating-system calls on POSIX systems.
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system.h"

namespace {

// A parent may leave a shared descriptor non-blocking: wait until it is
// ready instead of taking EAGAIN as a failure.
bool vent_paa(int fd, short hendelse, systemfeil& feil) {
  pollfd p{fd, hendelse, 0};
  while (poll(&p, 1, -1) < 0) {
    if (errno != EINTR) {
      feil.kode = errno;
      return false;
    }
  }
  return true;
}

bool maa_vente(int fd, short hendelse, systemfeil& feil) {
  if (errno == EINTR) return true;
  if (errno == EAGAIN || errno == EWOULDBLOCK) {
    return vent_paa(fd, hendelse, feil);
  }
  feil.kode = errno;
  return false;
}

}  // namespace

const bool paa_windows = false;

// No POSIX terminal converts text: bytes go out in the locale's encoding.
enhet enhet_for(int fd) {
  return isatty(fd) == 1 ? enhet::terminal : enhet::fil_eller_ror;
}

const char* lokalets_tegnsett() { return nl_langinfo(CODESET); }

long les(int fd, char* buf, std::size_t n, systemfeil& feil) {
  for (;;) {
    const ssize_t antall = read(fd, buf, n);
    if (antall >= 0) return static_cast<long>(antall);
    if (!maa_vente(fd, POLLIN, feil)) return -1;
  }
}

bool skriv(int fd, const char* data, std::size_t n, systemfeil& feil) {
  while (n > 0) {
    const ssize_t skrevet = write(fd, data, n);
    if (skrevet < 0) {
      if (!maa_vente(fd, POLLOUT, feil)) return false;
      continue;
    }
    data += skrevet;
    n -= static_cast<std::size_t>(skrevet);
  }
  return true;
}

// There is no Windows console here; enhet_for never reports one.
long les_konsoll(int /*fd*/, char16_t* /*buf*/, std::size_t /*n*/,
                 systemfeil& feil) {
  feil.kode = ENOTTY;
  return -1;
}

bool skriv_konsoll(int /*fd*/, const char16_t* /*data*/, std::size_t /*n*/,
                   systemfeil& feil) {
  feil.kode = ENOTTY;
  return false;
}

bool er_tom_fil(int fd) {
  struct stat s {};
  return fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && s.st_size == 0;
}

bool filstorrelse(int fd, std::uint64_t& n) {
  struct stat s {};
  if (fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) return false;
  n = static_cast<std::uint64_t>(s.st_size);
  return true;
}

long les_ved(int fd, std::uint64_t ved, char* buf, std::size_t n,
             systemfeil& feil) {
  ssize_t antall;
  do {
    antall = pread(fd, buf, n, static_cast<off_t>(ved));
  } while (antall < 0 && errno == EINTR);
  if (antall < 0) feil = {errno, false};
  return static_cast<long>(antall);
}

void binaert(int /*fd*/) {}

int apne(const char* sti, systemfeil& feil) {
  int fd = -1;
  do {
    fd = open(sti, O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) feil.kode = errno;
  return fd;
}

// Not retried on EINTR: on Linux the descriptor is gone either way.
bool lukk(int fd, systemfeil& feil) {
  if (close(fd) == 0) return true;
  feil.kode = errno;
  return false;
}

systemtekst aarsak(const systemfeil& feil) {
  // The words come from LC_MESSAGES and their letters from LC_CTYPE; the
  // program itself selects only LC_CTYPE, so ask for both here.
  const locale_t lokale =
      newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (lokale == static_cast<locale_t>(0)) return {std::strerror(feil.kode), {}};
  systemtekst tekst{strerror_l(feil.kode, lokale), {}};
  freelocale(lokale);
  return tekst;
}
