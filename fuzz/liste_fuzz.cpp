// Arbitrary bytes as a member list: through the line reader to the line's
// split and the table's row, with the properties they must keep. A row
// read back as a list line gives its name and placements again.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "cp1252.h"
#include "linjeleser.h"
#include "listelinje.h"
#include "tabellrad.h"

namespace {

void krev(bool sant) {
  if (!sant) std::abort();
}

bool er_blank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// A name that a row shows as it is: the table, read back as a list, gives
// the same. Blanks around it and a leading '#' are a list's own syntax.
bool vises_uendret(const std::string& navn) {
  if (navn.empty()) return true;
  if (er_blank(navn.front()) || er_blank(navn.back())) return false;
  return navn.front() != '#' && navn.find(ukjent_tegn) == std::string::npos;
}

// The row's first five fields: the name and the placements, as a list line.
std::string som_liste(const std::string& rad) {
  std::size_t slutt = rad.size() - 1;  // the LF
  for (int felt = 0; felt < 2; ++felt) slutt = rad.rfind(';', slutt - 1);
  return rad.substr(0, slutt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // Ctrl+Z ends the input there, as the input buffer has it.
  std::string tekst(reinterpret_cast<const char*>(data), size);
  tekst = tekst.substr(0, tekst.find('\x1a'));
  std::stringbuf kilde(tekst);
  linjeleser leser(kilde);
  listelinje tolker;
  listerad rad;
  std::string_view linje;
  bool for_lang = false;
  long forrige = 0;
  bool forste = true;
  while (leser.neste(linje, for_lang)) {
    krev(leser.nummer() == forrige + 1);
    forrige = leser.nummer();
    krev(!for_lang);  // no input here is that long
    krev(linje.find_first_of("\n\r\x1A") == std::string_view::npos);
    const linjeart art = tolker.tolk(linje, forste, rad);
    if (art != linjeart::hoppes_over) forste = false;
    if (art != linjeart::deltager) continue;

    std::string ut;
    skriv_rad(rad, 0, ut);
    krev(!ut.empty() && ut.back() == '\n');
    krev(ut.find('\n') == ut.size() - 1);
    if (!vises_uendret(rad.navn)) continue;
    listerad igjen;
    const std::string tilbake = som_liste(ut);
    krev(tolker.tolk(tilbake, false, igjen) == linjeart::deltager);
    krev(igjen.navn == rad.navn);
    for (int k = 0; k < 4; ++k) krev(igjen.plass[k] == rad.plass[k]);
  }
  return 0;
}
