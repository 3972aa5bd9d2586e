// snittliste on Linux: a list read in the encoding its bytes show, whatever
// the locale, and its table written in the locale's character set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "liste.h"

namespace {

using namespace liste;

// One list through standard input, or as a file, in one locale.
struct kodet_liste {
  const char* navn;
  const char* lokale;
  std::string liste;  // bytes
  std::string ut;     // bytes, as the locale's character set has them
  std::string feil = "";
  int status = 0;
  bool som_fil = false;
};

void PrintTo(const kodet_liste& t, std::ostream* os) { *os << t.navn; }

kjoring kjor_i(const kodet_liste& t, const std::vector<std::string>& miljo) {
  if (!t.som_fil) return kjor({SNITTLISTE}, t.liste, miljo);
  const midlertidig_fil fil(t.liste);
  kjoring k = kjor({SNITTLISTE, fil.sti}, "", miljo);
  // The file's name, which varies, as standard input's.
  for (std::size_t i; (i = k.feil.find(fil.sti)) != std::string::npos;) {
    k.feil.replace(i, fil.sti.size(), "-");
  }
  return k;
}

void sjekk_i(const kodet_liste& t, const std::vector<std::string>& miljo) {
  const kjoring k = kjor_i(t, miljo);
  EXPECT_EQ(k.ut, t.ut);
  EXPECT_EQ(k.feil, t.feil);
  EXPECT_EQ(k.status, t.status);
}

// Norwegian Excel's "CSV (semikolonseparert)": Windows-1252, CR LF.
const std::string excel =
    "Nr;Navn;Plass 1;Plass 2;Plass 3;Plass 4\r\n"
    "1023;K\xE5re Olsen;3;5;7;9\r\n"
    "1024;\xC5se \xD8"
    "deg\xE5rd;12;30;7;0\r\n"
    "K\xE5re;1;x;3;4\r\n";
const std::string excel_ut = hode +
                             "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
                             "1024 \xC3\x85se \xC3\x98"
                             "deg\xC3\xA5rd;12;30;7;0;12;P\xC3\xA5 det jevne\n";
const std::string excel_feil =
    "snittliste: -:4: ikke et helt tall: \"K\xC3\xA5re;1;x;3;4\"\n";

// UTF-8 whose first letter beyond ASCII is U+00C5, C3 85, which would be two
// letters of Windows-1252 as well.
const std::string aa_forst =
    "\xC3\x85se \xC3\x98"
    "deg\xC3\xA5rd;12;30;7;0\n";
const std::string aa_forst_ut =
    hode +
    "\xC3\x85se \xC3\x98"
    "deg\xC3\xA5rd;12;30;7;0;12;P\xC3\xA5 det jevne\n";

// UTF-16 with its mark whose first character beyond ASCII, U+B8C3, is
// C3 B8 in little-endian order, as a UTF-8 lead byte and its follower.
const std::string utf16_ligner_utf8 =
    utf16("Kari \xEB\xA3\x83\t1\t2\t3\t4\r\n\xC3\x85se\t5\t6\t7\t8\r\n", true);
const std::string utf16_ligner_utf8_ut =
    hode +
    "Kari \xEB\xA3\x83;1;2;3;4;2;Flott innsats\n"
    "\xC3\x85se;5;6;7;8;6;Flott innsats\n";

// Names in any script, as a UTF-8 list and as UTF-16 (🎣 beyond the
// BMP, a surrogate pair), one rejected line showing its name.
const std::string navn_bmp =
    "\xC5\x81ukasz Nowak;1;2;3;4\n\xC4\x8C\xC3\xA1hppes \xC3\x81nde;5;6;7;8\n"
    "\xC3\x9E\xC3\xB3r \xC3\x86girsson;9;9;9;9\n";
const std::string navn_utf8 =
    navn_bmp + "\xF0\x9F\x8E\xA3;1;1;1;1\n\xC5\x81;1;x;3;4\n";
const std::string navn_utf16 = utf16(navn_bmp, true) +
                               std::string(
                                   "\x3C\xD8\xA3\xDF;\0"
                                   "1\0;\0"
                                   "1\0;\0"
                                   "1\0;\0"
                                   "1\0\n\0",
                                   22) +
                               utf16("\xC5\x81;1;x;3;4\n", true).substr(2);
const std::string navn_ut =
    hode +
    "\xC5\x81ukasz Nowak;1;2;3;4;2;Flott innsats\n"
    "\xC4\x8C\xC3\xA1hppes \xC3\x81nde;5;6;7;8;6;Flott innsats\n"
    "\xC3\x9E\xC3\xB3r \xC3\x86girsson;9;9;9;9;9;Flott innsats\n"
    "\xF0\x9F\x8E\xA3;1;1;1;1;1;Flott innsats\n";
const std::string navn_feil =
    "snittliste: -:5: ikke et helt tall: \"\xC5\x81;1;x;3;4\"\n";
const std::string navn_latin1_ut =
    hode +
    "?ukasz Nowak;1;2;3;4;2;Flott innsats\n"
    "?\xE1hppes \xC1nde;5;6;7;8;6;Flott innsats\n"
    "\xDE\xF3r \xC6girsson;9;9;9;9;9;Flott innsats\n"
    "?;1;1;1;1;1;Flott innsats\n";
const std::string navn_latin1_feil =
    "snittliste: -:5: ikke et helt tall: \"?;1;x;3;4\"\n";

class liste_koding : public testing::TestWithParam<kodet_liste> {};

TEST_P(liste_koding, som_ventet) {
  sjekk_i(GetParam(),
          {std::string("LC_ALL=") + GetParam().lokale, "PATH=/usr/bin:/bin"});
}

// The C locale writes UTF-8 and reads it, or Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    tabell, liste_koding,
    testing::Values(
        kodet_liste{"excel_i_c_utf8", "C.UTF-8", excel, excel_ut, excel_feil,
                    1},
        kodet_liste{"excel_i_c", "C", excel, excel_ut, excel_feil, 1},
        kodet_liste{"excel_som_fil", "C.UTF-8", excel, excel_ut, excel_feil, 1,
                    true},
        kodet_liste{"aa_forst_i_c_utf8", "C.UTF-8", aa_forst, aa_forst_ut},
        kodet_liste{"aa_forst_i_c", "C", aa_forst, aa_forst_ut},
        kodet_liste{"utf16_ligner_utf8_i_c_utf8", "C.UTF-8", utf16_ligner_utf8,
                    utf16_ligner_utf8_ut},
        kodet_liste{"navn_utf8_i_c_utf8", "C.UTF-8", navn_utf8, navn_ut,
                    navn_feil, 1},
        kodet_liste{"navn_utf16_i_c", "C", navn_utf16, navn_ut, navn_feil, 1}),
    [](const auto& i) { return i.param.navn; });

// In the Norwegian locales that the setup test lokaler makes.
class liste_norsk_lokale : public testing::TestWithParam<kodet_liste> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(LOKALER "/") + GetParam().lokale +
                                 "/LC_CTYPE")) {
      GTEST_SKIP() << "no nb_NO locales in " LOKALER
                      "; ctest's setup test lokaler makes them, or "
                      "says why it cannot";
    }
  }
};

TEST_P(liste_norsk_lokale, som_ventet) {
  sjekk_i(GetParam(),
          {"LOCPATH=" LOKALER, std::string("LC_ALL=") + GetParam().lokale,
           "PATH=/usr/bin:/bin"});
}

const char* const latin1 = "nb_NO.ISO-8859-1";

INSTANTIATE_TEST_SUITE_P(
    tabell, liste_norsk_lokale,
    testing::Values(
        kodet_liste{"excel_i_utf8", "nb_NO.UTF-8", excel, excel_ut, excel_feil,
                    1},
        kodet_liste{"excel_i_latin1", latin1, excel,
                    hode + "1023 K\xE5re Olsen;3;5;7;9;6;Flott innsats\n"
                           "1024 \xC5se \xD8"
                           "deg\xE5rd;12;30;7;0;12;P\xE5 det jevne\n",
                    "snittliste: -:4: ikke et helt tall: \"K\xE5re;1;x;3;4\"\n",
                    1},
        kodet_liste{"aa_forst_i_latin1", latin1, aa_forst,
                    hode + "\xC5se \xD8"
                           "deg\xE5rd;12;30;7;0;12;P\xE5 det jevne\n"},
        // Latin-9 recognises UTF-8 as Latin-1 does.
        kodet_liste{"aa_forst_i_latin9", "nb_NO.ISO-8859-15", aa_forst,
                    hode + "\xC5se \xD8"
                           "deg\xE5rd;12;30;7;0;12;P\xE5 det jevne\n"},
        // A byte that is no UTF-8 is the locale's letter: Latin-9's euro
        // sign, where Windows-1252 has the currency sign, which Latin-9
        // lacks.
        kodet_liste{"euro_i_latin9", "nb_NO.ISO-8859-15", "Ola \xA4;1;2;3;4\n",
                    hode + "Ola \xA4;1;2;3;4;2;Flott innsats\n"},
        kodet_liste{"navn_utf8_i_latin1", latin1, navn_utf8, navn_latin1_ut,
                    navn_latin1_feil, 1},
        kodet_liste{"navn_utf16_i_latin1", latin1, navn_utf16, navn_latin1_ut,
                    navn_latin1_feil, 1, true},
        kodet_liste{"navn_utf8_i_utf8", "nb_NO.UTF-8", navn_utf8, navn_ut,
                    navn_feil, 1},
        kodet_liste{"utf16_ligner_utf8_i_latin1", latin1, utf16_ligner_utf8,
                    hode + "Kari ?;1;2;3;4;2;Flott innsats\n"
                           "\xC5se;5;6;7;8;6;Flott innsats\n"},
        // Latin-1 lacks the typographic apostrophe that Windows-1252 holds
        // at 0x92, a control character in Latin-1: '?' in the table and in
        // a message alike.
        kodet_liste{
            "apostrof_i_latin1", latin1,
            "Kari O\xE2\x80\x99Neil;1;2;3;4\n"
            "Per O\xE2\x80\x99Neil;1;x;3;4\n",
            hode + "Kari O?Neil;1;2;3;4;2;Flott innsats\n",
            "snittliste: -:2: ikke et helt tall: \"Per O?Neil;1;x;3;4\"\n", 1}),
    [](const auto& i) { return i.param.navn; });

// A file name in a Latin-1 locale is that locale's bytes, and a message
// shows its letters as they are.
class filnavn_norsk_lokale : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(LOKALER "/") + latin1 +
                                 "/LC_CTYPE")) {
      GTEST_SKIP() << "no " << latin1 << " locale in " LOKALER;
    }
  }
};

TEST_F(filnavn_norsk_lokale, aerlig_i_latin1) {
  struct fil {
    std::string sti;
    ~fil() { std::filesystem::remove(sti); }
  } aerlig{std::string(P_tmpdir) + "/snittliste-" + std::to_string(getpid()) +
           "-\xE6rlig.csv"};
  std::ofstream(aerlig.sti, std::ios::binary) << "Per;1;x;3;4\n";
  const kjoring k = kjor({SNITTLISTE, aerlig.sti}, "",
                         {"LOCPATH=" LOKALER, std::string("LC_ALL=") + latin1,
                          "PATH=/usr/bin:/bin"});
  EXPECT_EQ(k.ut, hode);
  EXPECT_EQ(k.feil, "snittliste: " + aerlig.sti +
                        ":1: ikke et helt tall: \"Per;1;x;3;4\"\n");
  EXPECT_EQ(k.status, 1);
}

}  // namespace
