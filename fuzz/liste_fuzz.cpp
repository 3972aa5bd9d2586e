// Arbitrary bytes as a member list: decoded, through the record reader to
// the line's split and the table's row, and encoded, with the properties
// they must keep. A row read back as a list line gives its name and
// placements again, its encoding decodes to the row, and --sorter's table
// is the rows in a stable order of their averages.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dekoder.h"
#include "listelinje.h"
#include "postleser.h"
#include "radlager.h"
#include "snitt.h"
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
  const auto skrives_om = [](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  };
  // Nor a C1 control or invalid input's U+FFFD, each written as '?'.
  for (std::size_t i = navn.find('\xC2'); i != std::string::npos;
       i = navn.find('\xC2', i + 1)) {
    if (static_cast<unsigned char>(navn[i + 1]) < 0xA0) return false;
  }
  return navn.front() != '#' &&
         navn.find("\xEF\xBF\xBD") == std::string::npos &&
         std::none_of(navn.begin(), navn.end(), skrives_om);
}

// The n bytes at data decoded from fra into UTF-8, the list's text, in a
// heap buffer of exactly the room the decoder asks, so that
// AddressSanitizer sees a byte written past it; data holds exactly those
// bytes, for a byte read past them.
std::string dekodet(const char* data, std::size_t n, koding fra,
                    gjenkjenning g) {
  const std::size_t plass = dekoder::rom_for(n, tekstform::utf8);
  const std::unique_ptr<char[]> ut(new char[plass]);
  const std::size_t m = dekoder(fra, g, tekstform::utf8)
                            .dekod(data, n, true, rom_i(ut.get(), plass));
  krev(m <= 3 * n);
  return {ut.get(), m};
}

// A row as the table is written for a Windows file, from a heap copy of
// its bytes into a heap buffer of exactly the room the encoder asks.
std::string kodet(const std::string& rad) {
  const std::unique_ptr<char[]> tekst(new char[rad.size()]);
  rad.copy(tekst.get(), rad.size());
  const std::size_t plass = rom_for_kodet(rad.size());
  const std::unique_ptr<char[]> ut(new char[plass]);
  const std::size_t m = kod_fra_utf8(koding::cp1252, tekst.get(), rad.size(),
                                     rom_i(ut.get(), plass));
  krev(m <= rad.size());
  return {ut.get(), m};
}

// The row as written in a UTF-8 locale, its bytes as they are, read back.
std::string tilbake_fra_utf8(const std::string& bytes) {
  const std::unique_ptr<char[]> inn(new char[bytes.size()]);
  bytes.copy(inn.get(), bytes.size());
  return dekodet(inn.get(), bytes.size(), koding::utf8, gjenkjenning::ingen);
}

// The row's first five fields: the name and the placements, as a list line.
std::string som_liste(const std::string& rad) {
  std::size_t slutt = rad.size() - 1;  // the LF
  for (int felt = 0; felt < 2; ++felt) slutt = rad.rfind(';', slutt - 1);
  return rad.substr(0, slutt);
}

// A row read back, by a reader past a heading of five fields as the
// table's own.
void sjekk_tilbake(const std::string& ut, const listerad& rad) {
  if (!vises_uendret(rad.navn)) return;
  listelinje tolker;
  listerad igjen;
  krev(tolker.tolk("Navn;P1;P2;P3;P4", igjen) == linjeart::overskrift);
  krev(tolker.tolk(som_liste(ut), igjen) == linjeart::deltager);
  krev(igjen.navn == rad.navn);
  for (int k = 0; k < 4; ++k) krev(igjen.plass[k] == rad.plass[k]);
}

void les(const std::string& tekst, bool over_linjer) {
  std::stringbuf kilde(tekst);
  postleser leser(kilde, over_linjer);
  listelinje tolker;
  listerad rad;
  // Rows by average, each in the order it came: a stable sort of its own.
  std::map<int, std::string> etter_snitt;
  std::vector<std::pair<int, std::string>> rader;
  post p;
  long forrige = 0;
  bool avvist = false;  // the last was a line whose quote made no record
  while (leser.neste(p)) {
    // An open quote costs its own line, never those after it.
    krev(!avvist || p.nummer == forrige + 1);
    avvist = p.uavsluttet;
    // Each record starts past the last; one line at a time at a terminal.
    krev(over_linjer ? p.nummer > forrige : p.nummer == forrige + 1);
    forrige = p.nummer;
    krev(!p.for_lang);  // no input here is that long
    krev(p.tekst.find_first_of("\n\r\x1A") == std::string_view::npos);
    if (p.uavsluttet) {
      krev(over_linjer);
      tolker.avvis(linjeart::uavsluttet);
      continue;
    }
    const linjeart art = tolker.tolk(p.tekst, rad);
    if (art == linjeart::kanskje_overskrift &&
        tolker.ellers() != linjeart::deltager) {
      continue;
    }
    if (art != linjeart::deltager && art != linjeart::kanskje_overskrift) {
      continue;
    }
    const int snitt =
        snitt_av(rad.plass[0], rad.plass[1], rad.plass[2], rad.plass[3]);
    std::string ut;
    skriv_rad(rad, snitt, ut);
    krev(!ut.empty() && ut.back() == '\n');
    krev(ut.find('\n') == ut.size() - 1);
    // No control character of the name is written raw.
    krev(std::none_of(ut.begin(), ut.end() - 1, [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
    }));
    krev(tilbake_fra_utf8(ut) == ut);
    (void)kodet(ut);
    etter_snitt[snitt] += ut;
    rader.emplace_back(snitt, ut);
    sjekk_tilbake(ut, rad);
  }
  // Only ties can be out of order; the store's first block is costly
  // under the sanitizers, so lists without any skip it.
  // Once an input is enough: the rows are much the same both ways.
  if (!over_linjer || etter_snitt.size() == rader.size()) return;
  radlager lager;
  for (const auto& [snitt, ut] : rader) lager.legg_til(snitt, ut);
  std::stringbuf sortert;
  lager.skriv_sortert(sortert);
  std::string forventet;
  for (const auto& [snitt, rader] : etter_snitt) forventet += rader;
  krev(sortert.str() == forventet);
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
  // From a terminal, and from a file or a pipe, where records span lines.
  les(tekst, false);
  les(tekst, true);
  return 0;
}
