#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "system.h"

namespace {

HANDLE handtak(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// The code of the console call that just failed. A call that reports
// nothing done without an error code gets the device's own, so that no
// failure line ends in "The operation completed successfully".
systemfeil fra_windows(DWORD ellers) {
  const DWORD kode = GetLastError();
  return {static_cast<int>(kode != 0 ? kode : ellers), true};
}

}  // namespace

enhet beskriv(int fd) {
  DWORD modus = 0;
  const HANDLE h = handtak(fd);
  return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &modus) != 0
             ? enhet::konsoll
             : enhet::fil_eller_ror;
}

// Files and pipes carry the stored Windows-1252 bytes.
const char* lokalets_tegnsett() { return "CP1252"; }

long les(int fd, char* buf, std::size_t n, systemfeil& feil) {
  // Binary mode, from the first read on: text mode would stop at a 0x1A
  // byte inside a UTF-16 character and rewrite CR LF pairs.
  // Files that apne opened are binary already.
  if (fd == 0) {
    static const bool binaer = [] {
      return handtak(0) != INVALID_HANDLE_VALUE && _setmode(0, _O_BINARY) != -1;
    }();
    (void)binaer;
  }
  const int antall = _read(fd, buf, static_cast<unsigned>(n));
  if (antall < 0) feil = {errno, false};
  return antall;
}

// Text mode: LF goes out as CR LF.
bool skriv(int fd, const char* data, std::size_t n, systemfeil& feil) {
  while (n > 0) {
    const unsigned bit = n < (1U << 30) ? static_cast<unsigned>(n) : 1U << 30;
    const int skrevet = _write(fd, data, bit);
    if (skrevet <= 0) {
      feil = {skrevet < 0 ? errno : EIO, false};
      return false;
    }
    data += skrevet;
    n -= static_cast<std::size_t>(skrevet);
  }
  return true;
}

// The console's line mode: its own editing keys work, and a whole line
// arrives at Enter.
long les_konsoll(int fd, char* buf, std::size_t n, systemfeil& feil) {
  char16_t enheter[4096];
  const DWORD plass =
      static_cast<DWORD>(std::min(n / 2, sizeof enheter / sizeof *enheter));
  for (;;) {
    DWORD lest = 0;
    SetLastError(0);
    if (ReadConsoleW(handtak(fd), enheter, plass, &lest, nullptr) == 0) {
      feil = fra_windows(ERROR_READ_FAULT);
      return -1;
    }
    // Nothing read: Ctrl+C broke off the line, and its handler ends us.
    if (lest > 0) {
      std::memcpy(buf, enheter, 2 * lest);  // Windows is little-endian
      return static_cast<long>(2 * lest);
    }
  }
}

bool skriv_konsoll(int fd, const char16_t* data, std::size_t n,
                   systemfeil& feil) {
  const HANDLE h = handtak(fd);
  while (n > 0) {
    const DWORD bit = n < 4096 ? static_cast<DWORD>(n) : 4096;
    DWORD skrevet = 0;
    SetLastError(0);
    if (WriteConsoleW(h, data, bit, &skrevet, nullptr) == 0 || skrevet == 0) {
      feil = fra_windows(ERROR_WRITE_FAULT);
      return false;
    }
    data += skrevet;
    n -= skrevet;
  }
  return true;
}

// Binary, as les reads standard input: no CR LF rewritten, no stop at 0x1A.
int apne(const char* sti, systemfeil& feil) {
  const int fd = _open(sti, _O_RDONLY | _O_BINARY);
  if (fd < 0) feil = {errno, false};
  return fd;
}

bool lukk(int fd, systemfeil& feil) {
  if (_close(fd) == 0) return true;
  feil = {errno, false};
  return false;
}

// The C runtime's words, or Windows' own in UTF-16 without the line end
// that FormatMessageW puts after them.
systemtekst aarsak(const systemfeil& feil) {
  if (!feil.windowskode) return {std::strerror(feil.kode)};
  wchar_t* tekst = nullptr;
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER |
                               FORMAT_MESSAGE_FROM_SYSTEM |
                               FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, static_cast<DWORD>(feil.kode),
                           MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                           reinterpret_cast<wchar_t*>(&tekst), 0, nullptr);
  if (n == 0) return {"Windows-feil " + std::to_string(feil.kode)};
  while (n > 0 && (tekst[n - 1] == L'\r' || tekst[n - 1] == L'\n')) --n;
  systemtekst ord{std::string(reinterpret_cast<const char*>(tekst), 2 * n),
                  true};
  LocalFree(tekst);
  return ord;
}
