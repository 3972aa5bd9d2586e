/*
 * Decodes UTF-8 a code point at a time, turns each into one byte by a range test and then a table
 * search, and adds carriage returns in a second pass.
 */
#include "windows_tekst.h"

#include <cstddef>

namespace {

// Windows-1252's characters from U+0080 up that are not Latin-1's.
const struct {
  char32_t u;
  char b;
} utenfor_latin1[] = {
    {0x20AC, '\x80'}, {0x201A, '\x82'}, {0x0192, '\x83'}, {0x201E, '\x84'},
    {0x2026, '\x85'}, {0x2020, '\x86'}, {0x2021, '\x87'}, {0x02C6, '\x88'},
    {0x2030, '\x89'}, {0x0160, '\x8A'}, {0x2039, '\x8B'}, {0x0152, '\x8C'},
    {0x017D, '\x8E'}, {0x2018, '\x91'}, {0x2019, '\x92'}, {0x201C, '\x93'},
    {0x201D, '\x94'}, {0x2022, '\x95'}, {0x2013, '\x96'}, {0x2014, '\x97'},
    {0x02DC, '\x98'}, {0x2122, '\x99'}, {0x0161, '\x9A'}, {0x203A, '\x9B'},
    {0x0153, '\x9C'}, {0x017E, '\x9E'}, {0x0178, '\x9F'},
};

char i_1252(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (const auto& t : utenfor_latin1) {
    if (t.u == u) return t.b;
  }
  // U+0080 to U+009F end here too, being in neither the range above nor the table.
  return '?';
}

}  // namespace

std::string windows_1252(const std::string& utf8) {
  std::string ut;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for n of 2, 3 or 4. E2 82 AC
    // gives 2, then 0x82, then 0x20AC, which becomes 0x80.
    char32_t u = n == 1 ? b : b & (0x3F >> (n - 1));
    // The size test keeps a sequence cut off at the end from reading past it.
    for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k) {
      u = u << 6 | (utf8[i + k] & 0x3F);
    }
    i += n;
    ut += i_1252(u);
  }
  return ut;
}

std::string crlf(const std::string& tekst) {
  std::string ut;
  for (const char c : tekst) {
    // A CR already present stays, so CR LF would become CR CR LF.
    if (c == '\n') ut += '\r';
    ut += c;
  }
  return ut;
}

std::string windows_tekst(const std::string& utf8) {
  return crlf(windows_1252(utf8));
}
