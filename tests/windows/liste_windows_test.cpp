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
// Windows-1252's characters from U+0080 up that are not Latin-1's.
const struct {
  char32_t u;
  char b;
} cp1252_utenfor_latin1[] = {
    {0x20AC, '\x80'}, {0x201A, '\x82'}, {0x0192, '\x83'}, {0x201E, '\x84'},
    {0x2026, '\x85'}, {0x2020, '\x86'}, {0x2021, '\x87'}, {0x02C6, '\x88'},
    {0x2030, '\x89'}, {0x0160, '\x8A'}, {0x2039, '\x8B'}, {0x0152, '\x8C'},
    {0x017D, '\x8E'}, {0x2018, '\x91'}, {0x2019, '\x92'}, {0x201C, '\x93'},
    {0x201D, '\x94'}, {0x2022, '\x95'}, {0x2013, '\x96'}, {0x2014, '\x97'},
    {0x02DC, '\x98'}, {0x2122, '\x99'}, {0x0161, '\x9A'}, {0x203A, '\x9B'},
    {0x0153, '\x9C'}, {0x017E, '\x9E'}, {0x0178, '\x9F'},
};

// UTF-8 text as a Windows file gets it: Windows-1252, '?' for what it
// lacks, CR LF.
std::string windows_tekst(const std::string& utf8) {
  std::string ut;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t u = n == 1 ? b : b & (0x3F >> (n - 1));
    for (std::size_t k = 1; k < n; ++k) u = u << 6 | (utf8[i + k] & 0x3F);
    i += n;
    if (u == '\n') ut += '\r';
    char c = u < 0x80 || (u >= 0xA0 && u <= 0xFF) ? static_cast<char>(u) : '?';
    for (const auto& t : cp1252_utenfor_latin1) c = t.u == u ? t.b : c;
    ut += c;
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

// --ut-tegnsett in a pipe on Windows: UTF-16LE in binary mode, its line
// ends CR LF in units of their own and no more; UTF-8 in text mode, CR LF,
// and without a mark, which only an empty file gets.
TEST_F(liste_windows, ut_tegnsett) {
  const std::string liste = "\xC5\x81ukasz;1;2;3;4\n";
  const std::string rad = "\xC5\x81ukasz;1;2;3;4;2;Flott innsats\r\n";
  std::string crlf_hode;
  for (const char c : hode) crlf_hode += c == '\n' ? "\r\n" : std::string(1, c);
  const kjoring utf16le =
      kjor({WINE, SNITTLISTE_WINDOWS_EXE, "--ut-tegnsett=utf-16le"}, liste,
           wine().miljo);
  EXPECT_EQ(utf16le.ut, utf16(crlf_hode + rad, true));
  EXPECT_EQ(utf16le.status, 0);
  const kjoring utf8 =
      kjor({WINE, SNITTLISTE_WINDOWS_EXE, "--ut-tegnsett=utf-8"}, liste,
           wine().miljo);
  EXPECT_EQ(utf8.ut, crlf_hode + rad);
  EXPECT_EQ(utf8.status, 0);
}

}  // namespace
