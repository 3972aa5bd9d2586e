// Test input as Notepad and Excel save "Unicode text".
#ifndef SNITTPLASSERING_TESTS_UTF16_H
#define SNITTPLASSERING_TESTS_UTF16_H

#include <cstddef>
#include <string>

// UTF-8 text (of the first plane) as UTF-16 with its byte-order mark.
inline std::string utf16(const std::string& utf8, bool le) {
  std::string ut = le ? "\xFF\xFE" : "\xFE\xFF";
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;
    unsigned u = n == 1 ? b : b & (n == 2 ? 0x1F : 0x0F);
    for (int k = 1; k < n; ++k) u = u << 6 | (utf8[i + k] & 0x3F);
    i += static_cast<std::size_t>(n);
    const char hoy = static_cast<char>(u >> 8);
    const char lav = static_cast<char>(u & 0xFF);
    ut += le ? std::string{lav, hoy} : std::string{hoy, lav};
  }
  return ut;
}

#endif
