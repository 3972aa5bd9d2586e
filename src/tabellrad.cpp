// A row of snittliste's table written out: the name, quoted where it
// must be, the placements, the average and the rating.
#include "tabellrad.h"

#include <charconv>
#include <cstring>

#include "cp1252.h"
#include "snitt.h"

namespace {

constexpr std::size_t maks_siffer = 11;  // -2147483648

char* skriv_tall(int tall, char* p) {
  return std::to_chars(p, p + maks_siffer, tall).ptr;
}

char* skriv_tekst(std::string_view tekst, char* p) {
  std::memcpy(p, tekst.data(), tekst.size());
  return p + tekst.size();
}

// A control character (a NUL too) is never written raw, a tab being
// a blank; nor is a character Windows-1252 lacks, which the output
// tables would make U+FFFD: each is '?'.
char som_skrevet(char c) {
  if (c == '\t') return ' ';
  const unsigned char b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F || c == ukjent_tegn ? '?' : c;
}

char* skriv_navn(std::string_view navn, char* p) {
  bool sitert = false;
  bool endret = false;
  for (const char c : navn) {
    sitert = sitert || c == ';' || c == '"';
    endret = endret || som_skrevet(c) != c;
  }
  if (!sitert && !endret) return skriv_tekst(navn, p);  // the common case

  if (sitert) *p++ = '"';
  for (const char c : navn) {
    if (c == '"') *p++ = '"';
    *p++ = som_skrevet(c);
  }
  if (sitert) *p++ = '"';
  return p;
}

}  // namespace

// Written in place, in room for the longest row the name allows: a few
// library calls a row rather than one for each field.
void skriv_rad(const listerad& rad, int snitt, std::string& ut) {
  const std::size_t start = ut.size();
  const std::string_view tekst = vurdering(snitt);
  // The name quoted with each '"' doubled; ';' and a number five times;
  // ';', the rating and the line end.
  ut.resize(start + 2 * rad.navn.size() + 2 + 5 * (1 + maks_siffer) + 1 +
            tekst.size() + 1);
  char* p = skriv_navn(rad.navn, &ut[start]);
  for (const int tall : rad.plass) {
    *p++ = ';';
    p = skriv_tall(tall, p);
  }
  *p++ = ';';
  p = skriv_tall(snitt, p);
  *p++ = ';';
  p = skriv_tekst(tekst, p);
  *p++ = '\n';
  ut.resize(static_cast<std::size_t>(p - ut.data()));
}
