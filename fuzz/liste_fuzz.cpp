// Arbitrary bytes as a member list: decoded, through the record reader to
// the line's split and the table's row, and encoded, with the properties
// they must keep. Every line's outcome comes in input order, a row read
// back from the table gives its name and placements again, its encoding decodes
// to the row, --sorter's table is the rows in a stable order of their
// averages, and the bytes split into pieces anywhere give the same.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "biter.h"
#include "csvfelt.h"
#include "dekoder.h"
#include "postleser.h"
#include "radlager.h"
#include "radleser.h"
#include "snitt.h"
#include "tabellrad.h"
#include "utkoding.h"

namespace {

void krev(bool sant) {
  if (!sant) std::abort();
}

// A name as the table writes it and a reader reads it back: a tab as a
// blank; '?' for a control character, a C1 control, invalid input's
// U+FFFD, and what can reorder a line or break it on a terminal: U+061C,
// U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069, U+2028, U+2029.
std::string som_lest(const std::string& navn) {
  static const char* const endres[] = {
      "\xEF\xBF\xBD", "\xD8\x9C",     "\xE2\x80\x8E", "\xE2\x80\x8F",
      "\xE2\x80\xAA", "\xE2\x80\xAB", "\xE2\x80\xAC", "\xE2\x80\xAD",
      "\xE2\x80\xAE", "\xE2\x81\xA6", "\xE2\x81\xA7", "\xE2\x81\xA8",
      "\xE2\x81\xA9", "\xE2\x80\xA8", "\xE2\x80\xA9"};
  std::string ut;
  for (std::size_t i = 0; i < navn.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(navn[i]);
    const unsigned char neste =
        i + 1 < navn.size() ? static_cast<unsigned char>(navn[i + 1]) : 0;
    const auto er = [&navn, i](const std::string& tegn) {
      return navn.compare(i, tegn.size(), tegn) == 0;
    };
    const char* const* const funnet =
        std::find_if(std::begin(endres), std::end(endres), er);
    if (b == '\t') {
      ut += ' ';
    } else if (b < 0x20 || b == 0x7F) {
      ut += '?';
    } else if (b == 0xC2 && neste >= 0x80 && neste < 0xA0) {
      ut += '?';
      ++i;
    } else if (funnet != std::end(endres)) {
      ut += '?';
      i += std::string(*funnet).size() - 1;
    } else {
      ut += navn[i];
    }
  }
  return ut;
}

// The n bytes at data decoded from fra into UTF-8, the list's text, in a
// heap buffer of exactly the room the decoder asks, so that
// AddressSanitizer sees a byte written past it; data holds exactly those
// bytes, for a byte read past them.
std::string dekodet(const char* data, std::size_t n, koding fra,
                    gjenkjenning g) {
  const std::size_t plass = dekoder::rom_for_dekodet(n);
  const std::unique_ptr<char[]> ut(new char[plass]);
  const std::size_t m =
      dekoder(fra, g).dekod(data, n, true, rom(ut.get(), plass));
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
  const std::size_t m =
      kod(koding::cp1252, tekst.get(), rad.size(), rom(ut.get(), plass));
  krev(m <= rad.size());
  return {ut.get(), m};
}

// The row as written in a UTF-8 locale, its bytes as they are, read back.
std::string tilbake_fra_utf8(const std::string& bytes) {
  const std::unique_ptr<char[]> inn(new char[bytes.size()]);
  bytes.copy(inn.get(), bytes.size());
  return dekodet(inn.get(), bytes.size(), koding::utf8, gjenkjenning::ingen);
}

// A row read back from the table, its placements named by --felt=2-5:
// the same name and placements, unless the reader notes the row as a
// summary.
void sjekk_tilbake(const std::string& ut, const listerad& rad) {
  std::stringbuf tabell(std::string(tabellhode) + ut);
  radleser leser(tabell, true, {2, 3, 4, 5});
  const utfall* u = leser.neste();
  // The heading's notice of the columns not read: the average, the rating.
  krev(u != nullptr && u->hva == utfall::art::merknad &&
       u->merk == merknad::kolonner);
  u = leser.neste();
  krev(u != nullptr);
  if (u->hva == utfall::art::merknad && u->merk == merknad::summerad) return;
  krev(u->hva == utfall::art::rad);
  krev(som_lest(u->rad.navn) == som_lest(rad.navn));
  for (int k = 0; k < 4; ++k) krev(u->rad.plass[k] == rad.plass[k]);
  krev(leser.neste() == nullptr);
}

// The longest record over several lines here: low, so that inputs of a
// few hundred bytes pass it.
constexpr std::size_t grense = 64;

// The records a list is read in: each past the last, and an open quote
// costs its own line, never those after it.
void sjekk_poster(const std::string& tekst, bool over_linjer) {
  std::stringbuf kilde(tekst);
  postleser leser(kilde, over_linjer, grense);
  post p;
  linjenummer forrige = 0;
  std::size_t forrige_lengde = 0;
  bool avvist = false;  // the last was a line whose quote made no record
  // Records still to come that must each be one line: after a record
  // past the limit, its first line and the next, read again alone.
  int alene = 0;
  while (leser.neste(p)) {
    krev(!avvist || p.nummer == forrige + 1);
    krev(alene == 0 || p.nummer == forrige + 1);
    // The line after a record past the limit is read again: with an odd
    // number of quotes it is no member.
    krev(alene != 2 || p.uavsluttet ||
         std::count(p.tekst.begin(), p.tekst.end(), '"') % 2 == 0);
    alene = p.post_for_lang ? 2 : alene > 0 ? alene - 1 : 0;
    avvist = p.uavsluttet || p.post_for_lang;
    // One line at a time at a terminal.
    krev(over_linjer ? p.nummer > forrige : p.nummer == forrige + 1);
    // A record over several lines is within the limit, its line ends
    // counted, so its text, each run of them one blank, is too.
    krev(p.nummer == forrige + 1 || forrige_lengde <= grense);
    forrige = p.nummer;
    forrige_lengde = p.tekst.size();
    krev(!p.for_lang);  // no input here is that long
    krev(p.tekst.find_first_of("\n\r\x1A") == std::string_view::npos);
    krev(!(p.uavsluttet || p.post_for_lang) || over_linjer);
  }
}

// The input's lines, as the line reader ends them: LF, CR LF or CR.
std::vector<std::string> linjer_i(const std::string& tekst) {
  std::vector<std::string> linjer;
  std::string linje;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c != '\n' && c != '\r') {
      linje += c;
      continue;
    }
    if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
    linjer.push_back(linje);
    linje.clear();
  }
  if (!linje.empty()) linjer.push_back(linje);
  return linjer;
}

// Nothing but blanks, separators and quotes: a blank line, or a line of
// empty fields.
bool tom_linje(const std::string& linje) {
  return linje.find_first_not_of(" \t\v\f;,\"") == std::string::npos;
}

bool kommentar(const std::string& linje) {
  const std::size_t i = linje.find_first_not_of(" \t\v\f");
  return i != std::string::npos && linje[i] == '#' &&
         (i + 1 == linje.size() || linje[i + 1] == ' ' || linje[i + 1] == '\t');
}

// Every line of the input accounted for: by at most one row or rejection,
// with any notices; or as the list's heading, a blank line, a line of
// empty fields, a comment, or a line of a record that starts on an
// earlier line, whose quote is open at its end. The heading comes before
// any row, rejected lines perhaps above it.
void sjekk_linjer(const std::string& tekst,
                  const std::vector<utfall>& utfallene) {
  const std::vector<std::string> linjer = linjer_i(tekst);
  std::vector<int> rader(linjer.size() + 1, 0);  // rows and rejections
  std::vector<bool> rad(linjer.size() + 1, false);
  std::vector<bool> nevnt(linjer.size() + 1, false);
  for (const utfall& u : utfallene) {
    krev(u.nummer >= 1 && static_cast<std::size_t>(u.nummer) <= linjer.size());
    const auto n = static_cast<std::size_t>(u.nummer);
    // A notice of lines not read names them all.
    for (linjenummer k = u.nummer; k <= std::max(u.nummer, u.til); ++k) {
      krev(static_cast<std::size_t>(k) <= linjer.size());
      nevnt[static_cast<std::size_t>(k)] = true;
    }
    if (u.hva != utfall::art::merknad) ++rader[n];
    if (u.hva == utfall::art::rad) rad[n] = true;
  }
  bool overskrift = false;  // a line taken as the heading
  bool medlem = false;      // a row came before
  bool apen = false;        // a quote open since the last line named
  for (std::size_t n = 1; n <= linjer.size(); ++n) {
    const std::string& linje = linjer[n - 1];
    krev(rader[n] <= 1);
    if (nevnt[n]) {
      medlem = medlem || rad[n];
      apen = sitat_apent_etter(linje, false);
      continue;
    }
    if (apen) {
      apen = sitat_apent_etter(linje, true);
      continue;
    }
    // A comment is one line: its quotes open no record.
    if (kommentar(linje)) continue;
    apen = sitat_apent_etter(linje, false);
    if (tom_linje(linje)) continue;
    krev(!overskrift && !medlem);
    overskrift = true;
  }
}

void les(const std::string& tekst, bool over_linjer) {
  sjekk_poster(tekst, over_linjer);
  std::stringbuf kilde(tekst);
  radleser leser(kilde, over_linjer);
  // Rows by average, each in the order it came: a stable sort of its own.
  std::map<int, std::string> etter_snitt;
  std::vector<std::pair<int, std::string>> rader;
  std::vector<utfall> utfallene;
  linjenummer forrige = 0;
  while (const utfall* u = leser.neste()) {
    // Every line's outcome in the order of the input.
    krev(u->nummer >= forrige);
    forrige = u->nummer;
    utfallene.push_back(*u);
    if (u->hva != utfall::art::rad) continue;
    const listerad& rad = u->rad;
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
  sjekk_linjer(tekst, utfallene);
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

// Every outcome of the list read from kilde, each field of it that its
// kind gives, in order; ugyldige: where its text held invalid input.
std::string utfallene(std::streambuf& kilde, bool over_linjer,
                      const std::vector<std::size_t>& ugyldige) {
  ugyldige_steder steder;
  steder.steder.assign(ugyldige.begin(), ugyldige.end());
  radleser leser(kilde, over_linjer, {}, {}, &steder);
  std::ostringstream ut;
  while (const utfall* u = leser.neste()) {
    ut << static_cast<int>(u->hva) << ' ' << u->nummer << ' ';
    switch (u->hva) {
      case utfall::art::rad:
        ut << u->rad.medlem << ' ' << u->rad.plass[0] << ' ' << u->rad.plass[1]
           << ' ' << u->rad.plass[2] << ' ' << u->rad.plass[3] << '\0'
           << u->rad.navn;
        break;
      case utfall::art::avvist:
        ut << static_cast<int>(u->grunn) << ' '
           << static_cast<int>(u->plassering) << ' ' << u->velg_felt;
        break;
      case utfall::art::merknad:
        ut << static_cast<int>(u->merk) << ' ' << u->til;
        break;
    }
    ut << '\0' << u->tillegg << '\0' << u->linje << '\n';
  }
  return ut.str();
}

// The same bytes, split into pieces where they say, decode to the same
// text, and the list read from those pieces a fill each gives the same
// outcomes, as read from a terminal or from a file.
void som_hel(const char* data, std::size_t size,
             const std::vector<std::size_t>& slutt) {
  const koding fra = koding::cp1252;
  const gjenkjenning g = gjenkjenning::bom_utf16_utf8;
  const biter::dekodet hel = biter::dekod(data, size, fra, g, {size});
  const biter::dekodet delt = biter::dekod(data, size, fra, g, slutt);
  krev(biter::samlet(delt.tekster) == hel.tekster.front());
  krev(delt.ugyldige == hel.ugyldige);
  krev(delt.lest == hel.lest);
  for (const bool over_linjer : {false, true}) {
    const std::string tekst = hel.tekster.front();
    std::stringbuf samlet(tekst.substr(0, tekst.find('\x1a')));
    biter::bitvis bitvis(delt.tekster);
    krev(utfallene(samlet, over_linjer, hel.ugyldige) ==
         utfallene(bitvis, over_linjer, delt.ugyldige));
  }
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
  // In pieces where the bytes say they end, from a heap copy that holds
  // exactly them.
  const std::unique_ptr<char[]> kopi(new char[size]);
  std::copy_n(reinterpret_cast<const char*>(data), size, kopi.get());
  som_hel(kopi.get(), size, biter::slutter(data, size));
  return 0;
}
