// The program run as a user runs it: bytes in, bytes out, exit status.
#include "dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "utf16.h"
#include "windows_tekst.h"

namespace {

using namespace dialog;

class dialog_linux : public testing::TestWithParam<tilfelle> {};

TEST_P(dialog_linux, som_ventet) {
  sjekk({{program()}, miljo("C.UTF-8"), uendret, uendret, false}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(tabell, dialog_linux,
                         testing::ValuesIn(felles_tilfeller()),
                         [](const testing::TestParamInfo<tilfelle>& i) {
                           return i.param.navn;
                         });

TEST(dialog, lokale_som_ikke_finnes) {
  const kjoring k = kjor_program(fire_inn(), "xx_YY.UTF-8");
  EXPECT_EQ(k.ut, "");
  EXPECT_EQ(k.feil,
            "Can't set the specified locale! Check LANG, LC_CTYPE, LC_ALL.\n");
  EXPECT_EQ(k.status, 1);
}

// The ASCII-only C locale gets UTF-8, as the terminals of today expect.
TEST(c_lokale, gir_utf8) {
  const kjoring k = kjor_program(fire_inn(), "C");
  EXPECT_EQ(k.ut, fire_ut());
  EXPECT_EQ(k.status, 0);
}

// ... and reads UTF-8 too: a letter in a rejected token is one character.
TEST(c_lokale, leser_utf8) {
  const kjoring k = kjor_program("1\xC3\xB8 9\n1 2 3 4\n", "C");
  EXPECT_EQ(k.feil,
            "Ugyldig verdi \"1\xC3\xB8\": skriv et helt tall.\n"
            "Hoppet over resten av linjen: \"9\"\n" +
                avviste(1));
  EXPECT_EQ(k.status, 1);
}

// ... and Windows-1252, as Norwegian Excel saves its CSV: the first byte
// beyond ASCII tells which, in POSIX as in C.
TEST(c_lokale, leser_cp1252_eller_utf8) {
  const struct {
    std::string inn;
    std::string vist;  // UTF-8
  } tilfeller[] = {
      {"K\xE5re 9\n1 2 3 4\n", "K\xC3\xA5re"},
      {"\xC3\x85se 9\n1 2 3 4\n", "\xC3\x85se"},
  };
  for (const char* lokale : {"C", "POSIX"}) {
    for (const auto& t : tilfeller) {
      SCOPED_TRACE(std::string(lokale) + ": " + t.vist);
      const kjoring k = kjor_program(t.inn, lokale);
      EXPECT_EQ(k.ut, banner() + forste + alle_fire + resultat +
                          "2 Flott innsats \n" + neste + forste + "\n");
      EXPECT_EQ(k.feil, "Ugyldig verdi \"" + t.vist +
                            "\": skriv et helt tall.\n"
                            "Hoppet over resten av linjen: \"9\"\n" +
                            avviste(1));
      EXPECT_EQ(k.status, 1);
    }
  }
}

// Only the character-handling locale is selected: an unknown locale for
// another category changes nothing.
TEST(dialog, ukjent_lc_time) {
  const kjoring k =
      kjor({program()}, fire_inn(),
           {"LC_CTYPE=C.UTF-8", "LC_TIME=xx_YY.UTF-8", "PATH=/usr/bin:/bin"});
  EXPECT_EQ(k.ut, fire_ut());
  EXPECT_EQ(k.feil, "");
  EXPECT_EQ(k.status, 0);
}

// Some file systems report a lost write only when the file is closed.
TEST(dialog, lukking_som_feiler) {
  const kjoring k =
      kjor({program()}, fire_inn(),
           {"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin", "LD_PRELOAD=" LUKK_FEILER,
            // The sanitizer build's runtime need not come first.
            "ASAN_OPTIONS=verify_asan_link_order=0"});
  EXPECT_EQ(k.ut, fire_ut());
  EXPECT_EQ(k.feil,
            "snittplassering: skrivefeil p\xC3\xA5 standard ut: "
            "Input/output error\n");
  EXPECT_EQ(k.status, 1);
}

// A read that fails cuts the line: a value whose token it cut is not
// taken, and the participant that value would finish gets no result; one
// finished before it on the line keeps its. Nothing cut is judged.
struct lesefeil {
  const char* navn;
  std::string inn;
  int lest;  // bytes given before every read fails
  std::string ut;
  std::string feil;  // before the failure line
};

void PrintTo(const lesefeil& l, std::ostream* os) { *os << l.navn; }

class avbrutt_lesing : public testing::TestWithParam<lesefeil> {};

TEST_P(avbrutt_lesing, tar_ikke_det_avbrutte) {
  const lesefeil& l = GetParam();
  const kjoring k =
      kjor({program()}, l.inn,
           {"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin", "LD_PRELOAD=" LES_FEILER,
            "SNITT_LES_FEIL_ETTER=" + std::to_string(l.lest),
            "ASAN_OPTIONS=verify_asan_link_order=0"});
  EXPECT_EQ(k.ut, banner() + l.ut + "\n");
  EXPECT_EQ(k.feil, l.feil +
                        "snittplassering: lesefeil p\xC3\xA5 standard inn: "
                        "Input/output error\n");
  EXPECT_EQ(k.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    tabell, avbrutt_lesing,
    testing::Values(
        lesefeil{"fjerde_verdi_kuttet", "1 1 1 45\n", 7, alle_fire, ""},
        lesefeil{"fjerde_verdi_hel", "1 1 1 45\n", 9,
                 deltager_vist(1, 1, 1, 45) + forste, ""},
        lesefeil{"forrige_deltager_beholdes", "1 1 1 45 2 2 2 25\n", 16,
                 deltager_vist(1, 1, 1, 45) + alle_fire, ""},
        // Cut, "ab" would have been rejected; the token may go on.
        lesefeil{"avvist_token_kuttet", "1 abc\n", 4, forste + andre, ""},
        // In rows, a row cut short is no row that ended short.
        lesefeil{"rad_kuttet", "1;2;3;4\n5;6;", 12,
                 deltager_vist(1, 2, 3, 4) + forste + andre + tredje, ""},
        lesefeil{"rad_kuttet_i_verdi", "1;2;3;4\n5;6;7;8\n", 15,
                 deltager_vist(1, 2, 3, 4) + alle_fire, ""},
        // Ctrl+Z ended the input: the failure after it cuts nothing.
        lesefeil{"feil_etter_ctrl_z",
                 "1 1 1 45\x1a"
                 " 5\n",
                 9, deltager_vist(1, 1, 1, 45) + forste, ""}),
    [](const auto& i) { return i.param.navn; });

// The count of rejected values closes the dialogue, before a failure line.
TEST(dialog, antall_avviste_foer_feillinje) {
  const kjoring k =
      kjor({program()}, "x\n1 2 3 4\n",
           {"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin", "LD_PRELOAD=" LUKK_FEILER,
            "ASAN_OPTIONS=verify_asan_link_order=0"});
  EXPECT_EQ(k.ut, banner() + forste + alle_fire + resultat +
                      "2 Flott innsats \n" + neste + forste + "\n");
  EXPECT_EQ(k.feil, "Ugyldig verdi \"x\": skriv et helt tall.\n" + avviste(1) +
                        "snittplassering: skrivefeil p\xC3\xA5 standard ut: "
                        "Input/output error\n");
  EXPECT_EQ(k.status, 1);
}

// A run in a Norwegian locale: all three streams, byte for byte as that
// locale's character set has them.
struct i_lokale {
  const char* navn;
  const char* tegnsett;  // of nb_NO
  std::string inn;
  const char* omdirigering;  // for sh, such as ">/dev/full"
  std::string ut;
  std::string feil;
  int status;
  bool norske_meldinger = false;  // the system words the cause
};

void PrintTo(const i_lokale& l, std::ostream* os) { *os << l.navn; }

// The Norwegian locales, made in LOKALER by the setup test lokaler once
// for a whole ctest run.
class norsk_lokale : public testing::TestWithParam<i_lokale> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(LOKALER "/nb_NO.") +
                                 GetParam().tegnsett + "/LC_CTYPE")) {
      GTEST_SKIP() << "no nb_NO locales in " LOKALER
                      "; ctest's setup test "
                      "lokaler makes them, or says why it cannot "
                      "(localedef from libc-bin, the nb_NO source from "
                      "locales)";
    }
    // The system's messages in Norwegian come with libc-l10n.
    if (GetParam().norske_meldinger &&
        !std::filesystem::exists("/usr/share/locale/nb/LC_MESSAGES/libc.mo")) {
      GTEST_SKIP() << "the C library's Norwegian messages are missing; "
                      "install the package 'libc-l10n'";
    }
  }
};

TEST_P(norsk_lokale, som_ventet) {
  const i_lokale& l = GetParam();
  std::vector<std::string> argv = {program()};
  if (*l.omdirigering != '\0') {
    argv.insert(
        argv.begin(),
        {"/bin/sh", "-c", std::string("exec \"$@\" ") + l.omdirigering, "sh"});
  }
  const kjoring k =
      kjor(argv, l.inn,
           {"LOCPATH=" LOKALER, std::string("LC_ALL=nb_NO.") + l.tegnsett,
            "PATH=/usr/bin:/bin"});
  EXPECT_EQ(k.ut, l.ut);
  EXPECT_EQ(k.feil, l.feil);
  EXPECT_EQ(k.status, l.status);
}

// A rejected token, the rest of its line dropped, then 1 2 3 4.
std::string avvist_latin1() {
  return windows_1252(banner() + forste + alle_fire + resultat +
                      "2 Flott innsats \n" + neste + forste + "\n");
}

std::vector<i_lokale> i_norske_lokaler() {
  return {
      {"dialog_i_latin1", "ISO-8859-1", fire_inn(), "", windows_1252(fire_ut()),
       "", 0},
      {"bokstav_vist_i_latin1", "ISO-8859-1", "1\xF8 9\n1 2 3 4\n", "",
       avvist_latin1(),
       "Ugyldig verdi \"1\xF8\": skriv et helt tall.\n"
       "Hoppet over resten av linjen: \"9\"\n" +
           windows_1252(avviste(1)),
       1},
      // A NUL byte is one character in a single-byte locale, as anywhere.
      {"nul_i_latin1", "ISO-8859-1",
       "12" + std::string(1, '\0') + "3 9\n1 2 3 4\n", "", avvist_latin1(),
       "Ugyldig verdi \"12?3\": skriv et helt tall.\n"
       "Hoppet over resten av linjen: \"9\"\n" +
           windows_1252(avviste(1)),
       1},
      // A file from an editor that saves UTF-8 without a mark.
      {"utf8_fil_i_latin1", "ISO-8859-1", "P\xC3\xA5meldte\n1 2 3 4\n", "",
       avvist_latin1(),
       "Ugyldig verdi \"P\xE5meldte\": skriv et helt tall.\n" +
           windows_1252(avviste(1)),
       1},
      // Latin-1 lacks the euro sign: '?', never Windows-1252's 0x80.
      {"euro_i_latin1", "ISO-8859-1", "5\xE2\x82\xAC 9\n1 2 3 4\n", "",
       avvist_latin1(),
       "Ugyldig verdi \"5?\": skriv et helt tall.\n"
       "Hoppet over resten av linjen: \"9\"\n" +
           windows_1252(avviste(1)),
       1},
      // U+B8C3 is C3 B8 in little-endian order: still UTF-16, not UTF-8.
      {"utf16_i_latin1", "ISO-8859-1",
       utf16("\xEB\xA3\x83\xC3\xB8 9\r\n1 2 3 4\r\n", true), "",
       avvist_latin1(),
       "Ugyldig verdi \"?\xF8\": skriv et helt tall.\n"
       "Hoppet over resten av linjen: \"9\"\n" +
           windows_1252(avviste(1)),
       1},
      // Excel's Windows-1252 in a UTF-8 locale.
      {"cp1252_fil_i_utf8", "UTF-8", "K\xE5re 9\n1 2 3 4\n", "",
       banner() + forste + alle_fire + resultat + "2 Flott innsats \n" + neste +
           forste + "\n",
       "Ugyldig verdi \"K\xC3\xA5re\": skriv et helt tall.\n"
       "Hoppet over resten av linjen: \"9\"\n" +
           avviste(1),
       1},
      // Each failure line with its cause as the system words it in
      // Norwegian.
      {"feilmelding_i_latin1", "ISO-8859-1", fire_inn(), ">/dev/full", "",
       "snittplassering: skrivefeil p\xE5 standard ut: Ikke mer plass "
       "p\xE5 enheten\n",
       1, true},
      {"full_disk_i_utf8", "UTF-8", fire_inn(), ">/dev/full", "",
       "snittplassering: skrivefeil p\xC3\xA5 standard ut: Ikke mer plass "
       "p\xC3\xA5 enheten\n",
       1, true},
      {"lukket_standard_ut_i_utf8", "UTF-8", fire_inn(), ">&-", "",
       "snittplassering: skrivefeil p\xC3\xA5 standard ut: Ugyldig "
       "fildeskriptor\n",
       1, true},
      {"lukket_standard_inn_i_utf8", "UTF-8", fire_inn(), "<&- >/dev/null", "",
       "snittplassering: lesefeil p\xC3\xA5 standard inn: Ugyldig "
       "fildeskriptor\n",
       1, true},
  };
}

INSTANTIATE_TEST_SUITE_P(tabell, norsk_lokale,
                         testing::ValuesIn(i_norske_lokaler()),
                         [](const testing::TestParamInfo<i_lokale>& i) {
                           return i.param.navn;
                         });

}  // namespace
