/*
 * Builds a table of whole dialogues, each with its input and the output, error text and exit
 * status it must give, and runs one of them against a platform's command. avvist makes the rows
 * that differ only in the bad token. sjekk adds a row's arguments and redirection to the command
 * and compares all three results, passing both expected texts through som_vist first.
 */
#include <gtest/gtest.h>

#include "dialog.h"

namespace dialog {

namespace {

std::string ugyldig(const std::string& vist) {
  return "Ugyldig verdi \"" + vist + "\": skriv et helt tall.\n";
}

// Participant 1, 2, 3, 4 gives 2 and the first rating.
const std::string to_flott = resultat + "2 Flott innsats \n" + neste;

// The 9 stands on the rejected token's line and must be dropped with it: were it read, the
// participant would be 9, 1, 2, 3 and not 1, 2, 3, 4.
std::string avvist_forst(const std::string& token) {
  return token + " 9\n1 2 3 4\n";
}

tilfelle avvist(const char* navn, const std::string& token,
                const std::string& vist) {
  // forste comes before alle_fire because the first question is put again after the rejection.
  return {navn, avvist_forst(token),
          banner() + forste + alle_fire + to_flott + forste + "\n",
          ugyldig(vist)};
}

}  // namespace

std::vector<tilfelle> felles_tilfeller() {
  const std::string skrivefeil =
      "snittplassering: skrivefeil p\xC3\xA5 standard ut\n";
  // The sum in store_tall, 4 * 2147483647 = 8589934588, is past a 32-bit int, yet the average must
  // come out exact.
  return {
      {"fire_deltagere", fire_inn(), fire_ut(), ""},
      {"argumenter_endrer_ingenting",
       fire_inn(),
       fire_ut(),
       "",
       0,
       {"--help", "-x", "fil med blank"}},
      avvist("tekst", "abc", "abc"),
      avvist("desimaltall", "1.5", "1.5"),
      avvist("tall_og_tekst", "12abc", "12abc"),
      avvist("dobbelt_fortegn", "--3", "--3"),
      avvist("for_stort", "99999999999", "99999999999"),
      avvist("styretegn_vises_ikke", "a\x1b[2Jb", "a?[2Jb"),
      {"tidligere_verdier_beholdes", "1 2 x 9\n3 4\n",
       banner() + forste + andre + tredje + tredje + fjerde + to_flott +
           forste + "\n",
       ugyldig("x")},
      {"slutt_midt_i_deltager", "1 2",
       banner() + forste + andre + tredje + "\n", ""},
      {"tom_inndata", "", banner() + forste + "\n", ""},
      {"store_tall", "2147483647 2147483647 2147483647 2147483647",
       banner() + alle_fire + resultat +
           "2147483647 Her m\xC3\xA5 det forbedres \n" + neste + forste + "\n",
       ""},
      {"full_disk", fire_inn(), "", skrivefeil, 1, {}, ">/dev/full"},
      {"lukket_standard_ut", fire_inn(), "", skrivefeil, 1, {}, ">&-"},
      {"lukket_standard_inn",
       "",
       banner() + forste + "\n",
       "snittplassering: lesefeil p\xC3\xA5 standard inn\n",
       1,
       {},
       "<&-"},
  };
}

void sjekk(const plattform& p, const tilfelle& t) {
  std::vector<std::string> argv = p.kommando;
  argv.insert(argv.end(), t.argumenter.begin(), t.argumenter.end());
  if (*t.omdirigering != '\0') {
    // The last "sh" becomes $0, so "$@" is exactly the command and its arguments. With exec the
    // program takes the shell's place, and the status is its own.
    argv.insert(
        argv.begin(),
        {"/bin/sh", "-c", std::string("exec \"$@\" ") + t.omdirigering, "sh"});
  }
  const kjoring k = kjor(argv, t.inn, p.miljo);
  EXPECT_EQ(k.ut, p.som_vist(t.ut));
  EXPECT_EQ(k.feil, p.som_vist(t.feil));
  EXPECT_EQ(k.status, t.status);
}

void PrintTo(const tilfelle& t, std::ostream* os) {
  *os << testing::PrintToString(t.inn.substr(0, 40));
}

}  // namespace dialog
