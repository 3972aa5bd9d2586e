// Windows-1252 encoded for a device: the output tables, and UTF-16 for a
// console.
#include "utkoding.h"

#include <cassert>
#include <climits>
#include <cstring>
#include <cwchar>

#include "ascii.h"
#include "cp1252.h"
#include "utf8.h"

namespace {

char32_t unicode_i(int i) {
  return unicode_for(static_cast<unsigned char>(0x80 + i));
}

void sett(tegntabell& t, int i, const char* bytes, std::size_t n) {
  std::memset(t.tegn[i], 0, sizeof t.tegn[i]);
  std::memcpy(t.tegn[i], bytes, n);
  t.lengde[i] = static_cast<unsigned char>(n);
}

// One character in a single-byte or the locale's encoding, '?' if it
// lacks it.
void kod_tegn(koding til, char32_t u, rom& ut) {
  if (til == koding::cp1252 || til == koding::latin1) {
    const char b = til == koding::cp1252 ? cp1252_for(u) : static_cast<char>(u);
    legg_til(ut,
             (til == koding::cp1252 ? b == ukjent_tegn : u > 0xFF) ? '?' : b);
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
  const auto enhet = [&ut](char32_t e) {
    const char b[2] = {static_cast<char>(e & 0xFF), static_cast<char>(e >> 8)};
    legg_til(ut, b, 2);
  };
  if (u == '\n') enhet('\r');
  if (u < 0x10000) {
    enhet(u);
  } else {
    enhet(0xD800 + ((u - 0x10000) >> 10));
    enhet(0xDC00 + ((u - 0x10000) & 0x3FF));
  }
}

}  // namespace

tegntabell tabell_cp1252() {
  tegntabell t{};
  t.uendret = true;
  for (int i = 0; i < 128; ++i) {
    const char b = static_cast<char>(0x80 + i);
    sett(t, i, &b, 1);
  }
  return t;
}

tegntabell tabell_utf8() {
  tegntabell t{};
  for (int i = 0; i < 128; ++i) {
    const char32_t u = unicode_i(i);
    char b[3];
    if (u < 0x800) {
      b[0] = static_cast<char>(0xC0 | (u >> 6));
      b[1] = static_cast<char>(0x80 | (u & 0x3F));
      sett(t, i, b, 2);
    } else {
      b[0] = static_cast<char>(0xE0 | (u >> 12));
      b[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      b[2] = static_cast<char>(0x80 | (u & 0x3F));
      sett(t, i, b, 3);
    }
  }
  return t;
}

tegntabell tabell_lokale() {
  tegntabell t{};
  bool uendret = true;
  for (int i = 0; i < 128; ++i) {
    char b[MB_LEN_MAX];
    std::mbstate_t tilstand{};
    const std::size_t n =
        std::wcrtomb(b, static_cast<wchar_t>(unicode_i(i)), &tilstand);
    if (n > sizeof t.tegn[i]) {  // (size_t)-1 when it cannot be encoded
      sett(t, i, "?", 1);
    } else {
      sett(t, i, b, n);
    }
    uendret = uendret && t.lengde[i] == 1 &&
              static_cast<unsigned char>(t.tegn[i][0]) == 0x80 + i;
  }
  t.uendret = uendret;
  return t;
}

std::size_t kod(const tegntabell& tabell, const char* tekst, std::size_t n,
                rom ut) {
  krev_rom(ledig(ut) >= 4 * n);  // the room rom_for_kodet asks
  char* const start = ut.neste();
  const char* const slutt = tekst + n;
  for (;;) {
    tekst += kopier_ascii(tekst, slutt, ut);
    if (tekst == slutt) return static_cast<std::size_t>(ut.neste() - start);
    const int i = static_cast<unsigned char>(*tekst++) - 0x80;
    // All four bytes, whatever the length: one store, the rest slack.
    legg_blokk(ut, tabell.tegn[i], 4, tabell.lengde[i]);
  }
}

void kod_utf16(const char* tekst, std::size_t n, std::u16string& ut) {
  for (std::size_t i = 0; i < n; ++i) {
    ut += static_cast<char16_t>(
        unicode_for(static_cast<unsigned char>(tekst[i])));
  }
}

std::size_t kod_fra_utf8(koding til, const char* tekst, std::size_t n, rom ut) {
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

void kod_utf16_fra_utf8(const char* tekst, std::size_t n, std::u16string& ut) {
  const char* const slutt = tekst + n;
  while (tekst < slutt) {
    const char32_t u = les_utf8(tekst);
    if (u < 0x10000) {
      ut += static_cast<char16_t>(u);
    } else {
      ut += static_cast<char16_t>(0xD800 + ((u - 0x10000) >> 10));
      ut += static_cast<char16_t>(0xDC00 + ((u - 0x10000) & 0x3FF));
    }
  }
}
