// snittliste on Linux: the shared cases, and what only Linux can show.
#include "liste.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

using namespace liste;

std::string uendret(const std::string& s) { return s; }

std::vector<std::string> miljo(const std::string& lokale = "C.UTF-8") {
  return {"LC_ALL=" + lokale, "PATH=/usr/bin:/bin"};
}

plattform linux() { return {{SNITTLISTE}, miljo(), uendret, uendret, false}; }

kjoring kjor_liste(const std::vector<std::string>& argumenter,
                   const std::string& inn) {
  std::vector<std::string> argv = {SNITTLISTE};
  argv.insert(argv.end(), argumenter.begin(), argumenter.end());
  return kjor(argv, inn, miljo());
}

class liste_linux : public testing::TestWithParam<tilfelle> {};

TEST_P(liste_linux, som_ventet) { sjekk(linux(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(tabell, liste_linux,
                         testing::ValuesIn(felles_tilfeller(false)),
                         [](const testing::TestParamInfo<tilfelle>& i) {
                           return i.param.navn;
                         });

// Without --sorter each row is out while the next line is awaited.
TEST(liste, rad_for_rad) {
  const barn b = start({SNITTLISTE}, miljo());
  const std::string linje = "Ola;1;2;3;4\n";
  ASSERT_EQ(write(b.inn, linje.data(), linje.size()),
            static_cast<ssize_t>(linje.size()));
  EXPECT_EQ(les_til(b.ut, "innsats\n"), hode + "Ola;1;2;3;4;2;Flott innsats\n");
  close(b.inn);
  EXPECT_EQ(les_til(b.ut, "\xFF"), "");
  close(b.ut);
  EXPECT_EQ(vent(b.pid), 0);
}

// --tegnsett names the files' encoding, not a terminal's: what is typed
// comes in the locale's.
TEST(liste, tegnsett_ikke_for_terminal) {
  const barn b =
      start_i_terminal({SNITTLISTE, "--tegnsett=latin1", "-"}, miljo());
  const std::string hode_vist = hode.substr(0, hode.size() - 1) + "\r\n";
  EXPECT_EQ(les_til(b.ut, hode_vist), hode_vist);
  const std::string linje = "K\xC3\xA5re;1;2;3;4\n";
  ASSERT_EQ(write(b.ut, linje.data(), linje.size()),
            static_cast<ssize_t>(linje.size()));
  EXPECT_EQ(les_til(b.ut, "innsats\r\n"),
            "K\xC3\xA5re;1;2;3;4\r\nK\xC3\xA5re;1;2;3;4;2;Flott innsats\r\n");
  ASSERT_EQ(write(b.ut, "\x04", 1), 1);
  EXPECT_EQ(vent(b.pid), 0);
  close(b.ut);
}

TEST(liste, lokale_som_ikke_finnes) {
  const kjoring k = kjor({SNITTLISTE}, "Ola;1;2;3;4\n", miljo("xx_YY.UTF-8"));
  EXPECT_EQ(k.ut, "");
  EXPECT_EQ(k.feil,
            "Can't set the specified locale! Check LANG, LC_CTYPE, LC_ALL.\n");
  EXPECT_EQ(k.status, 1);
}

// On Linux /? is a path like any other.
TEST(liste, spoersmaalstegn_er_en_fil) {
  const kjoring k = kjor_liste({"/?"}, "");
  EXPECT_EQ(k.ut, hode);
  EXPECT_EQ(k.feil, "snittliste: /?: No such file or directory\n");
  EXPECT_EQ(k.status, 1);
}

// A file that opens but cannot be read is named with its cause.
TEST(liste, mappe_kan_ikke_leses) {
  const kjoring k = kjor_liste({"/", "-"}, "Ola;1;2;3;4\n");
  EXPECT_EQ(k.ut, hode + "Ola;1;2;3;4;2;Flott innsats\n");
  EXPECT_EQ(k.feil, "snittliste: /: Is a directory\n");
  EXPECT_EQ(k.status, 1);
}

TEST(liste, lukket_standard_inn) {
  const kjoring k =
      kjor({"/bin/sh", "-c", "exec \"$0\" <&-", SNITTLISTE}, "", miljo());
  EXPECT_EQ(k.ut, hode);
  EXPECT_EQ(k.feil, "snittliste: -: Bad file descriptor\n");
  EXPECT_EQ(k.status, 1);
}

TEST(liste, full_disk) {
  const kjoring k =
      kjor({"/bin/sh", "-c", "exec \"$0\" >/dev/full", SNITTLISTE},
           "Ola;1;2;3;4\n", miljo());
  EXPECT_EQ(k.feil,
            "snittliste: skrivefeil p\xC3\xA5 standard ut: No space left on "
            "device\n");
  EXPECT_EQ(k.status, 1);
}

// With POSIXLY_CORRECT the first file ends the options: what follows it
// is a file too.
TEST(liste, posixly_correct) {
  const midlertidig_fil liste("Per;40;40;40;40\nOla;1;2;3;4\n");
  std::vector<std::string> posix = miljo();
  posix.push_back("POSIXLY_CORRECT=1");
  const kjoring k = kjor({SNITTLISTE, "-s", liste.sti, "-h"}, "", posix);
  EXPECT_EQ(k.ut, hode +
                      "Ola;1;2;3;4;2;Flott innsats\n"
                      "Per;40;40;40;40;40;Her m\xC3\xA5 det forbedres\n");
  EXPECT_EQ(k.feil, "snittliste: -h: No such file or directory\n");
  EXPECT_EQ(k.status, 1);
}

// Once output is lost, no later file is opened: the one missing is never
// named. The table is past the output buffer, so the loss is known before
// the list's end.
TEST(liste, ingen_fil_etter_tapt_utdata) {
  std::string stor;
  for (int i = 0; i < 4000; ++i) stor += "Ola Nordmann;1;2;3;4\n";
  const midlertidig_fil liste(stor);
  const std::string mangler = std::string(P_tmpdir) + "/snittliste-mangler-" +
                              std::to_string(getpid()) + "-full";
  const kjoring k = kjor({"/bin/sh", "-c", "exec \"$0\" \"$@\" >/dev/full",
                          SNITTLISTE, liste.sti, mangler},
                         "", miljo());
  EXPECT_EQ(k.feil,
            "snittliste: skrivefeil p\xC3\xA5 standard ut: No space left on "
            "device\n");
  EXPECT_EQ(k.status, 1);
}

// A line past 1 MiB is rejected whole, and the lines around it are not.
TEST(liste, for_lang_linje) {
  const std::string lang(1024 * 1024 + 1, 'y');
  const kjoring k =
      kjor_liste({}, "Ola;1;2;3;4\n" + lang + ";1;2;3;4\r\nKari;5;6;7;8\n" +
                         std::string(1024 * 1024 - 8, 'z') + ";1;2;3;4\n");
  EXPECT_EQ(k.ut, hode +
                      "Ola;1;2;3;4;2;Flott innsats\n"
                      "Kari;5;6;7;8;6;Flott innsats\n" +
                      std::string(1024 * 1024 - 8, 'z') +
                      ";1;2;3;4;2;Flott innsats\n");
  EXPECT_EQ(k.feil, "snittliste: -:2: linjen er for lang: \"" +
                        std::string(60, 'y') + "...\"\n");
  EXPECT_EQ(k.status, 1);
}

// A character Windows-1252 lacks is written as '?', in the table and in a
// message; bytes that are no UTF-8 as well.
TEST(liste, tegn_utenfor_tegnsettet) {
  const kjoring k =
      kjor_liste({}, "\xC5\x81ukasz \xE2\x82\xAC;1;2;3;4\n\xFF;1;2;3;x\n");
  EXPECT_EQ(k.ut, hode + "?ukasz \xE2\x82\xAC;1;2;3;4;2;Flott innsats\n");
  EXPECT_EQ(k.feil, "snittliste: -:2: ikke et helt tall: \"?;1;2;3;x\"\n");
  EXPECT_EQ(k.status, 1);
}

}  // namespace
