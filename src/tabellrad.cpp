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

// A character Windows-1252 lacks is written '?': the output tables would
// make the byte that stands for it U+FFFD.
char* skriv_navn(std::string_view navn, char* p) {
  const bool sitert = ma_siteres(navn);
  const bool ukjent = navn.find(ukjent_tegn) != std::string_view::npos;
  if (!sitert && !ukjent) return skriv_tekst(navn, p);  // the common case

  if (sitert) *p++ = '"';
  for (const char c : navn) {
    if (c == '"') *p++ = '"';
    *p++ = c == ukjent_tegn ? '?' : c;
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
