// UTF-8 encoded for a device: a single-byte set, the locale's own, or
// UTF-16.
#include "utkoding.h"

#include <climits>
#include <cwchar>

#include "ascii.h"
#include "cp1252.h"
#include "utf8.h"

namespace {

// One character in a single-byte or the locale's encoding, '?' if it
// lacks it.
void kod_tegn(koding til, char32_t u, rom& ut) {
  if (til == koding::cp1252 || til == koding::latin1) {
    const int b = til == koding::cp1252 ? cp1252_for(u)
                  : u <= 0xFF           ? static_cast<int>(u)
                                        : -1;
    legg_til(ut, b < 0 ? '?' : static_cast<char>(b));
    return;
  }
  char b[MB_LEN_MAX];
  std::mbstate_t tilstand{};
  const std::size_t n = std::wcrtomb(b, static_cast<wchar_t>(u), &tilstand);
  if (n > 4) {  // (size_t)-1 when it cannot be encoded
    legg_til(ut, '?');
  } else {
    legg_til(ut, b, n);
  }
}

// One character as UTF-16LE units; LF as CR LF, for a file written in
// binary mode.
void kod_utf16le(char32_t u, rom& ut) {
  char16_t e[3];
  std::size_t n = 0;
  if (u == '\n') e[n++] = u'\r';
  n += utf16_for(u, e + n);
  for (std::size_t i = 0; i < n; ++i) {
    const char b[2] = {static_cast<char>(e[i] & 0xFF),
                       static_cast<char>(e[i] >> 8)};
    legg_til(ut, b, 2);
  }
}

}  // namespace

std::size_t kod(koding til, const char* tekst, std::size_t n, rom ut) {
  krev_rom(ledig(ut) >= 4 * n);  // the room rom_for_kodet asks
  char* const start = ut.neste();
  if (til == koding::utf8) {
    legg_til(ut, tekst, n);
    return n;
  }
  const char* const slutt = tekst + n;
  if (til == koding::utf16le) {
    while (tekst < slutt) kod_utf16le(les_utf8(tekst), ut);
    return static_cast<std::size_t>(ut.neste() - start);
  }
  for (;;) {
    tekst += kopier_ascii(tekst, slutt, ut);
    if (tekst == slutt) return static_cast<std::size_t>(ut.neste() - start);
    kod_tegn(til, les_utf8(tekst), ut);
  }
}

void kod_utf16(const char* tekst, std::size_t n, std::u16string& ut) {
  const char* const slutt = tekst + n;
  while (tekst < slutt) {
    char16_t e[2];
    ut.append(e, utf16_for(les_utf8(tekst), e));
  }
}
