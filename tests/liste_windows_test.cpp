// snittliste.exe under Wine: the same cases, its table in Windows-1252
// with CR LF line ends when redirected, as Excel opens it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "liste.h"

namespace {

using namespace liste;

// The Latin-1 letters of UTF-8 text as single bytes, LF as CR LF.
std::string windows_tekst(const std::string& utf8) {
  std::string ut;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if ((b == 0xC2 || b == 0xC3) && i + 1 < utf8.size()) {
      ut += static_cast<char>(((b & 0x03) << 6) | (utf8[++i] & 0x3F));
    } else {
      if (utf8[i] == '\n') ut += '\r';
      ut += utf8[i];
    }
  }
  return ut;
}

// A list saved as ANSI: the letters as single bytes, the line ends kept.
std::string ansi(const std::string& utf8) {
  std::string ut;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    ut += (b == 0xC2 || b == 0xC3) && i + 1 < utf8.size()
              ? static_cast<char>(((b & 0x03) << 6) | (utf8[++i] & 0x3F))
              : utf8[i];
  }
  return ut;
}

plattform wine() {
  const char* hjem = std::getenv("HOME");
  return {{WINE, SNITTLISTE_WINDOWS_EXE},
          {"WINEPREFIX=" WINEPREFIKS, "WINEDEBUG=-all", "LC_ALL=C.UTF-8",
           "PATH=/usr/bin:/bin", std::string("HOME=") + (hjem ? hjem : "/tmp")},
          windows_tekst,
          ansi,
          true};
}

// Skips, saying why, where the .exe or Wine is missing; CI fails on a
// skip (.ci/uten_hopp).
class liste_windows : public testing::TestWithParam<tilfelle> {
 protected:
  void SetUp() override {
    std::string mangler;
    if (!std::filesystem::exists(SNITTLISTE_WINDOWS_EXE)) {
      mangler = SNITTLISTE_WINDOWS_EXE " is missing (make windows)";
    } else if (!std::filesystem::exists(WINE)) {
      mangler = "wine is missing (apt-get install wine wine64)";
    }
    if (mangler.empty()) return;
    GTEST_SKIP() << mangler;
  }
};

TEST_P(liste_windows, som_ventet) { sjekk(wine(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(tabell, liste_windows,
                         testing::ValuesIn(felles_tilfeller(true)),
                         [](const testing::TestParamInfo<tilfelle>& i) {
                           return i.param.navn;
                         });

// On Windows /? asks for help, and any other /... is a file.
TEST_F(liste_windows, spoersmaalstegn_gir_hjelp) {
  const kjoring k =
      kjor({WINE, SNITTLISTE_WINDOWS_EXE, "/x", "/?"}, "", wine().miljo);
  EXPECT_EQ(k.ut.rfind("Bruk: snittliste [VALG]... [FIL]...\r\n", 0), 0U);
  EXPECT_EQ(k.feil, "");
  EXPECT_EQ(k.status, 0);
}

// A list named outside the ANSI code page opens: the name comes from the
// wide command line. A message shows the name by the message rules: its
// letters that Windows-1252 lacks as '?'.
TEST_F(liste_windows, navn_utenfor_ansi) {
  const std::string stamme =
      std::string(P_tmpdir) + "/snittliste-" + std::to_string(getpid());
  struct fil {
    std::string sti;
    ~fil() { std::filesystem::remove(sti); }
  } gresk{stamme + "-\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1.csv"};  // Ωμέγα
  std::ofstream(gresk.sti, std::ios::binary) << "Ola;1;2;3;4\n";
  const std::string kyrillisk =
      "-\xC3\x85se-\xD0\x96\xD1\x83\xD0\xBA.csv";  // Åse-Жук
  const kjoring k = kjor(
      {WINE, SNITTLISTE_WINDOWS_EXE, gresk.sti, "--sorter", stamme + kyrillisk},
      "", wine().miljo);
  EXPECT_EQ(k.ut, windows_tekst(hode + "Ola;1;2;3;4;2;Flott innsats\n"));
  EXPECT_EQ(k.feil, "snittliste: " + stamme +
                        "-\xC5se-???.csv: No such file or directory\r\n");
  EXPECT_EQ(k.status, 1);
}

// A file, as redirected input, is Windows-1252: its typographic
// apostrophe, 0x92, is a letter kept in the table and in a message, not
// Latin-1's control character.
TEST_F(liste_windows, apostrof_fra_fil) {
  const midlertidig_fil liste(
      "Kari O\x92Neil;1;2;3;4\r\nPer O\x92Neil;1;x;3;4\r\n");
  const kjoring k = kjor({"/bin/sh", "-c", "exec \"$0\" \"$1\" <\"$2\"", WINE,
                          SNITTLISTE_WINDOWS_EXE, liste.sti},
                         "", wine().miljo);
  EXPECT_EQ(k.ut,
            windows_tekst(hode) + "Kari O\x92Neil;1;2;3;4;2;Flott innsats\r\n");
  EXPECT_EQ(
      k.feil,
      "snittliste: -:2: ikke et helt tall: \"Per O\x92Neil;1;x;3;4\"\r\n");
  EXPECT_EQ(k.status, 1);
}

}  // namespace
