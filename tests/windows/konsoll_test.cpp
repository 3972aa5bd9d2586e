// The dialogue in a Windows console: Wine's, on a pseudo-terminal. What the
// screen shows, å and ø intact whatever the console's code page, and the
// keys an operator types: Enter, Ctrl+Z, Ctrl+C.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "dialog.h"
#include "wine.h"

namespace {

using namespace dialog;

// What a terminal shows, without its control sequences.
std::string uten_styrekoder(const std::string& s) {
  static const std::regex koder(
      "\x1b(\\[[0-9;?]*[ -/]*[@-~]|\\][^\x07]*\x07|[()][0-9A-Za-z]|[=>])");
  return std::regex_replace(s, koder, "");
}

TEST_F(windows, konsoll_viser_aa_og_oe) {
  const plattform p = under_wine(SNITT_WINDOWS_EXE);
  const barn b = start_i_terminal(p.kommando, p.miljo);
  const int master = b.ut;
  // Wine draws a screen: blanks at the ends of lines are not sent.
  const std::string ledetekst = "Skriv f\xC3\xB8rste resultat her:";
  std::string skjerm;
  for (int i = 0; i < 120; ++i) {
    if (uten_styrekoder(skjerm).find(ledetekst) != std::string::npos) break;
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 500) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    skjerm.append(buf, static_cast<std::size_t>(n));
  }
  const std::string vist = uten_styrekoder(skjerm);
  EXPECT_NE(vist.find(ledetekst), std::string::npos) << vist;
  EXPECT_NE(vist.find("lagsammensetningen p\xC3\xA5 festivaler"),
            std::string::npos)
      << vist;
  kill(b.pid, SIGKILL);
  vent(b.pid);
  close(master);
}

// The program in a real Windows console: Wine's, on a pseudo-terminal. The
// driver types keys into the console it shares with the program and
// records the screen once the program has ended.
struct konsolltilfelle {
  const char* navn;
  const char* tegntabell;  // the console's output code page
  std::string skript;      // the driver's steps
  std::string skjerm;      // what the screen shows, UTF-8
  int status = 0;
  std::string inn_fil = {};  // if set, standard input is a file holding it
  const char* lokale = "C.UTF-8";  // Wine's locale, and so its code pages
  const char* program = SNITT_WINDOWS_EXE;
};

void PrintTo(const konsolltilfelle& t, std::ostream* os) { *os << t.navn; }

// A dialogue as a screen shows it: no blanks at the ends of lines, no
// empty lines at the end.
std::string paa_skjerm(std::string dialog) {
  if (dialog.empty() || dialog.back() != '\n') dialog += '\n';
  std::string ut;
  std::size_t start = 0;
  for (std::size_t slutt;
       (slutt = dialog.find('\n', start)) != std::string::npos;
       start = slutt + 1) {
    std::string linje = dialog.substr(start, slutt - start);
    linje.erase(linje.find_last_not_of(' ') + 1);
    ut += linje + "\n";
  }
  while (ut.size() >= 2 && ut.compare(ut.size() - 2, 2, "\n\n") == 0) {
    ut.pop_back();
  }
  return ut;
}

std::string windows_sti(const std::string& sti) { return "Z:" + sti; }

class konsoll : public windows,
                public testing::WithParamInterface<konsolltilfelle> {};

TEST_P(konsoll, skjermen_viser) {
  const konsolltilfelle& t = GetParam();
  const midlertidig_fil skript(t.skript);
  const midlertidig_fil resultat;
  const midlertidig_fil inn(t.inn_fil);
  std::vector<std::string> argv = {WINE,
                                   SNITT_KONSOLL_DRIVER,
                                   windows_sti(skript.sti),
                                   windows_sti(resultat.sti),
                                   t.tegntabell,
                                   windows_sti(t.program)};
  if (!t.inn_fil.empty()) argv.push_back(windows_sti(inn.sti));

  const plattform p = under_wine(SNITT_WINDOWS_EXE, t.lokale);
  const barn b = start_i_terminal(argv, p.miljo);
  les_til(b.ut, "\xFF", 120);  // Wine's drawing, to the end
  EXPECT_EQ(vent(b.pid), 0);
  close(b.ut);
  EXPECT_EQ(les_fil(resultat.sti),
            "status " + std::to_string(t.status) + "\n" + paa_skjerm(t.skjerm));
}

std::vector<konsolltilfelle> konsolltilfeller() {
  const std::string ferdig = "skriv {ctrl-z}{enter}\n";
  const std::string slutt = "^Z\n";  // how the console echoes Ctrl+Z
  // Two participants, one value a line and then four on one line.
  const std::string to_skript = "vent " + forste.substr(0, forste.size() - 1) +
                                "\n" +
                                "skriv 5{enter}15{enter}25{enter}35{enter}\n"
                                "vent Skriv inn plasseringer\n"
                                "skriv 1 2 3 4{enter}\n" +
                                ferdig;
  const std::string to_skjerm =
      banner() + forste + "5\n" + andre + "15\n" + tredje + "25\n" + fjerde +
      "35\n" + resultat + "20 P\xC3\xA5 det jevne \n" + neste + forste +
      "1 2 3 4\n" + andre + tredje + fjerde + resultat + "2 Flott innsats \n" +
      neste + forste + slutt;
  const std::string melding = "Ugyldig verdi \"";
  const std::string hel = "\": skriv et helt tall.\n";
  return {
      {"tegntabell_850", "850", to_skript, to_skjerm},
      {"tegntabell_1252", "1252", to_skript, to_skjerm},
      {"tegntabell_65001", "65001", to_skript, to_skjerm},
      // The console is written in UTF-16 whatever its code page: with an
      // ANSI code page of 1250 (Polish) and the console's 850, bytes would
      // show "p\xC4\xBA festivaler" and "f\xC5\x99rste".
      {"annen_ansi_tegntabell", "850", to_skript, to_skjerm, 0, "",
       "pl_PL.UTF-8"},
      {"ugyldig_spoers_igjen", "850", "skriv x{enter}\n" + ferdig,
       banner() + forste + "x\n" + melding + "x" + hel + forste + slutt},
      // Full-width digits and the Unicode minus are no placements.
      {"like_tegn_avvises", "850",
       "skriv \xEF\xBC\x95\xEF\xBC\x90{enter}\xE2\x88\x92"
       "5{enter}\n" +
           ferdig,
       banner() + forste + "\xEF\xBC\x95\xEF\xBC\x90\n" + melding + "??" + hel +
           forste +
           "\xE2\x88\x92"
           "5\n" +
           melding + "?5" + hel + forste + slutt},
      {"bokstav_vises", "850", "skriv 1\xC3\xB8{enter}\n" + ferdig,
       banner() + forste + "1\xC3\xB8\n" + melding + "1\xC3\xB8" + hel +
           forste + slutt},
      // Ctrl+Z ends the input wherever it stands in the line; the
      // participant it cut short is named, and the status stays 0.
      {"ctrl_z_etter_tall", "850", "skriv 12{ctrl-z}{enter}\n",
       banner() + forste + "12^Z\n" + andre + "\n" + siste(1)},
      // Standard input from a file, output on the console.
      {"standard_inn_fra_fil", "850", "",
       banner() + alle_fire + resultat + "2 Flott innsats \n" + neste + forste,
       0, "1 2 3 4\r\n"},
      // snittliste's names in any script, on a console through its wide
      // interface, one outside the Basic Multilingual Plane too.
      {"liste_navn_i_alle_skrifter", "850", "",
       "Navn;Plassering 1;Plassering 2;Plassering 3;Plassering 4;Snitt;"
       "Vurdering\n"
       "\xC5\x81ukasz Nowak;1;2;3;4;2;Flott innsats\n"
       "\xC4\x8C\xC3\xA1hppes \xC3\x81nde;5;6;7;8;6;Flott innsats\n"
       "\xC3\x9E\xC3\xB3r \xC3\x86girsson;9;9;9;9;9;Flott innsats\n"
       "\xF0\x9F\x8E\xA3;1;1;1;1;1;Flott innsats\n",
       0,
       "\xC5\x81ukasz Nowak;1;2;3;4\r\n\xC4\x8C\xC3\xA1hppes "
       "\xC3\x81nde;5;6;7;8\r\n\xC3\x9E\xC3\xB3r \xC3\x86girsson;9;9;9;9\r\n"
       "\xF0\x9F\x8E\xA3;1;1;1;1\r\n",
       "C.UTF-8", SNITTLISTE_WINDOWS_EXE},
      // Ctrl+C ends the program where it stands. (Wine's default handler
      // exits with 0; Windows' with STATUS_CONTROL_C_EXIT.)
      {"ctrl_c", "850",
       "skriv 5{enter}\nvent " + andre.substr(0, andre.size() - 1) +
           "\nskriv {ctrl-c}\n",
       banner() + forste + "5\n" + andre},
  };
}

INSTANTIATE_TEST_SUITE_P(tabell, konsoll, testing::ValuesIn(konsolltilfeller()),
                         [](const auto& i) { return i.param.navn; });

}  // namespace
