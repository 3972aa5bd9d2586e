#include <io.h>
#include <windows.h>

#include "system.h"

namespace {

// The console, not a file, a pipe or the NUL device.
bool er_konsoll(int fd, HANDLE& h) {
  h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD modus = 0;
  return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &modus) != 0;
}

// The console gets UTF-16 by way of the wide write, so å and ø show
// whatever its code page.
bool skriv_konsoll(HANDLE h, const char* data, std::size_t n) {
  wchar_t bred[4096];
  while (n > 0) {
    const int bit = static_cast<int>(n < 4096 ? n : 4096);
    const int bredde = MultiByteToWideChar(1252, 0, data, bit, bred, 4096);
    for (int skrevet = 0; skrevet < bredde;) {
      DWORD denne = 0;
      if (WriteConsoleW(h, bred + skrevet, static_cast<DWORD>(bredde - skrevet),
                        &denne, nullptr) == 0 ||
          denne == 0) {
        return false;
      }
      skrevet += static_cast<int>(denne);
    }
    data += bit;
    n -= static_cast<std::size_t>(bit);
  }
  return true;
}

}  // namespace

bool er_terminal(int fd) {
  HANDLE h;
  return er_konsoll(fd, h);
}

// Text mode: CR LF becomes LF, and Ctrl+Z ends the input.
long les(int fd, char* buf, std::size_t n) {
  return _read(fd, buf, static_cast<unsigned>(n));
}

// Elsewhere the stored bytes go out in text mode, LF as CR LF.
bool skriv(int fd, const char* data, std::size_t n) {
  HANDLE h;
  if (er_konsoll(fd, h)) return skriv_konsoll(h, data, n);
  while (n > 0) {
    const unsigned bit = n < (1U << 30) ? static_cast<unsigned>(n) : 1U << 30;
    const int skrevet = _write(fd, data, bit);
    if (skrevet <= 0) return false;
    data += skrevet;
    n -= static_cast<std::size_t>(skrevet);
  }
  return true;
}

tegntabell tegntabell_for(int /*fd*/) { return tabell_uendret(); }
