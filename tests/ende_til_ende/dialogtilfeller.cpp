#include <gtest/gtest.h>

#include <memory>

#include "dialog.h"
#include "utf16.h"

namespace dialog {

namespace {

std::string ugyldig(const std::string& vist) {
  return "Ugyldig verdi \"" + vist + "\": skriv et helt tall.\n";
}

std::string utenfor(const std::string& vist) {
  return "Ugyldig verdi \"" + vist +
         "\": tallet m\xC3\xA5 v\xC3\xA6re mellom -2147483648 og "
         "2147483647.\n";
}

std::string hoppet(const std::string& vist) {
  return "Hoppet over resten av linjen: \"" + vist + "\"\n";
}

// Participant 1, 2, 3, 4 gives 2 and the first rating.
const std::string to_flott = resultat + "2 Flott innsats \n" + neste;

const std::string tom = "Tom verdi: skriv et helt tall.\n";

// A rejected token, the rest of its line dropped, then 1 2 3 4.
tilfelle avvist(const char* navn, const std::string& token,
                const std::string& melding) {
  return {navn, token + " 9\n1 2 3 4\n",
          banner() + forste + alle_fire + to_flott + forste + "\n",
          melding + hoppet("9") + avviste(1), 1};
}

// The same case with its input as a UTF-16LE file.
tilfelle i_utf16(tilfelle t) {
  t.inn = utf16(t.inn, true);
  return t;
}

}  // namespace

std::vector<tilfelle> felles_tilfeller() {
  const std::string skrivefeil =
      "snittplassering: skrivefeil p\xC3\xA5 standard ut: ";
  const std::string x32(32, 'x');
  const std::string etter_ctrl_z =
      "snittplassering: tekst etter Ctrl+Z (0x1A) er ikke lest\n";
  const tilfelle ctrl_z_midt_i{"ctrl_z_midt_i",
                               "1 2 3 4\x1a"
                               "5 6 7 8\n",
                               banner() + alle_fire + to_flott + forste + "\n",
                               etter_ctrl_z, 1};
  tilfelle bom{"bom",
               "\xEF\xBB\xBF"
               "1\xC3\xB8 9\n1 2 3 4\n",
               banner() + forste + alle_fire + to_flott + forste + "\n",
               ugyldig("1\xC3\xB8") + hoppet("9") + avviste(1), 1};
  bom.raa_inn = true;
  // Two participants, as UTF-16 in either byte order and as UTF-8.
  const std::string to = "1 2 3 4\r\n5 6 7 8\r\n";
  const std::string to_ut = banner() + alle_fire + to_flott + alle_fire +
                            resultat + "6 Flott innsats \n" + neste + forste +
                            "\n";
  // Two files, each with its mark, joined.
  const std::string to_filer_ut = banner() + alle_fire + resultat +
                                  "6 Flott innsats \n" + neste + alle_fire +
                                  resultat + "21 P\xC3\xA5 det jevne \n" +
                                  neste + forste + "\n";
  std::vector<tilfelle> unicode = {
      {"utf16le", utf16(to, true), to_ut, ""},
      {"utf16be", utf16(to, false), to_ut, ""},
      {"utf8_med_bom", "\xEF\xBB\xBF" + to, to_ut, ""},
      // Without a mark, the NULs at every other offset of the first 64
      // bytes tell UTF-16.
      {"utf16le_uten_bom", utf16(to, true).substr(2), to_ut, ""},
      {"utf16be_uten_bom", utf16(to, false).substr(2), to_ut, ""},
      {"to_utf8_filer_med_bom",
       "\xEF\xBB\xBF"
       "3 5 7 9\n\xEF\xBB\xBF"
       "12 15 20 40\n",
       to_filer_ut, ""},
      {"to_utf16le_filer_med_bom",
       utf16("3 5 7 9\r\n", true) + utf16("12 15 20 40\r\n", true), to_filer_ut,
       ""},
      // Notepad's UTF-8 has no mark; Windows and Latin-1 locales read it
      // as UTF-8 all the same.
      {"utf8_uten_bom", "P\xC3\xA5meldte\n1 2 3 4\n",
       banner() + forste + alle_fire + to_flott + forste + "\n",
       ugyldig("P\xC3\xA5meldte") + avviste(1), 1},
      // Excel's CSV is Windows-1252: a byte that starts no UTF-8 makes the
      // rest Windows-1252, where the default is UTF-8 as well.
      {"cp1252_uten_bom", "K\xE5re 9\n\xD8ye\n1 2 3 4\n",
       banner() + forste + forste + alle_fire + to_flott + forste + "\n",
       ugyldig("K\xC3\xA5re") + hoppet("9") + ugyldig("\xC3\x98ye") +
           avviste(2),
       1},
      // \xC3\x85 would be two letters of Windows-1252 too; it is U+00C5.
      {"utf8_med_aa_forst", "\xC3\x85se 9\n1 2 3 4\n",
       banner() + forste + alle_fire + to_flott + forste + "\n",
       ugyldig("\xC3\x85se") + hoppet("9") + avviste(1), 1},
      // U+041A is 1A 04: the byte 0x1A inside it ends nothing.
      i_utf16(avvist("utf16_med_1a_byte", "\xD0\x9A", ugyldig("?"))),
      // U+B8C3 is C3 B8, a UTF-8 lead byte and all, in little-endian
      // order: UTF-16 is never taken for UTF-8.
      i_utf16(avvist("utf16_ligner_utf8", "\xEB\xA3\x83\xC3\xB8",
                     ugyldig("?\xC3\xB8"))),
      i_utf16(avvist("utf16_bokstav_vises", "1\xC3\xB8", ugyldig("1\xC3\xB8"))),
  };
  // U+001A is Ctrl+Z.
  unicode.push_back(i_utf16(ctrl_z_midt_i));
  unicode.back().navn = "utf16_ctrl_z";
  // A mark anywhere but at the very start is nothing.
  unicode.push_back({"bom_etter_forkastet_linje",
                     "x\n\xEF\xBB\xBF"
                     "5 6 7 8\n",
                     banner() + forste + alle_fire + resultat +
                         "6 Flott innsats \n" + neste + forste + "\n",
                     ugyldig("x") + avviste(1), 1});
  for (tilfelle& t : unicode) t.raa_inn = true;
  // Output that standard error could not take is a failure too; with
  // nothing to say, a closed standard error is none.
  const tilfelle uten_feil = avvist("feil_til_full_disk", "x", "");
  tilfelle lukket_inn{"lukket_standard_inn",
                      "",
                      banner() + forste + "\n",
                      "snittplassering: lesefeil p\xC3\xA5 standard inn: Bad "
                      "file descriptor\n",
                      1,
                      {},
                      "<&-"};
  // The cause is Windows' own, as Wine words it: its C runtime finds no
  // handle to read from.
  lukket_inn.windows_feil =
      "snittplassering: lesefeil p\xC3\xA5 standard inn: Invalid function.\n";
  tilfelle full_disk{
      "full_disk",
      fire_inn(),
      "",
      skrivefeil + "No space left on device\n",
      1,
      {},
      ">/dev/full",
  };
  full_disk.windows_feil =
      "snittplassering: skrivefeil p\xC3\xA5 standard ut: Disk full.\n";
  tilfelle lukket_ut{"lukket_standard_ut",
                     fire_inn(),
                     "",
                     skrivefeil + "Bad file descriptor\n",
                     1,
                     {},
                     ">&-"};
  lukket_ut.windows_feil =
      "snittplassering: skrivefeil p\xC3\xA5 standard ut: Invalid handle.\n";
  std::vector<tilfelle> alle = {
      {"fire_deltagere", fire_inn(), fire_ut(), ""},
      {"argumenter_endrer_ingenting",
       fire_inn(),
       fire_ut(),
       "",
       0,
       {"--help", "-x", "fil med blank"}},
      avvist("tekst", "abc", ugyldig("abc")),
      avvist("desimaltall", "1.5", ugyldig("1.5")),
      avvist("tall_og_tekst", "12abc", ugyldig("12abc")),
      avvist("dobbelt_fortegn", "--3", ugyldig("--3")),
      avvist("for_stort", "99999999999", utenfor("99999999999")),
      avvist("for_lite", "-2147483649", utenfor("-2147483649")),
      // Out of range, leading zeros are shown as one "0...", within the
      // same 32 characters; a token that is no number keeps them.
      avvist("for_stort_med_nuller", std::string(100, '0') + "99999999999",
             utenfor("0...99999999999")),
      avvist("for_lite_med_nuller", "-0002147483649",
             utenfor("-0...2147483649")),
      avvist("for_stort_med_en_null", "+02147483648",
             utenfor("+0...2147483648")),
      avvist("null_og_tekst", "0x1", ugyldig("0x1")),
      avvist("langt_med_nuller",
             "+" + std::string(50, '0') + std::string(40, '9'),
             utenfor("+0..." + std::string(27, '9') + "...")),
      avvist("nuller_og_tekst", std::string(40, '0') + "1x",
             ugyldig(std::string(32, '0') + "...")),
      avvist("styretegn_vises_ikke", "a\x1b[2Jb\x7f", ugyldig("a?[2Jb?")),
      // Marks that reorder a line or break it: U+202E, U+2066, U+061C,
      // U+2028.
      avvist("retningstegn_vises_ikke",
             "1\xE2\x80\xAE"
             "2\xE2\x81\xA6"
             "3\xD8\x9C\xE2\x80\xA8",
             ugyldig("1?2?3??")),
      avvist("bokstav_vises", "1\xC3\xB8", ugyldig("1\xC3\xB8")),
      avvist("token_paa_32_tegn", x32, ugyldig(x32)),
      avvist("token_paa_33_tegn", x32 + "x", ugyldig(x32 + "...")),
      bom,
      {"bare_cr", "1\r2\r3\r4\rx 9\r5\r6\r7\r8\r",
       banner() + alle_fire + to_flott + forste + alle_fire + resultat +
           "6 Flott innsats \n" + neste + forste + "\n",
       ugyldig("x") + hoppet("9") + avviste(1), 1},
      {"ctrl_z_til_slutt", "1 2 3 4\x1a",
       banner() + alle_fire + to_flott + forste + "\n", ""},
      // Text after Ctrl+Z is named after the count line: a batch that
      // lost it has failed.
      ctrl_z_midt_i,
      {"ctrl_z_etter_avvist",
       "x 9\x1a"
       "1 2 3 4\n5 6 7 8\n",
       banner() + forste + forste + "\n",
       ugyldig("x") + hoppet("9") + avviste(1) + etter_ctrl_z, 1},
      // First of all: the text after it is named all the same.
      {"ctrl_z_foerst",
       "\x1a"
       "1 2 3 4\n",
       banner() + forste + "\n", etter_ctrl_z, 1},
      // Blanks, NULs, line ends and more Ctrl+Z after it are nothing.
      {"ctrl_z_foer_tomt", std::string("1 2 3 4\x1a \t\r\n\0\x1a\n", 12),
       banner() + alle_fire + to_flott + forste + "\n", ""},
      {"tidligere_verdier_beholdes", "1 2 x 9\n3 4\n",
       banner() + forste + andre + tredje + tredje + fjerde + to_flott +
           forste + "\n",
       ugyldig("x") + hoppet("9") + avviste(1), 1},
      // What the rejected token's line still held is named, and the
      // participants after it are whole lines again.
      {"resten_av_linjen_nevnes", "1 2 x 4\n5 6 7 8\n9 10 11 12\n",
       banner() + forste + andre + tredje + tredje + fjerde + resultat +
           "3 Flott innsats \n" + neste + alle_fire + resultat +
           "8 Flott innsats \n" + neste + forste + andre + tredje + "\n",
       ugyldig("x") + hoppet("4") + siste(2) + avviste(1), 1},
      {"resten_trimmes_og_kortes",
       "x \t 1\t2" + std::string(40, 'y') + " ;\n1 2 3 4\n",
       banner() + forste + alle_fire + to_flott + forste + "\n",
       ugyldig("x") + hoppet("1?2" + std::string(29, 'y') + "...") + avviste(1),
       1},
      {"ingen_rest", "1 x \n2 3 4\n",
       banner() + forste + andre + andre + tredje + fjerde + to_flott + forste +
           "\n",
       ugyldig("x") + avviste(1), 1},
      // A row of a spreadsheet saved as CSV.
      {"semikolon", "3;5;7;9\n",
       banner() + alle_fire + resultat + "6 Flott innsats \n" + neste + forste +
           "\n",
       ""},
      // An empty cell is an empty value, rejected like a bad token: the
      // count line says the results after it may be wrong. A row is one
      // participant: the next row starts the participant again.
      {"tom_celle", "1;2;;4\n5;6;7;8\n",
       banner() + forste + andre + tredje + alle_fire + resultat +
           "6 Flott innsats \n" + neste + forste + "\n",
       tom + hoppet("4") + avviste(1), 1},
      // An empty last cell, as spreadsheets save it, with blanks after the
      // ';' or not: one empty value, and the next row is the next
      // participant's, whole.
      {"tom_siste_celle", "3;5;7;9\r\n12;30;7;\r\n40;35;31;60\r\n",
       banner() + alle_fire + resultat + "6 Flott innsats \n" + neste +
           alle_fire + alle_fire + resultat +
           "41 Her m\xC3\xA5 det forbedres \n" + neste + forste + "\n",
       tom + avviste(1), 1},
      {"tom_siste_celle_og_blanke", "3;5;7;9\n12;30;7;  \n40;35;31;60\n",
       banner() + alle_fire + resultat + "6 Flott innsats \n" + neste +
           alle_fire + alle_fire + resultat +
           "41 Her m\xC3\xA5 det forbedres \n" + neste + forste + "\n",
       tom + avviste(1), 1},
      // The same rows as LibreOffice Calc saves them (tests/data).
      {"tom_siste_celle_fra_regneark",
       les_fil(TESTDATA "/libreoffice-plasseringer.csv"),
       banner() + alle_fire + resultat + "6 Flott innsats \n" + neste +
           alle_fire + alle_fire + resultat +
           "41 Her m\xC3\xA5 det forbedres \n" + neste + forste + "\n",
       tom + avviste(1),
       1,
       {},
       "",
       true},
      // A row cut short, the last one without its line end too.
      {"kort_rad", "1;2;3\n4;5;6;7\n8;9",
       banner() + alle_fire + alle_fire + resultat + "5 Flott innsats \n" +
           neste + forste + andre + tredje + forste + "\n",
       tom + tom + avviste(2), 1},
      // An empty first cell where the rows above start with a value.
      {"tom_foerste_celle", "3;5;7;9\n;30;7;5\n40;35;31;60\n",
       banner() + alle_fire + resultat + "6 Flott innsats \n" + neste + forste +
           alle_fire + resultat + "41 Her m\xC3\xA5 det forbedres \n" + neste +
           forste + "\n",
       tom + hoppet("30;7;5") + avviste(1), 1},
      // A tab ends a field in rows: an empty cell no longer shifts.
      {"tom_celle_med_tabulatorer", "3\t5\t7\t9\n12\t\t7\t9\n40\t35\t31\t60\n",
       banner() + alle_fire + resultat + "6 Flott innsats \n" + neste + forste +
           andre + alle_fire + resultat + "41 Her m\xC3\xA5 det forbedres \n" +
           neste + forste + "\n",
       tom + hoppet("7?9") + avviste(1), 1},
      // Values past a row's fourth are dropped, counted once for the row;
      // empty cells past it say nothing.
      {"etter_fjerde_verdi", "1;2;3;4;5;6\n5;6;7;8;;\n",
       banner() + alle_fire + to_flott + forste + alle_fire + resultat +
           "6 Flott innsats \n" + neste + forste + "\n",
       hoppet("5;6") + avviste(1), 1},
      {"avvist_verdi_i_rad", "1;x;3;4\n5;6;7;8\n",
       banner() + forste + andre + alle_fire + resultat + "6 Flott innsats \n" +
           neste + forste + "\n",
       ugyldig("x") + hoppet("3;4") + avviste(1), 1},
      // One value a line, a ';' after it or not, is still a stream, and so
      // is a line of values between blanks, tabs among them.
      {"en_verdi_med_semikolon", "3;\n5;\n7;\n9;\n",
       banner() + alle_fire + resultat + "6 Flott innsats \n" + neste + forste +
           "\n",
       ""},
      {"tabulatorer_i_strom", "1 2 3 4 5\n6\t\t7 8\n",
       banner() + alle_fire + to_flott + alle_fire + resultat +
           "6 Flott innsats \n" + neste + forste + "\n",
       ""},
      // An empty column A, empty cells past the fourth, rows of nothing:
      // no value is missing.
      {"tom_kolonne_a", ";3;5;7;9\n; ;\n",
       banner() + alle_fire + resultat + "6 Flott innsats \n" + neste + forste +
           "\n",
       ""},
      {"tomme_celler_til_slutt", "3;5;7;9;;\n;;;\n",
       banner() + alle_fire + resultat + "6 Flott innsats \n" + neste + forste +
           "\n",
       ""},
      // The same from a file on disk.
      {"tomme_celler_fra_fil",
       ";3;5;7;9\n3;5;7;9;;\n1;2;;4\n;;1;2;3;4\n5 6 x 7 8\n",
       banner() + alle_fire + resultat + "6 Flott innsats \n" + neste +
           alle_fire + resultat + "6 Flott innsats \n" + neste + forste +
           andre + tredje + forste + forste + andre + tredje + forste + "\n",
       tom + hoppet("4") + tom + hoppet("1;2;3;4") + ugyldig("x") +
           hoppet("7 8") + avviste(3),
       1,
       {},
       "<@fil"},
      {"to_avviste", "x\n1;;\n1 2 3 4\n",
       banner() + forste + forste + andre + alle_fire.substr(forste.size()) +
           resultat + "1 Flott innsats \n" + neste + forste + andre + "\n",
       ugyldig("x") + "Tom verdi: skriv et helt tall.\n" + siste(1) +
           avviste(2),
       1},
      // Under 2>&1 a message follows the prompt it answers.
      {"melding_etter_ledetekst",
       "1 x\n2 3 4\n",
       banner() + forste + andre + ugyldig("x") + andre + tredje + fjerde +
           to_flott + forste + "\n" + avviste(1),
       "",
       1,
       {},
       "2>&1"},
      // A participant the input's end cuts short is named, and a batch
      // that leaves one out has failed.
      {"slutt_midt_i_deltager", "1 2",
       banner() + forste + andre + tredje + "\n", siste(2), 1},
      {"siste_deltager_mangler_en", "1 2 3 4\n5 6 7\n",
       banner() + alle_fire + to_flott + alle_fire + "\n", siste(3), 1},
      // After the fresh line that ends the dialogue, before the count line
      // that sums up the batch.
      {"siste_deltager_foer_tellingen",
       "x\n1 2 3 4\n5\n",
       banner() + forste + ugyldig("x") + alle_fire + to_flott + forste +
           andre + "\n" + siste(1) + avviste(1),
       "",
       1,
       {},
       "2>&1"},
      {"siste_deltager_foer_ctrl_z",
       "1 2\x1a"
       "3 4\n",
       banner() + forste + andre + tredje + "\n", siste(2) + etter_ctrl_z, 1},
      {"tom_inndata", "", banner() + forste + "\n", ""},
      {"store_tall", "2147483647 2147483647 2147483647 2147483647",
       banner() + alle_fire + resultat +
           "2147483647 Her m\xC3\xA5 det forbedres \n" + neste + forste + "\n",
       ""},
      full_disk,
      lukket_ut,
      lukket_inn,
      {"feil_til_full_disk",
       uten_feil.inn,
       uten_feil.ut,
       "",
       1,
       {},
       "2>/dev/full"},
      {"lukket_standard_feil", fire_inn(), fire_ut(), "", 0, {}, "2>&-"},
      avvist("no_break_space",
             "1\xC2\xA0"
             "2",
             ugyldig("1?2")),
      avvist("myk_bindestrek",
             "1\xC2\xAD"
             "2",
             ugyldig("1?2")),
  };
  alle.insert(alle.end(), unicode.begin(), unicode.end());
  return alle;
}

void sjekk(const plattform& p, const tilfelle& t) {
  std::vector<std::string> argv = p.kommando;
  argv.insert(argv.end(), t.argumenter.begin(), t.argumenter.end());
  const std::string inn = t.raa_inn ? t.inn : p.som_skrevet(t.inn);
  std::string omdirigering = t.omdirigering;
  // "@fil": standard input is a file of the test's own holding inn.
  std::unique_ptr<midlertidig_fil> fil;
  const std::size_t i = omdirigering.find("@fil");
  if (i != std::string::npos) {
    fil = std::make_unique<midlertidig_fil>(inn);
    omdirigering.replace(i, 4, "'" + fil->sti + "'");
  }
  if (!omdirigering.empty()) {
    argv.insert(argv.begin(),
                {"/bin/sh", "-c", "exec \"$@\" " + omdirigering, "sh"});
  }
  const kjoring k = kjor(argv, fil ? "" : inn, p.miljo);
  EXPECT_EQ(k.ut, p.som_vist(t.ut));
  EXPECT_EQ(k.feil,
            p.som_vist(p.windows && t.windows_feil != nullptr ? t.windows_feil
                                                              : t.feil));
  EXPECT_EQ(k.status, t.status);
}

void PrintTo(const tilfelle& t, std::ostream* os) {
  *os << testing::PrintToString(t.inn.substr(0, 40));
}

}  // namespace dialog
