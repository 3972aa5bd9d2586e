// snittliste.exe under Wine: the same cases, its table in Windows-1252
// with CR LF line ends when redirected, as Excel opens it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "liste.h"
#include "utf16.h"
#include "windows_tekst.h"
#include "wine.h"

namespace {

using namespace liste;

// snittliste.exe; a list it reads is saved as ANSI, its letters single
// bytes and its line ends as they are.
plattform wine() { return under_wine(SNITTLISTE_WINDOWS_EXE); }

class liste_windows : public windows,
                      public testing::WithParamInterface<tilfelle> {};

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

// snittliste.exe reads a list in Windows-1252 unless its bytes show
// UTF-8 or UTF-16, and writes Windows-1252 with CR LF.
TEST_F(liste_windows, i_tegnsettet_bytene_viser) {
  const struct {
    const char* navn;
    std::string liste;  // bytes
    std::string ut;     // UTF-8 with LF line ends
    std::string feil;
    int status;
  } tilfeller[] = {
      // Norwegian Excel's "CSV (semikolonseparert)".
      {"excel",
       "Nr;Navn;Plass 1;Plass 2;Plass 3;Plass 4\r\n"
       "1023;K\xE5re Olsen;3;5;7;9\r\n"
       "K\xE5re;1;x;3;4\r\n",
       hode + "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n",
       "snittliste: -:3: ikke et helt tall: \"K\xC3\xA5re;1;x;3;4\"\n", 1},
      // \xC3\x85 would be two letters of Windows-1252 too; it is U+00C5.
      {"utf8_med_aa_forst",
       "\xC3\x85se \xC3\x98"
       "deg\xC3\xA5rd;12;30;7;0\n",
       hode + "\xC3\x85se \xC3\x98"
              "deg\xC3\xA5rd;12;30;7;0;12;P\xC3\xA5 det jevne\n",
       "", 0},
      // U+B8C3 is C3 B8 in little-endian order: still UTF-16, not UTF-8.
      {"utf16_ligner_utf8",
       utf16("Kari \xEB\xA3\x83\t1\t2\t3\t4\r\n\xC3\x85se\t5\t6\t7\t8\r\n",
             true),
       hode + "Kari ?;1;2;3;4;2;Flott innsats\n"
              "\xC3\x85se;5;6;7;8;6;Flott innsats\n",
       "", 0},
  };
  const plattform p = wine();
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    const kjoring k = kjor(p.kommando, t.liste, p.miljo);
    EXPECT_EQ(k.ut, windows_tekst(t.ut));
    EXPECT_EQ(k.feil, windows_tekst(t.feil));
    EXPECT_EQ(k.status, t.status);
  }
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
  // 🎣, beyond the first plane: a surrogate pair in UTF-16.
  const std::string liste = "\xC5\x81ukasz \xF0\x9F\x8E\xA3;1;2;3;4\n";
  const std::string rad =
      "\xC5\x81ukasz \xF0\x9F\x8E\xA3;1;2;3;4;2;Flott innsats\r\n";
  const std::string crlf_hode = crlf(hode);
  const kjoring utf16le =
      kjor({WINE, SNITTLISTE_WINDOWS_EXE, "--ut-tegnsett=utf-16le"}, liste,
           wine().miljo);
  EXPECT_EQ(utf16le.ut,
            utf16(crlf_hode + "\xC5\x81ukasz ", true) + "\x3C\xD8\xA3\xDF" +
                utf16(";1;2;3;4;2;Flott innsats\r\n", true).substr(2));
  EXPECT_EQ(utf16le.status, 0);
  const kjoring utf8 =
      kjor({WINE, SNITTLISTE_WINDOWS_EXE, "--ut-tegnsett=utf-8"}, liste,
           wine().miljo);
  EXPECT_EQ(utf8.ut, crlf_hode + rad);
  EXPECT_EQ(utf8.status, 0);
}

// Under 2>&1 a missing file is named between the rows of the files before
// and after it, as they were read.
TEST_F(liste_windows, melding_mellom_filenes_rader) {
  const midlertidig_fil a("Ola;1;2;3;4\r\n");
  const midlertidig_fil b("Kari;5;6;7;8\r\n");
  const std::string mangler = std::string(P_tmpdir) + "/snittliste-mangler-" +
                              std::to_string(getpid()) + "-rekkefolge";
  const kjoring k = kjor({"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", WINE,
                          SNITTLISTE_WINDOWS_EXE, a.sti, mangler, b.sti},
                         "", wine().miljo);
  EXPECT_EQ(k.ut, windows_tekst(hode + "Ola;1;2;3;4;2;Flott innsats\n") +
                      "snittliste: " + mangler +
                      ": No such file or directory\r\n" +
                      windows_tekst("Kari;5;6;7;8;6;Flott innsats\n"));
  EXPECT_EQ(k.status, 1);
}

// At a Ctrl+Z in a pipe the first member, held for the next line, is out
// before the rest of the pipe is awaited.
TEST_F(liste_windows, ctrl_z_skriver_foerste_medlem_foer_resten) {
  const barn b = start(
      {"/bin/sh", "-c", "exec \"$@\" 2>&1", "sh", WINE, SNITTLISTE_WINDOWS_EXE},
      wine().miljo);
  const auto send = [&b](const std::string& tekst) {
    ASSERT_EQ(write(b.inn, tekst.data(), tekst.size()),
              static_cast<ssize_t>(tekst.size()));
  };
  send("Ola;3;5;7;9\r\n\x1A");
  EXPECT_EQ(les_til(b.ut, "innsats\r\n", 60),
            windows_tekst(hode + "Ola;3;5;7;9;6;Flott innsats\n"));
  send("Per;9;9;9;9\r\n");
  close(b.inn);
  EXPECT_EQ(les_til(b.ut, "\xFF", 60),
            "snittliste: -:2: tekst etter Ctrl+Z (0x1A) er ikke lest\r\n");
  close(b.ut);
  EXPECT_EQ(vent(b.pid), 1);
}

// Into an empty file, as Excel opens a table: with --ut-tegnsett=utf-8 a
// mark first and every letter kept; without, Windows-1252 and '?' for a
// letter it lacks.
TEST_F(liste_windows, ut_tegnsett_til_tom_fil) {
  const std::string liste = "\xC5\x81ukasz \xC3\x85se;1;2;3;4\n";
  const struct {
    std::vector<std::string> valg;
    std::string ventet;
  } tilfeller[] = {
      {{"--ut-tegnsett=utf-8"},
       "\xEF\xBB\xBF" + crlf(hode) +
           "\xC5\x81ukasz \xC3\x85se;1;2;3;4;2;Flott innsats\r\n"},
      {{}, crlf(hode) + "?ukasz \xC5se;1;2;3;4;2;Flott innsats\r\n"},
  };
  for (const auto& t : tilfeller) {
    const midlertidig_fil tabell;
    std::vector<std::string> argv = {"/bin/sh",
                                     "-c",
                                     "f=$1; shift; exec \"$@\" >\"$f\"",
                                     "sh",
                                     tabell.sti,
                                     WINE,
                                     SNITTLISTE_WINDOWS_EXE};
    argv.insert(argv.end(), t.valg.begin(), t.valg.end());
    const kjoring k = kjor(argv, liste, wine().miljo);
    EXPECT_EQ(les_fil(tabell.sti), t.ventet);
    EXPECT_EQ(k.status, 0);
  }
}

}  // namespace
