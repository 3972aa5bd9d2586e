// snittliste on Linux: the shared cases, and what only Linux can show.
#include "liste.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>

namespace {

using namespace liste;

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

// Without --sorter each row, and each rejected or noted line's message, is
// out while the next line is awaited, wherever the rules let it be
// decided: the first member waits for the next line, which tells the
// file's count of fields; a record waits for its close.
TEST(liste, rad_for_rad) {
  const barn b =
      start({"/bin/sh", "-c", "exec \"$0\" 2>&1", SNITTLISTE}, miljo());
  const auto send = [&b](const std::string& linje) {
    ASSERT_EQ(write(b.inn, linje.data(), linje.size()),
              static_cast<ssize_t>(linje.size()));
  };
  send("Medlemmer\n");
  EXPECT_EQ(les_til(b.ut, "\"Medlemmer\"\n"),
            hode + "snittliste: -:1: merk: tittel: \"Medlemmer\"\n");
  send("Ola;1;2;3;5\n");
  send("Kari;5;6;x;8\n");
  EXPECT_EQ(les_til(b.ut, "8\"\n"),
            "Ola;1;2;3;5;2;Flott innsats\n"
            "snittliste: -:3: ikke et helt tall: \"Kari;5;6;x;8\"\n");
  send("Per;1;1;1;1\n");
  EXPECT_EQ(les_til(b.ut, "\n"), "Per;1;1;1;1;1;Flott innsats\n");
  send("\"Per\n");
  send("Hansen\";1;1;1;1\n");
  EXPECT_EQ(les_til(b.ut, "\n"), "Per Hansen;1;1;1;1;1;Flott innsats\n");
  close(b.inn);
  EXPECT_EQ(les_til(b.ut, "\xFF"), "");
  close(b.ut);
  EXPECT_EQ(vent(b.pid), 1);
}

// The first member's row comes as soon as the next line has been read.
TEST(liste, forste_linje_avgjort_av_neste) {
  const barn b = start({SNITTLISTE}, miljo());
  const std::string linjer = "Ola;1;2;3;4\nKari;5;6;7;8\n";
  ASSERT_EQ(write(b.inn, linjer.data(), linjer.size()),
            static_cast<ssize_t>(linjer.size()));
  EXPECT_EQ(
      les_til(b.ut, "Kari;5;6;7;8;6;Flott innsats\n"),
      hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n");
  close(b.inn);
  EXPECT_EQ(les_til(b.ut, "\xFF"), "");
  close(b.ut);
  EXPECT_EQ(vent(b.pid), 0);
}

// A locale that is not installed, as on a fresh machine: the list is read
// and written in UTF-8, and a notice names the locale by the variable
// setlocale reads first.
TEST(liste, lokale_som_mangler) {
  const struct {
    std::vector<std::string> miljo;
    const char* navn;
  } tilfeller[] = {
      {{"LANG=xx_XX.UTF-8", "PATH=/usr/bin:/bin"}, "xx_XX.UTF-8"},
      {{"LANG=C.UTF-8", "LC_CTYPE=yy_YY", "PATH=/usr/bin:/bin"}, "yy_YY"},
      {{"LANG=C.UTF-8", "LC_CTYPE=yy_YY", "LC_ALL=zz_ZZ.ISO-8859-1",
        "PATH=/usr/bin:/bin"},
       "zz_ZZ.ISO-8859-1"},
  };
  for (const auto& t : tilfeller) {
    const kjoring k = kjor({SNITTLISTE}, "K\xC3\xA5re;1;2;3;4\n", t.miljo);
    EXPECT_EQ(k.ut, hode + "K\xC3\xA5re;1;2;3;4;2;Flott innsats\n") << t.navn;
    EXPECT_EQ(k.feil, std::string("snittliste: merk: lokalet \xC2\xAB") +
                          t.navn +
                          "\xC2\xBB finnes ikke; leser og skriver "
                          "UTF-8\n");
    EXPECT_EQ(k.status, 0);
  }
}

// What a terminal gets, typed in its locale's UTF-8, whatever valg says
// of the files' encoding or the table's.
void leser_terminalens_tegnsett(const char* valg) {
  const barn b = start_i_terminal({SNITTLISTE, valg, "-"}, miljo());
  const std::string hode_vist = hode.substr(0, hode.size() - 1) + "\r\n";
  EXPECT_EQ(les_til(b.ut, hode_vist), hode_vist);
  const std::string linje = "Navn;P1;P2;P3;P4\nK\xC3\xA5re;1;2;3;5\n";
  ASSERT_EQ(write(b.ut, linje.data(), linje.size()),
            static_cast<ssize_t>(linje.size()));
  EXPECT_EQ(les_til(b.ut, "innsats\r\n"),
            "Navn;P1;P2;P3;P4\r\nK\xC3\xA5re;1;2;3;5\r\n"
            "K\xC3\xA5re;1;2;3;5;2;Flott innsats\r\n");
  ASSERT_EQ(write(b.ut, "\x04", 1), 1);
  EXPECT_EQ(vent(b.pid), 0);
  close(b.ut);
}

// --tegnsett names the files' encoding, not a terminal's: what is typed
// comes in the locale's.
TEST(liste, tegnsett_ikke_for_terminal) {
  leser_terminalens_tegnsett("--tegnsett=latin1");
}

// --ut-tegnsett names the table's encoding in a file or a pipe: a
// terminal gets its locale's, UTF-8 here.
TEST(liste, ut_tegnsett_ikke_for_terminal) {
  leser_terminalens_tegnsett("--ut-tegnsett=utf-16le");
}

// The average, the sixth field of a row of the table.
int snitt_i(const std::string& rad) {
  std::size_t i = 0;
  for (int felt = 0; felt < 5; ++felt) i = rad.find(';', i) + 1;
  return std::stoi(rad.substr(i));
}

// --sorter keeps rows of the same average in their order: its table is
// the unsorted table's rows, ordered by average here, by buckets that keep
// each row where it came. Lists of many rows, most of them tied.
TEST(liste, sortert_er_stabil) {
  std::mt19937 tilfeldig(2026);
  for (const int antall : {17, 40, 300}) {
    std::string liste;
    for (int n = 0; n < antall; ++n) {
      liste += "N" + std::to_string(n);
      for (int k = 0; k < 4; ++k) {
        liste += ';' + std::to_string(1 + tilfeldig() % 3 * 10);
      }
      liste += '\n';
    }
    const kjoring usortert = kjor_liste({}, liste);
    const kjoring sortert = kjor_liste({"--sorter"}, liste);
    ASSERT_EQ(usortert.status, 0);
    std::map<int, std::string> etter_snitt;
    std::istringstream rader(usortert.ut.substr(hode.size()));
    for (std::string rad; std::getline(rader, rad);) {
      etter_snitt[snitt_i(rad)] += rad + '\n';
    }
    std::string forventet = hode;
    for (const auto& [snitt, r] : etter_snitt) forventet += r;
    EXPECT_EQ(sortert.ut, forventet) << antall << " rows";
    EXPECT_EQ(sortert.status, 0);
  }
}

// At a terminal a line stands alone: an open quote is answered at once,
// not held for the lines after it; so is one opened inside a field.
TEST(liste, terminal_uten_poster) {
  const barn b = start_i_terminal({SNITTLISTE}, miljo());
  for (const auto& [linje, nummer] :
       {std::pair<std::string, int>{"1023;\"Per", 1},
        {"Olsen;Per,\"x;3;5;7;9", 2}}) {
    const std::string skrevet = linje + "\n";
    ASSERT_EQ(write(b.ut, skrevet.data(), skrevet.size()),
              static_cast<ssize_t>(skrevet.size()));
    const std::string melding = "snittliste: -:" + std::to_string(nummer) +
                                ": anf\xC3\xB8rselstegn som ikke lukkes: \"" +
                                linje + "\"\r\n";
    const std::string vist = les_til(b.ut, melding);
    EXPECT_NE(vist.find(melding), std::string::npos) << vist;
    if (vist.find(melding) == std::string::npos) {
      kill(b.pid, SIGKILL);
      break;
    }
  }
  ASSERT_EQ(write(b.ut, "\x04", 1), 1);
  EXPECT_EQ(vent(b.pid), 1);
  close(b.ut);
}

// A record held past 1 MiB is none: its first line is rejected for the
// length, the lines it took are read again, each on its own, and those it
// did not reach are read as new.
TEST(liste, post_over_grensen) {
  const int antall = 90000;  // 16 bytes a line or so: past 1 MiB
  std::string linjer;
  std::string rader;
  for (int n = 0; n < antall; ++n) {  // each a member of its own
    const std::string ola = "Ola " + std::to_string(n);
    linjer += ola + ";1;2;3;4\n";
    rader += ola + ";1;2;3;4;2;Flott innsats\n";
  }
  const kjoring k = kjor_liste(
      {}, "1023;\"Per\n" + linjer + "slutt\";1;2;3;4\nKari;5;6;7;8\n");
  EXPECT_EQ(k.ut, hode + rader +
                      "\"slutt\"\"\";1;2;3;4;2;Flott innsats\n"
                      "Kari;5;6;7;8;6;Flott innsats\n");
  EXPECT_EQ(k.feil,
            "snittliste: -:1: posten er lengre enn 1 MiB: \"1023;\"Per\"\n");
  EXPECT_EQ(k.status, 1);
}

// Within 1 MiB the same record holds: one member over all its lines.
TEST(liste, post_innenfor_grensen) {
  std::string linjer;
  for (int n = 0; n < 80000; ++n) linjer += "Ola;1;2;3;4\n";
  const kjoring k =
      kjor_liste({}, "1023;\"Per\n" + linjer + "slutt\";1;2;3;4\n");
  std::string navn = "1023 Per";
  for (int n = 0; n < 80000; ++n) navn += " Ola;1;2;3;4";
  EXPECT_EQ(k.ut, hode + "\"" + navn + " slutt\";1;2;3;4;2;Flott innsats\n");
  EXPECT_EQ(k.feil, "");
  EXPECT_EQ(k.status, 0);
}

// On Linux /? is a path like any other.
TEST(liste, spoersmaalstegn_er_en_fil) {
  const kjoring k = kjor_liste({"/?"}, "");
  EXPECT_EQ(k.ut, hode);
  EXPECT_EQ(k.feil, "snittliste: /?: No such file or directory\n");
  EXPECT_EQ(k.status, 1);
}

// A value of 100 KB, past a Windows command line's 32,767 characters, is
// shown as any other: its first 32.
TEST(liste, verdi_paa_100_kb_kortet) {
  const kjoring k = kjor_liste({"--tegnsett=" + std::string(100000, 'x')}, "");
  EXPECT_EQ(k.ut, "");
  EXPECT_EQ(k.feil.substr(0, k.feil.find('\n')),
            "snittliste: ukjent tegnsett: " + std::string(32, 'x') + "...");
  EXPECT_EQ(k.status, 2);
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

// Standard output a pipe closed after its first rows: the line whose
// message finds the loss is the last judged, though more were read with it.
TEST(liste, ingen_linje_etter_lukket_ror) {
  const midlertidig_fil feil;
  const barn b = start({"/bin/sh", "-c", "trap '' PIPE; exec \"$0\" 2>\"$1\"",
                        SNITTLISTE, feil.sti},
                       miljo());
  const auto send = [&b](const std::string& tekst) {
    ASSERT_EQ(write(b.inn, tekst.data(), tekst.size()),
              static_cast<ssize_t>(tekst.size()));
  };
  send("Ola;1;2;3;4\nKari;5;6;7;8\n");
  EXPECT_EQ(
      les_til(b.ut, "Kari;5;6;7;8;6;Flott innsats\n"),
      hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n");
  close(b.ut);
  // One write, read at once: the lines after the loss are in hand.
  send("Per;1;1;1;1\nx;1;2;3;y\nz;1;2;3;w\n");
  close(b.inn);
  EXPECT_EQ(vent(b.pid), 1);
  EXPECT_EQ(les_fil(feil.sti),
            "snittliste: -:4: ikke et helt tall: \"x;1;2;3;y\"\n"
            "snittliste: skrivefeil p\xC3\xA5 standard ut: Broken pipe\n");
}

// Under 2>&1 a missing file is named between the rows of the files before
// and after it, as they were read.
TEST(liste, melding_mellom_filenes_rader) {
  const midlertidig_fil a("Ola;1;2;3;4\n");
  const midlertidig_fil b("Kari;5;6;7;8\n");
  const std::string mangler = std::string(P_tmpdir) + "/snittliste-mangler-" +
                              std::to_string(getpid()) + "-rekkefolge";
  const kjoring k = kjor({"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1",
                          SNITTLISTE, a.sti, mangler, b.sti},
                         "", miljo());
  EXPECT_EQ(k.ut, hode + "Ola;1;2;3;4;2;Flott innsats\nsnittliste: " + mangler +
                      ": No such file or directory\n"
                      "Kari;5;6;7;8;6;Flott innsats\n");
  EXPECT_EQ(k.status, 1);
}

// A read error gives the line it cut no row; the end of input, where a
// read returns 0, is no error, and a last line without a line end counts.
TEST(liste, lesefeil_midt_i_linje) {
  struct lesing {
    const char* navn;
    long feiler_etter;  // bytes
    std::string ut;
    std::string feil;
    int status;
  };
  const std::string inn = "Kari;1;2;3;4\nOla;10;20;30;45";
  const std::string kari = "Kari;1;2;3;4;2;Flott innsats\n";
  const std::vector<lesing> lesinger = {
      {"midt_i_linje", 13 + 14, hode + kari,
       "snittliste: -: Input/output error\n", 1},
      {"ved_linjeslutt", 13, hode + kari, "snittliste: -: Input/output error\n",
       1},
      {"aldri", 1000, hode + kari + "Ola;10;20;30;45;26;P\xC3\xA5 det jevne\n",
       "", 0},
  };
  for (const lesing& l : lesinger) {
    SCOPED_TRACE(l.navn);
    std::vector<std::string> env = miljo();
    env.push_back(std::string("LD_PRELOAD=") + LES_FEILER);
    env.push_back("SNITT_LES_FEIL_ETTER=" + std::to_string(l.feiler_etter));
    // Under AddressSanitizer the stub is loaded ahead of its runtime.
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    const kjoring k = kjor({SNITTLISTE}, inn, env);
    EXPECT_EQ(k.ut, l.ut);
    EXPECT_EQ(k.feil, l.feil);
    EXPECT_EQ(k.status, l.status);
  }
}

// Output lost in the middle of a list (a file size limit) judges no line
// after it: the line a read was cutting is no bad line.
TEST(liste, ingen_linje_etter_tapt_utdata) {
  std::string stor;
  for (int i = 0; i < 8000; ++i) {
    stor += "Ola Nordmann " + std::to_string(i) + ";1;2;3;4\n";
  }
  const midlertidig_fil tabell;
  const kjoring k =
      kjor({"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 1; exec \"$0\" >\"$1\"",
            SNITTLISTE, tabell.sti},
           stor, miljo());
  EXPECT_EQ(k.feil,
            "snittliste: skrivefeil p\xC3\xA5 standard ut: File too large\n");
  EXPECT_EQ(k.status, 1);
}

// At a Ctrl+Z the rows before it are out before the rest of a pipe is
// awaited; the row of the Ctrl+Z's own line waits for the rest of that
// line.
TEST(liste, ctrl_z_skriver_ut_foer_resten) {
  const barn b =
      start({"/bin/sh", "-c", "exec \"$0\" 2>&1", SNITTLISTE}, miljo());
  const auto send = [&b](const std::string& tekst) {
    ASSERT_EQ(write(b.inn, tekst.data(), tekst.size()),
              static_cast<ssize_t>(tekst.size()));
  };
  send("Navn;P1;P2;P3;P4\nOla;3;5;7;9\nKari;5;6;7;8\x1A");
  EXPECT_EQ(les_til(b.ut, "innsats\n", 5),
            hode + "Ola;3;5;7;9;6;Flott innsats\n");
  send(" \nPer;9;9;9;9\n");
  close(b.inn);
  EXPECT_EQ(les_til(b.ut, "\xFF"),
            "Kari;5;6;7;8;6;Flott innsats\n"
            "snittliste: -:3: tekst etter Ctrl+Z (0x1A) er ikke lest\n");
  close(b.ut);
  EXPECT_EQ(vent(b.pid), 1);
}

// The first member, held until the next line tells the list's fields, is
// out at a Ctrl+Z too, before the rest of a pipe; on the Ctrl+Z's own
// line once a line end follows it.
TEST(liste, ctrl_z_skriver_foerste_medlem_foer_resten) {
  const struct {
    const char* navn;
    std::string foer;   // sent first
    std::string siden;  // then, and the row is out
    const char* linje;  // where the text after the Ctrl+Z is named
  } tilfeller[] = {
      {"etter_linjeslutt", "Ola;3;5;7;9\n\x1A", "", "2"},
      {"paa_linjen", "Ola;3;5;7;9\x1A", " \n", "1"},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    const barn b =
        start({"/bin/sh", "-c", "exec \"$0\" 2>&1", SNITTLISTE}, miljo());
    const auto send = [&b](const std::string& tekst) {
      ASSERT_EQ(write(b.inn, tekst.data(), tekst.size()),
                static_cast<ssize_t>(tekst.size()));
    };
    send(t.foer);
    send(t.siden);
    EXPECT_EQ(les_til(b.ut, "innsats\n", 5),
              hode + "Ola;3;5;7;9;6;Flott innsats\n");
    send("Per;9;9;9;9\n");
    close(b.inn);
    EXPECT_EQ(les_til(b.ut, "\xFF"), std::string("snittliste: -:") + t.linje +
                                         ": tekst etter Ctrl+Z (0x1A) er ikke "
                                         "lest\n");
    close(b.ut);
    EXPECT_EQ(vent(b.pid), 1);
  }
}

// Each file is closed once read: more files than descriptors all read.
TEST(liste, flere_filer_enn_deskriptorer) {
  std::vector<std::unique_ptr<midlertidig_fil>> filer;
  std::vector<std::string> argv = {
      "/bin/sh", "-c", "ulimit -n 32 && exec \"$0\" \"$@\"", SNITTLISTE};
  std::string ut = hode;
  for (int i = 0; i < 40; ++i) {
    const std::string rad = "Ola " + std::to_string(i) + ";3;5;7;9";
    filer.push_back(std::make_unique<midlertidig_fil>(rad + "\n"));
    argv.push_back(filer.back()->sti);
    ut += rad + ";6;Flott innsats\n";
  }
  const kjoring k = kjor(argv, "", miljo());
  EXPECT_EQ(k.ut, ut);
  EXPECT_EQ(k.feil, "");
  EXPECT_EQ(k.status, 0);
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
      kjor_liste({}, "\xC5\x81ukasz \xE2\x82\xAC;1;2;3;4\n\x81;1;2;3;x\n");
  EXPECT_EQ(k.ut,
            hode + "\xC5\x81ukasz \xE2\x82\xAC;1;2;3;4;2;Flott innsats\n");
  EXPECT_EQ(k.feil, "snittliste: -:2: ikke et helt tall: \"?;1;2;3;x\"\n");
  EXPECT_EQ(k.status, 1);
}

// --ut-tegnsett sets the table's encoding in a file or a pipe: UTF-16LE
// with its mark and each line end CR LF in units of its own, Windows-1252
// with '?' for what it lacks, UTF-8 without a mark (Linux writes none);
// messages keep the locale's.
TEST(liste, ut_tegnsett) {
  const std::string liste =
      "\xC5\x81ukasz \xC3\x85se;1;2;3;4\nK\xC3\xA5re;1;x;3;4\n";
  const std::string rad = "\xC5\x81ukasz \xC3\x85se;1;2;3;4;2;Flott innsats\n";
  std::string crlf;
  for (const char c : hode + rad)
    crlf += c == '\n' ? "\r\n" : std::string(1, c);
  const struct {
    const char* navn;
    std::string ut;
  } tilfeller[] = {
      {"utf-16le", utf16(crlf, true)},
      {"UTF16LE", utf16(crlf, true)},
      {"windows-1252", hode + "?ukasz \xC5se;1;2;3;4;2;Flott innsats\n"},
      {"cp1252", hode + "?ukasz \xC5se;1;2;3;4;2;Flott innsats\n"},
      {"utf-8", hode + rad},
      {"utf8", hode + rad},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    const kjoring k =
        kjor_liste({std::string("--ut-tegnsett=") + t.navn}, liste);
    EXPECT_EQ(k.ut, t.ut);
    EXPECT_EQ(k.feil,
              "snittliste: -:2: ikke et helt tall: \"K\xC3\xA5re;1;x;3;4\"\n");
    EXPECT_EQ(k.status, 1);
  }
}

// A character beyond the first plane in UTF-16LE: its surrogate pair.
TEST(liste, ut_tegnsett_utf16_utenfor_bmp) {
  const kjoring k =
      kjor_liste({"--ut-tegnsett=utf-16le"}, "\xF0\x9F\x8E\xA3;1;2;3;4\n");
  std::string crlf_hode;
  for (const char c : hode) crlf_hode += c == '\n' ? "\r\n" : std::string(1, c);
  EXPECT_EQ(k.ut, utf16(crlf_hode, true) + "\x3C\xD8\xA3\xDF" +
                      utf16(";1;2;3;4;2;Flott innsats\r\n", true).substr(2));
  EXPECT_EQ(k.status, 0);
}

}  // namespace
