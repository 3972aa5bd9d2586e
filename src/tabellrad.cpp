#include "tabellrad.h"

#include <charconv>

#include "deltager.h"
#include "tegnsett.h"

namespace {

void skriv_tall(int tall, std::string& ut) {
  char siffer[12];
  const auto r = std::to_chars(siffer, siffer + sizeof siffer, tall);
  ut.append(siffer, r.ptr);
}

// A character Windows-1252 lacks is written '?': the output tables would
// make the byte that stands for it U+FFFD.
void skriv_navn(std::string_view navn, std::string& ut) {
  const bool sitert = navn.find_first_of(";\"") != std::string_view::npos;
  if (sitert) ut += '"';
  for (const char c : navn) {
    if (c == '"') ut += '"';
    ut += c == ukjent_tegn ? '?' : c;
  }
  if (sitert) ut += '"';
}

}  // namespace

void skriv_rad(const listerad& rad, int snitt, std::string& ut) {
  skriv_navn(rad.navn, ut);
  for (const int tall : rad.plass) {
    ut += ';';
    skriv_tall(tall, ut);
  }
  ut += ';';
  skriv_tall(snitt, ut);
  ut += ';';
  // Without the blanks that set it off in the dialogue.
  const std::string_view tekst = vurdering(snitt);
  ut.append(tekst.substr(1, tekst.size() - 2));
  ut += '\n';
}
