// The program run as a user runs it: bytes in, bytes out, exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dialog.h"

namespace {

using namespace dialog;

kjoring kjor_program(const std::string& inn,
                     const std::string& lokale = "C.UTF-8",
                     const std::vector<std::string>& argumenter = {}) {
  std::vector<std::string> argv{program()};
  argv.insert(argv.end(), argumenter.begin(), argumenter.end());
  return kjor(argv, inn, miljo(lokale));
}

// Runs the program under sh with a redirection of its standard streams.
kjoring kjor_omdirigert(const std::string& omdirigering, const std::string& inn,
                        const std::string& lokale = "C.UTF-8") {
  return kjor({"/bin/sh", "-c", "exec \"$0\" " + omdirigering, program()}, inn,
              miljo(lokale));
}

TEST(dialog, fire_deltagere) {
  const kjoring k = kjor_program(fire_inn());
  EXPECT_EQ(k.ut, fire_ut());
  EXPECT_EQ(k.feil, "");
  EXPECT_EQ(k.status, 0);
}

TEST(dialog, argumenter_endrer_ingenting) {
  const kjoring k =
      kjor_program(fire_inn(), "C.UTF-8", {"--help", "-x", "fil med blank"});
  EXPECT_EQ(k.ut, fire_ut());
  EXPECT_EQ(k.feil, "");
  EXPECT_EQ(k.status, 0);
}

TEST(dialog, lokale_som_ikke_finnes) {
  const kjoring k = kjor_program(fire_inn(), "xx_YY.UTF-8");
  EXPECT_EQ(k.ut, "");
  EXPECT_EQ(k.feil,
            "Can't set the specified locale! Check LANG, LC_CTYPE, LC_ALL.\n");
  EXPECT_EQ(k.status, 1);
}

struct tilfelle {
  const char* navn;
  std::string inn;
  std::string ut;  // after the banner
  std::string feil;
};

std::string ugyldig(const std::string& vist) {
  return "Ugyldig verdi \"" + vist + "\": skriv et helt tall.\n";
}

// Participant 1, 2, 3, 4 gives 2 and the first rating.
const std::string to_flott = resultat + "2 Flott innsats \n" + neste;

void PrintTo(const tilfelle& t, std::ostream* os) {
  *os << testing::PrintToString(t.inn);
}

class inndata : public testing::TestWithParam<tilfelle> {};

TEST_P(inndata, gir_riktig_dialog) {
  const tilfelle& t = GetParam();
  const kjoring k = kjor_program(t.inn);
  EXPECT_EQ(k.ut, banner() + t.ut);
  EXPECT_EQ(k.feil, t.feil);
  EXPECT_EQ(k.status, 0);
}

std::string avvist_forst(const std::string& token) {
  return token + " 9\n1 2 3 4\n";
}
const std::string etter_avvist_forst =
    forste + alle_fire + to_flott + forste + "\n";

INSTANTIATE_TEST_SUITE_P(
    tabell, inndata,
    testing::Values(
        tilfelle{"tekst", avvist_forst("abc"), etter_avvist_forst,
                 ugyldig("abc")},
        tilfelle{"desimaltall", avvist_forst("1.5"), etter_avvist_forst,
                 ugyldig("1.5")},
        tilfelle{"tall_og_tekst", avvist_forst("12abc"), etter_avvist_forst,
                 ugyldig("12abc")},
        tilfelle{"dobbelt_fortegn", avvist_forst("--3"), etter_avvist_forst,
                 ugyldig("--3")},
        tilfelle{"for_stort", avvist_forst("99999999999"), etter_avvist_forst,
                 ugyldig("99999999999")},
        tilfelle{"styretegn_vises_ikke", avvist_forst("a\x1b[2Jb"),
                 etter_avvist_forst, ugyldig("a?[2Jb")},
        tilfelle{"tidligere_verdier_beholdes", "1 2 x 9\n3 4\n",
                 forste + andre + tredje + tredje + fjerde + to_flott + forste +
                     "\n",
                 ugyldig("x")},
        tilfelle{"slutt_midt_i_deltager", "1 2", forste + andre + tredje + "\n",
                 ""},
        tilfelle{"tom_inndata", "", forste + "\n", ""},
        tilfelle{"store_tall", "2147483647 2147483647 2147483647 2147483647",
                 alle_fire + resultat + "2147483647 Her m\xC3\xA5 det forbedres \n" +
                     neste + forste + "\n",
                 ""}),
    [](const testing::TestParamInfo<tilfelle>& i) { return i.param.navn; });

TEST(feil, full_disk) {
  const kjoring k = kjor_omdirigert(">/dev/full", fire_inn());
  EXPECT_EQ(k.feil, "snittplassering: skrivefeil p\xC3\xA5 standard ut\n");
  EXPECT_EQ(k.status, 1);
}

TEST(feil, lukket_standard_ut) {
  const kjoring k = kjor_omdirigert(">&-", fire_inn());
  EXPECT_EQ(k.feil, "snittplassering: skrivefeil p\xC3\xA5 standard ut\n");
  EXPECT_EQ(k.status, 1);
}

TEST(feil, lukket_standard_inn) {
  const kjoring k = kjor_omdirigert("<&-", "");
  EXPECT_EQ(k.ut, banner() + forste + "\n");
  EXPECT_EQ(k.feil, "snittplassering: lesefeil p\xC3\xA5 standard inn\n");
  EXPECT_EQ(k.status, 1);
}

// The ASCII-only C locale gets UTF-8, as the terminals of today expect.
TEST(tegnsett, c_lokale_gir_utf8) {
  const kjoring k = kjor_program(fire_inn(), "C");
  EXPECT_EQ(k.ut, fire_ut());
  EXPECT_EQ(k.status, 0);
}

std::string latin1(std::string s) {
  for (auto [utf8, tegn] : {std::pair{"\xC3\xA5", "\xE5"}, {"\xC3\xB8", "\xF8"}}) {
    for (std::size_t i; (i = s.find(utf8)) != std::string::npos;) {
      s.replace(i, 2, tegn);
    }
  }
  return s;
}

class latin1_lokale : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    char mal[] = "/tmp/snitt-lokale-XXXXXX";
    if (mkdtemp(mal) == nullptr) return;
    katalog = mal;
    const std::string kommando = "localedef -i nb_NO -f ISO-8859-1 " + katalog +
                                 "/nb_NO.ISO-8859-1 >/dev/null 2>&1";
    laget = std::system(kommando.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    if (!katalog.empty()) std::filesystem::remove_all(katalog);
  }
  void SetUp() override {
    if (!laget) {
      GTEST_SKIP() << "localedef or the nb_NO locale source is missing; "
                      "install the package 'locales'";
    }
  }
  static std::vector<std::string> miljo() {
    return {"LOCPATH=" + katalog, "LC_ALL=nb_NO.ISO-8859-1",
            "PATH=/usr/bin:/bin"};
  }
  static inline std::string katalog;
  static inline bool laget = false;
};

TEST_F(latin1_lokale, dialog_i_latin1) {
  const kjoring k = kjor({program()}, fire_inn(), miljo());
  EXPECT_EQ(k.ut, latin1(fire_ut()));
  EXPECT_EQ(k.status, 0);
}

TEST_F(latin1_lokale, feilmelding_i_latin1) {
  const kjoring k = kjor({"/bin/sh", "-c", "exec \"$0\" >/dev/full", program()},
                         fire_inn(), miljo());
  EXPECT_EQ(k.feil, "snittplassering: skrivefeil p\xE5 standard ut\n");
  EXPECT_EQ(k.status, 1);
}

}  // namespace
