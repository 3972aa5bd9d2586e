// The operating-system calls on Windows.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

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

// Why a C runtime call failed: Windows' own code, which the runtime keeps
// in _doserrno, says more than the errno it maps it to ("Invalid argument"
// for a closed pipe). Without a system call behind the failure there is
// none, and errno is all there is.
systemfeil fra_runtime() {
  const unsigned long kode = _doserrno;
  if (kode != 0) return {static_cast<int>(kode), true};
  return {errno, false};
}

}  // namespace

const bool paa_windows = true;

enhet enhet_for(int fd) {
  DWORD modus = 0;
  const HANDLE h = handtak(fd);
  return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &modus) != 0
             ? enhet::konsoll
             : enhet::fil_eller_ror;
}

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
  _doserrno = 0;
  const int antall = _read(fd, buf, static_cast<unsigned>(n));
  if (antall < 0) feil = fra_runtime();
  return antall;
}

bool er_tom_fil(int fd) {
  struct _stat64 s {};
  return _fstat64(fd, &s) == 0 && (s.st_mode & _S_IFREG) != 0 && s.st_size == 0;
}

bool filstorrelse(int fd, std::uint64_t& n) {
  const HANDLE h = handtak(fd);
  LARGE_INTEGER s{};
  if (h == INVALID_HANDLE_VALUE || GetFileType(h) != FILE_TYPE_DISK ||
      GetFileSizeEx(h, &s) == 0) {
    return false;
  }
  n = static_cast<std::uint64_t>(s.QuadPart);
  return true;
}

// ReadFile at an offset moves the file's position; it is put back, so
// that the descriptor reads on where it was.
long les_ved(int fd, std::uint64_t ved, char* buf, std::size_t n,
             systemfeil& feil) {
  const HANDLE h = handtak(fd);
  LARGE_INTEGER her{};
  LARGE_INTEGER null{};
  if (SetFilePointerEx(h, null, &her, FILE_CURRENT) == 0) {
    feil = {static_cast<int>(GetLastError()), true};
    return -1;
  }
  OVERLAPPED o{};
  o.Offset = static_cast<DWORD>(ved);
  o.OffsetHigh = static_cast<DWORD>(ved >> 32);
  DWORD antall = 0;
  const DWORD m = static_cast<DWORD>(std::min<std::size_t>(n, 1u << 30));
  const bool ok = ReadFile(h, buf, m, &antall, &o) != 0;
  const DWORD kode = GetLastError();
  (void)SetFilePointerEx(h, her, nullptr, FILE_BEGIN);
  if (!ok && kode != ERROR_HANDLE_EOF) {
    feil = {static_cast<int>(kode), true};
    return -1;
  }
  return static_cast<long>(antall);
}

void binaert(int fd) { (void)_setmode(fd, _O_BINARY); }

// Text mode: LF goes out as CR LF.
bool skriv(int fd, const char* data, std::size_t n, systemfeil& feil) {
  while (n > 0) {
    const unsigned bit = n < (1U << 30) ? static_cast<unsigned>(n) : 1U << 30;
    _doserrno = 0;
    const int skrevet = _write(fd, data, bit);
    if (skrevet < 0) {
      feil = fra_runtime();
      return false;
    }
    if (skrevet == 0) {
      feil = {EIO, false};
      return false;
    }
    data += skrevet;
    n -= static_cast<std::size_t>(skrevet);
  }
  return true;
}

// The console's line mode: its own editing keys work, and a whole line
// arrives at Enter.
long les_konsoll(int fd, char16_t* buf, std::size_t n, systemfeil& feil) {
  const DWORD plass = static_cast<DWORD>(std::min<std::size_t>(n, 1U << 20));
  for (;;) {
    DWORD lest = 0;
    SetLastError(0);
    if (ReadConsoleW(handtak(fd), buf, plass, &lest, nullptr) == 0) {
      feil = fra_windows(ERROR_READ_FAULT);
      return -1;
    }
    // Nothing read: Ctrl+C broke off the line, and its handler ends us.
    if (lest > 0) return static_cast<long>(lest);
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
// The name goes back to UTF-16, where the ANSI calls would lose letters.
int apne(const char* sti, systemfeil& feil) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, sti, -1, nullptr, 0);
  std::wstring navn(static_cast<std::size_t>(std::max(n, 1)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, sti, -1, &navn[0], n);
  const int fd = _wopen(navn.c_str(), _O_RDONLY | _O_BINARY);
  if (fd < 0) feil = {errno, false};
  // The C runtime calls a directory EACCES; say what it is, as POSIX does.
  if (fd < 0 && errno == EACCES) {
    const DWORD slag = GetFileAttributesW(navn.c_str());
    if (slag != INVALID_FILE_ATTRIBUTES && (slag & FILE_ATTRIBUTE_DIRECTORY)) {
      feil = {EISDIR, false};
    }
  }
  return fd;
}

std::string utf8_fra(const wchar_t* tekst) {
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, tekst, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string ut(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, tekst, -1, &ut[0], n, nullptr, nullptr);
  ut.pop_back();  // the NUL the count took in
  return ut;
}

bool lukk(int fd, systemfeil& feil) {
  if (_close(fd) == 0) return true;
  feil = {errno, false};
  return false;
}

// The C runtime's words, or Windows' own in UTF-16 without the line end
// that FormatMessageW puts after them.
systemtekst aarsak(const systemfeil& feil) {
  if (!feil.windowskode) return {std::strerror(feil.kode), {}};
  // No code is no cause: code 0's text is "The operation completed
  // successfully". A device's general failure says at least that much.
  const DWORD kode =
      feil.kode != 0 ? static_cast<DWORD>(feil.kode) : ERROR_GEN_FAILURE;
  wchar_t* tekst = nullptr;
  DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
          FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, kode, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
      reinterpret_cast<wchar_t*>(&tekst), 0, nullptr);
  if (n == 0) return {"Windows-feil " + std::to_string(feil.kode), {}};
  while (n > 0 && (tekst[n - 1] == L'\r' || tekst[n - 1] == L'\n')) --n;
  // wchar_t is UTF-16 on Windows.
  systemtekst ord{{}, std::u16string(tekst, tekst + n)};
  LocalFree(tekst);
  return ord;
}
