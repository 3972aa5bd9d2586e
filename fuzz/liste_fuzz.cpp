// Arbitrary bytes as a member list: decoded, through the line reader to
// the line's split and the table's row, and encoded, with the properties
// they must keep. A row read back as a list line gives its name and
// placements again, and its encoding decodes to the row.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "cp1252.h"
#include "dekoder.h"
#include "linjeleser.h"
#include "listelinje.h"
#include "tabellrad.h"
#include "utkoding.h"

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

// The n bytes at data decoded from fra into a heap buffer of exactly the
// room the decoder asks, so that AddressSanitizer sees a byte written past
// it; data holds exactly those bytes, for a byte read past them.
std::string dekodet(const char* data, std::size_t n, koding fra,
                    gjenkjenning g) {
  const std::size_t plass = dekoder::rom_for(n);
  const std::unique_ptr<char[]> ut(new char[plass]);
  const std::size_t m =
      dekoder(fra, g).dekod(data, n, true, rom_i(ut.get(), plass));
  krev(m <= n);
  return {ut.get(), m};
}

// A row as the table is written in a UTF-8 locale, from a heap copy of its
// bytes into a heap buffer of exactly the room the encoder asks.
std::string kodet(const std::string& rad) {
  const std::unique_ptr<char[]> tekst(new char[rad.size()]);
  rad.copy(tekst.get(), rad.size());
  const std::size_t plass = rom_for_kodet(rad.size());
  const std::unique_ptr<char[]> ut(new char[plass]);
  static const tegntabell utf8 = tabell_utf8();
  const std::size_t m =
      kod(utf8, tekst.get(), rad.size(), rom_i(ut.get(), plass));
  krev(m <= plass - rom::slakk);
  return {ut.get(), m};
}

// The five bytes Windows-1252 leaves unassigned come back as ukjent_tegn.
std::string tilbake_fra_utf8(const std::string& rad) {
  const std::string bytes = kodet(rad);
  const std::unique_ptr<char[]> inn(new char[bytes.size()]);
  bytes.copy(inn.get(), bytes.size());
  return dekodet(inn.get(), bytes.size(), koding::utf8, gjenkjenning::ingen);
}

bool er_ukjent(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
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
  // Read as a list file is where the default is Windows-1252 and UTF-8 is
  // guessed at the first letter beyond ASCII, from libFuzzer's copy, which
  // holds exactly the bytes. Ctrl+Z ends the input there, as the input
  // buffer has it.
  std::string tekst = dekodet(reinterpret_cast<const char*>(data), size,
                              koding::cp1252, gjenkjenning::bom_utf16_utf8);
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
    std::string ventet = ut;
    std::replace_if(ventet.begin(), ventet.end(), er_ukjent, ukjent_tegn);
    krev(tilbake_fra_utf8(ut) == ventet);
    if (!vises_uendret(rad.navn)) continue;
    listerad igjen;
    const std::string tilbake = som_liste(ut);
    krev(tolker.tolk(tilbake, false, igjen) == linjeart::deltager);
    krev(igjen.navn == rad.navn);
    for (int k = 0; k < 4; ++k) krev(igjen.plass[k] == rad.plass[k]);
  }
  return 0;
}
