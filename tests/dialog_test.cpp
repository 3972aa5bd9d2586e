// The program run as a user runs it: bytes in, bytes out, exit status.
#include "dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace dialog;

// The shared cases are written as UTF-8 with LF line ends, just what a run in C.UTF-8 shows, so
// their text needs no conversion here.
std::string uendret(const std::string& s) { return s; }

class dialog_linux : public testing::TestWithParam<tilfelle> {};

TEST_P(dialog_linux, som_ventet) {
  sjekk({{program()}, miljo("C.UTF-8"), uendret}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(tabell, dialog_linux,
                         testing::ValuesIn(felles_tilfeller()),
                         [](const testing::TestParamInfo<tilfelle>& i) {
                           return i.param.navn;
                         });

TEST(dialog, lokale_som_ikke_finnes) {
  const kjoring k = kjor_program(fire_inn(), "xx_YY.UTF-8");
  // Not even the banner: the locale is settled before anything is shown.
  EXPECT_EQ(k.ut, "");
  EXPECT_EQ(k.feil,
            "Can't set the specified locale! Check LANG, LC_CTYPE, LC_ALL.\n");
  EXPECT_EQ(k.status, 1);
}

// The ASCII-only C locale gets UTF-8, as the terminals of today expect.
TEST(tegnsett, c_lokale_gir_utf8) {
  const kjoring k = kjor_program(fire_inn(), "C");
  EXPECT_EQ(k.ut, fire_ut());
  EXPECT_EQ(k.status, 0);
}

// Builds a Latin-1 locale once for the suite, in a temporary directory that LOCPATH points to, so
// none need be installed. Where it cannot be built, the tests are skipped.
class latin1_lokale : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    char mal[] = "/tmp/snitt-lokale-XXXXXX";
    if (mkdtemp(mal) == nullptr) return;
    // Set before localedef runs, so that the directory is removed even if that fails; left empty,
    // it tells TearDownTestSuite that there is nothing to remove.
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
  // Latin-1 has ø as the one byte F8, where the recorded session holds C3 B8.
  EXPECT_EQ(k.ut, enkeltbyte(fire_ut()));
  EXPECT_EQ(k.status, 0);
}

TEST_F(latin1_lokale, feilmelding_i_latin1) {
  // The shell takes program() as $0, and exec puts it in the shell's place, so the status is the
  // program's own. Every write to /dev/full fails as on a full disk.
  const kjoring k = kjor({"/bin/sh", "-c", "exec \"$0\" >/dev/full", program()},
                         fire_inn(), miljo());
  EXPECT_EQ(k.feil, "snittplassering: skrivefeil p\xE5 standard ut\n");
  EXPECT_EQ(k.status, 1);
}

}  // namespace
