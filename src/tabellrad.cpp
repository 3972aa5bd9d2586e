// A row of snittliste's table written out: the name, quoted where it
// must be, the placements, the average and the rating.
#include "tabellrad.h"

#include <charconv>
#include <cstring>

#include "snitt.h"
#include "utf8.h"

namespace {

constexpr std::size_t maks_siffer = 11;  // -2147483648

char* skriv_tall(int tall, char* p) {
  return std::to_chars(p, p + maks_siffer, tall).ptr;
}

char* skriv_tekst(std::string_view tekst, char* p) {
  std::memcpy(p, tekst.data(), tekst.size());
  return p + tekst.size();
}

// The rating of snitt in UTF-8, as the table is written: made once, at
// the first row.
std::string_view vurdering_utf8(int snitt) {
  static const std::string utf8[] = {som_utf8(vurderinger[0]),
                                     som_utf8(vurderinger[1]),
                                     som_utf8(vurderinger[2])};
  return utf8[vurderingstrinn(snitt)];
}

// Bytes that may start a character written otherwise: a control
// character, a C1 control (C2 80..9F) or U+FFFD (EF BF BD), and the two
// that make a name quoted. A table, so that the common name costs one
// load a byte.
struct endres_tabell {
  bool kan[256];
};

constexpr endres_tabell lag_endres_tabell() {
  endres_tabell t{};
  for (int b = 0; b < 0x20; ++b) t.kan[b] = true;
  for (const int b : {0x7F, 0xC2, 0xEF, int{';'}, int{'"'}}) t.kan[b] = true;
  return t;
}

constexpr endres_tabell kan_endres = lag_endres_tabell();

// A control character (a NUL too) is never written raw, a tab being a
// blank; nor is invalid input's U+FFFD: each is '?'. Writes the character
// at navn[i] and returns its length.
std::size_t skriv_tegn(std::string_view navn, std::size_t i, char*& p) {
  const unsigned char b = static_cast<unsigned char>(navn[i]);
  const auto neste = [&navn, i](std::size_t k) {
    return i + k < navn.size() ? static_cast<unsigned char>(navn[i + k]) : 0;
  };
  if (b == '\t') {
    *p++ = ' ';
    return 1;
  }
  if (b < 0x20 || b == 0x7F) {
    *p++ = '?';
    return 1;
  }
  if (b == 0xC2 && neste(1) < 0xA0) {
    *p++ = '?';
    return 2;
  }
  if (b == 0xEF && neste(1) == 0xBF && neste(2) == 0xBD) {
    *p++ = '?';
    return 3;
  }
  if (b == '"') *p++ = '"';
  *p++ = navn[i];
  return 1;
}

bool er_blank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Whether a list reader would read the name otherwise, unquoted: it
// splits at ';' and '"' opens a quote, blanks around a field are dropped,
// and a '#' in front opens a comment or is noted.
bool ma_siteres(std::string_view navn) {
  if (navn.empty()) return false;
  if (er_blank(navn.front()) || er_blank(navn.back())) return true;
  return navn.find_first_of(";\"") != std::string_view::npos ||
         navn.front() == '#';
}

char* skriv_navn(std::string_view navn, char* p) {
  bool endres = false;
  for (const char c : navn) {
    endres = endres || kan_endres.kan[static_cast<unsigned char>(c)];
  }
  const bool sitert = ma_siteres(navn);
  if (!endres && !sitert) return skriv_tekst(navn, p);  // the common case

  if (sitert) *p++ = '"';
  for (std::size_t i = 0; i < navn.size();) i += skriv_tegn(navn, i, p);
  if (sitert) *p++ = '"';
  return p;
}

}  // namespace

// Written in place, in room for the longest row the name allows: a few
// library calls a row rather than one for each field.
void skriv_rad(const listerad& rad, int snitt, std::string& ut) {
  const std::size_t start = ut.size();
  const std::string_view tekst = vurdering_utf8(snitt);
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
