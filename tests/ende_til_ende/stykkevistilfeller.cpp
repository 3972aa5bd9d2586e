#include <gtest/gtest.h>

#include "dialog.h"
#include "liste.h"
#include "stykkevis.h"
#include "utf16.h"

namespace stykkevis {

namespace {

// Inputs up to this long are split at every place, and fed a byte at a
// time.
constexpr std::size_t kort = 128;

std::string uten_bom(const std::string& utf16) { return utf16.substr(2); }

}  // namespace

std::vector<tilfelle> tilfeller() {
  using namespace dialog;
  const std::string ugyldig_x = "Ugyldig verdi \"?\": skriv et helt tall.\n";
  const std::string hoppet_9 = "Hoppet over resten av linjen: \"9\"\n";
  const std::string to_flott = resultat + "2 Flott innsats \n" + neste;
  // Two rows, the first with a fifth value: rows or a stream is decided by
  // the first line's separator before its second value, wherever a read
  // ends.
  const std::string to_rader = "1;2;3;4;5\n6;7;8;9\n";
  const std::string to_rader_ut = banner() + alle_fire + to_flott + forste +
                                  alle_fire + resultat + "7 Flott innsats \n" +
                                  neste + forste + "\n";
  const std::string to_rader_feil =
      "Hoppet over resten av linjen: \"5\"\n" + avviste(1);
  // 65,534 line feeds: the first line with a value straddles the first
  // 64 KiB read of a file, between its first value and its ';'.
  const std::string tomme_linjer(65534, '\n');
  return {
      {"rader", false, to_rader, to_rader_ut, to_rader_feil, 1},
      {"rader_over_lesingens_grense",
       false,
       tomme_linjer + to_rader,
       to_rader_ut,
       to_rader_feil,
       1,
       {"delt:65535", "delt:65536", "delt:65535,65536,65537"}},
      // A blank, not a separator, before the second value: a stream,
      // however many tabs come after it.
      {"strom", false, "1 2\t\t3 4\n5 6 7 8\n",
       banner() + alle_fire + to_flott + alle_fire + resultat +
           "6 Flott innsats \n" + neste + forste + "\n",
       ""},
      // One NUL at offset 1 of an 8-bit file makes no UTF-16.
      {"nul_i_andre_byte", false, std::string("1\0 2 3 4\n5 6 7 8\n", 17),
       banner() + forste + alle_fire + resultat + "6 Flott innsats \n" + neste +
           forste + "\n",
       "Ugyldig verdi \"1?\": skriv et helt tall.\n"
       "Hoppet over resten av linjen: \"2 3 4\"\n" +
           avviste(1),
       1},
      // UTF-16LE without a mark whose first character's high byte is not
      // NUL.
      {"utf16le_med_kinesisk_foerst", false,
       uten_bom(utf16("\xE4\xB8\xAD 9\n1 2 3 4\n", true)),
       banner() + forste + alle_fire + to_flott + forste + "\n",
       ugyldig_x + hoppet_9 + avviste(1), 1},
      {"bom_og_bokstav", false,
       "\xEF\xBB\xBF"
       "1\xC3\xB8 9\n1 2 3 4\n",
       banner() + forste + alle_fire + to_flott + forste + "\n",
       "Ugyldig verdi \"1\xC3\xB8\": skriv et helt tall.\n" + hoppet_9 +
           avviste(1),
       1},
      {"ctrl_z", false,
       "1 2 3 4\x1a"
       "5 6 7 8\n",
       banner() + alle_fire + to_flott + forste + "\n",
       "snittplassering: tekst etter Ctrl+Z (0x1A) er ikke lest\n", 1},
      // The list: the same two faults, a line end cut between CR and LF,
      // and a letter cut in two.
      {"liste_nul_i_andre_byte", true,
       std::string("K\0ari;3;5;7;9\nOla;1;2;3;4\n", 26),
       liste::hode + "K?ari;3;5;7;9;6;Flott innsats\n" +
           "Ola;1;2;3;4;2;Flott innsats\n",
       ""},
      {"liste_utf16le_med_kinesisk_foerst", true,
       uten_bom(
           utf16("\xE4\xB8\xAD\xE6\x96\x87;3;5;7;9\r\nOla;1;2;3;4\r\n", true)),
       liste::hode + "\xE4\xB8\xAD\xE6\x96\x87;3;5;7;9;6;Flott innsats\n" +
           "Ola;1;2;3;4;2;Flott innsats\n",
       ""},
      {"liste_crlf", true, "Ola;1;2;3;4\r\nKari;1;x;3;4\r\n",
       liste::hode + "Ola;1;2;3;4;2;Flott innsats\n",
       "snittliste: -:2: ikke et helt tall: \"Kari;1;x;3;4\"\n", 1},
      {"liste_bokstav", true, "\xC3\x85se;1;2;3;4\n",
       liste::hode + "\xC3\x85se;1;2;3;4;2;Flott innsats\n", ""},
  };
}

void sjekk(const plattform& p, const tilfelle& t) {
  std::vector<std::string> maater = {"fil", "hel"};
  if (t.inn.size() <= kort) {
    maater.push_back("bytevis");
    for (std::size_t i = 1; i < t.inn.size(); ++i) {
      maater.push_back("delt:" + std::to_string(i));
    }
  }
  maater.insert(maater.end(), t.delt.begin(), t.delt.end());
  const midlertidig_fil fil(t.inn);
  for (const std::string& maate : maater) {
    SCOPED_TRACE(maate);
    std::vector<std::string> argv = {STYKKEVIS, maate, fil.sti};
    argv.insert(argv.end(), p.kommando.begin(), p.kommando.end());
    const kjoring k = kjor(argv, "", p.miljo);
    EXPECT_EQ(k.ut, p.som_vist(t.ut));
    EXPECT_EQ(k.feil, p.som_vist(t.feil));
    EXPECT_EQ(k.status, t.status);
    // One way's fault is enough to show: the others repeat it.
    if (testing::Test::HasFailure()) break;
  }
}

void PrintTo(const tilfelle& t, std::ostream* os) { *os << t.navn; }

}  // namespace stykkevis
