#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <memory>

#include "liste.h"

namespace liste {

namespace {

const std::string ikke_tall = "ikke et helt tall";
const std::string for_faa = "for f\xC3\xA5 felt";
const std::string uavsluttet = "anf\xC3\xB8rselstegn som ikke lukkes";
const std::size_t mib = 1024 * 1024;  // the longest line, and record
const std::string fem_tall =
    "mer enn fire tall etter navnet (velg plasseringene med --felt)";
const std::string utenfor =
    "tallet m\xC3\xA5 v\xC3\xA6re mellom -2147483648 og 2147483647";
const std::string ukjent_tegn =
    "ukjent tegn vist som ? (velg tegnsett med --tegnsett)";

// The line a rejected line of standard input gives.
std::string avvist(int linje, const std::string& aarsak,
                   const std::string& vist) {
  return "snittliste: -:" + std::to_string(linje) + ": " + aarsak + ": \"" +
         vist + "\"\n";
}

// The line a noted line of standard input gives.
std::string merk(int linje, const std::string& hva, const std::string& vist) {
  return avvist(linje, "merk: " + hva, vist);
}

const std::string hjelp_felles =
    "Bruk: snittliste [VALG]... [FIL]...\n"
    "\n"
    "Lager en tabell av en medlemsliste: for hver linje med et navn og\n"
    "fire plasseringer skrives navnet, plasseringene, snittet og\n"
    "vurderingen, med ; mellom feltene, slik regneark leser det.\n"
    "Feltene i listen kan v\xC3\xA6re skilt med ;, tabulator, komma eller\n"
    "mellomrom. Uten FIL, og der FIL er -, leses standard inn.\n"
    "En arbeidsbok (.xlsx, .ods, .fods) leses som den er lagret.\n"
    "\n"
    "Valg:\n"
    "  -f, --felt=LISTE      feltene med plasseringene, som 3-6 eller\n"
    "                        3,4,6,8, talt fra 1: fire, eller flere for\n"
    "                        en sesong, der de fire siste resultatene\n"
    "                        leses (uten valget: overskriften sier det,\n"
    "                        ellers de fire siste feltene)\n"
    "  -n, --navn=LISTE      feltene med navnet, som 2 eller 1,2, i den\n"
    "                        rekkef\xC3\xB8lgen de skal st\xC3\xA5\n"
    "      --ark=NAVN        arket som leses i en arbeidsbok (.xlsx, .ods,\n"
    "                        .fods); alle for alle synlige ark; kan gis\n"
    "                        flere ganger (uten valget: det f\xC3\xB8rste "
    "synlige)\n"
    "  -s, --sorter          sorter tabellen etter snitt, beste f\xC3\xB8rst\n"
    "      --lag=N           sorter som --sorter, og del medlemmene i lag\n"
    "                        p\xC3\xA5 N, i kolonnen Lag\n"
    "      --tegnsett=NAVN   tegnsettet listen er lagret i, som utf-8,\n"
    "                        utf-16, windows-1252, latin1, mac eller cp850\n"
    "      --ut-tegnsett=NAVN\n"
    "                        tegnsettet tabellen skrives i til en fil\n"
    "                        eller et r\xC3\xB8r: utf-8, windows-1252\n"
    "                        eller utf-16le\n";
const std::string hjelp_slutt =
    "      --version         vis versjonen og avslutt\n"
    "      --                alt etter dette er filer\n"
    "\n"
    "Eksempel:\n"
    "  snittliste --sorter medlemmer.csv > tabell.csv\n";

const std::string ukjent_valg_hjelp =
    "Skriv \xC2\xABsnittliste --help\xC2\xBB for \xC3\xA5 se valgene.\n";

std::string erstatt(std::string tekst, const std::vector<std::string>& stier,
                    const std::string& mangler) {
  const auto bytt = [&tekst](const std::string& fra, const std::string& til) {
    for (std::size_t i = tekst.find(fra); i != std::string::npos;
         i = tekst.find(fra, i + til.size())) {
      tekst.replace(i, fra.size(), til);
    }
  };
  bytt("@mangler", mangler);
  for (std::size_t i = 0; i < stier.size(); ++i) {
    bytt("@" + std::to_string(i), stier[i]);
  }
  return tekst;
}

const std::string per_kaare =
    ";Per;40;40;40;40\n1023;K\xC3\xA5re Olsen;3;5;7;9\n";
const std::string per_kaare_sortert =
    hode +
    "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
    "Per;40;40;40;40;40;Her m\xC3\xA5 det forbedres\n";
// The same two with their placements in fields 3 to 6, for --felt.
const std::string per_kaare_3_6 =
    "Per;Hansen;40;40;40;40\n1023;K\xC3\xA5re Olsen;3;5;7;9\n";
const std::string per_kaare_3_6_sortert =
    hode +
    "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
    "Per Hansen;40;40;40;40;40;Her m\xC3\xA5 det forbedres\n";

// The text tegn n times over.
std::string gjentatt(const std::string& tegn, std::size_t n) {
  std::string ut;
  for (std::size_t i = 0; i < n; ++i) ut += tegn;
  return ut;
}

// A usage error: nothing read, nothing written, one line and the hint.
tilfelle bruksfeil(const char* navn, std::vector<std::string> argumenter,
                   const std::string& linje) {
  return {navn,       {},
          argumenter, "Ola;1;2;3;4\n",
          "",         "snittliste: " + linje + "\n" + ukjent_valg_hjelp,
          2};
}

const std::string kjente_tegnsett =
    "Kjente tegnsett: utf-8, utf-16, utf-16le, utf-16be, windows-1252 "
    "(cp1252), latin1 (iso-8859-1), mac (macroman, macintosh), cp850 "
    "(ibm850, dos).";

// The ways options are written, and the usage errors they can make.
void legg_til_valg(std::vector<tilfelle>& alle, const std::string& hjelp) {
  const std::vector<tilfelle> valg = {
      {"kort_sorter", {}, {"-s"}, per_kaare, per_kaare_sortert, ""},
      {"forkortet_hjelp", {}, {"--he"}, "", hjelp, ""},
      {"forkortet_versjon",
       {},
       {"--vers"},
       "",
       "snittliste " SNITT_VERSJON
       "\nCopyright (c) 2026 the snittplassering developers\nMIT License\n",
       ""},
      {"hjelp_foran_versjon_kort", {}, {"-h", "--v"}, "", hjelp, ""},
      // A file before the options, and one between them.
      {"valg_etter_filer",
       {"Per;Hansen;40;40;40;40\n", "1023;K\xC3\xA5re Olsen;3;5;7;9\n"},
       {"@0", "--sorter", "@1", "-f3-6"},
       "",
       per_kaare_3_6_sortert,
       ""},
      {"fil_etter_dobbel_strek",
       {per_kaare},
       {"@0", "--", "-s"},
       "",
       hode + "Per;40;40;40;40;40;Her m\xC3\xA5 det forbedres\n"
              "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n",
       "snittliste: -s: No such file or directory\n",
       1},
      // --felt as its forms write it; the placements are fields 3 to 6.
      {"felt_samlet", {}, {"-sf3-6"}, per_kaare_3_6, per_kaare_3_6_sortert, ""},
      {"felt_kort_for_seg",
       {},
       {"-f", "3,4,5,6", "-s"},
       per_kaare_3_6,
       per_kaare_3_6_sortert,
       ""},
      {"felt_lang",
       {},
       {"--felt=3-4,5-6", "-s"},
       per_kaare_3_6,
       per_kaare_3_6_sortert,
       ""},
      {"felt_lang_for_seg",
       {},
       {"--felt", "3-6", "-s"},
       per_kaare_3_6,
       per_kaare_3_6_sortert,
       ""},
      {"felt_forkortet",
       {},
       {"--fe=3-6", "-s"},
       per_kaare_3_6,
       per_kaare_3_6_sortert,
       ""},
      bruksfeil("ukjent_langt", {"--sortert"}, "ukjent valg: --sortert"),
      bruksfeil("ukjent_med_verdi", {"--farge=gr\xC3\xB8nn"},
                "ukjent valg: --farge"),
      // Nothing is opened before the whole line is read.
      bruksfeil("ukjent_kort", {"@mangler", "-x"}, "ukjent valg: -x"),
      bruksfeil("ukjent_i_samling", {"-sx"}, "ukjent valg: -x"),
      bruksfeil("felt_uten_verdi", {"--felt"},
                "valget --felt m\xC3\xA5 ha en verdi"),
      bruksfeil("felt_kort_uten_verdi", {"-s", "-f"},
                "valget --felt m\xC3\xA5 ha en verdi"),
      bruksfeil("tegnsett_tom_verdi", {"--tegnsett="},
                "valget --tegnsett m\xC3\xA5 ha en verdi"),
      bruksfeil("sorter_med_verdi", {"--sorter=ja"},
                "valget --sorter tar ingen verdi"),
      bruksfeil("forkortet_med_verdi", {"--vers=2"},
                "valget --version tar ingen verdi"),
      bruksfeil("ukjent_tegnsett", {"--tegnsett=utf-7"},
                "ukjent tegnsett: utf-7\n" + kjente_tegnsett),
      bruksfeil("ukjent_tegnsett_for_seg", {"@mangler", "--tegnsett", "ansi"},
                "ukjent tegnsett: ansi\n" + kjente_tegnsett),
      // The largest field number is taken; no line reaches it.
      {"felt_storst",
       {},
       {"--felt=999999997-1000000000"},
       "Ola;1;2;3;4\n",
       hode,
       avvist(1, for_faa, "Ola;1;2;3;4"),
       1},
      // The table is written in fewer.
      bruksfeil("ukjent_ut_tegnsett", {"--ut-tegnsett=latin1"},
                "ukjent tegnsett for tabellen: latin1\nKjente tegnsett for "
                "tabellen: utf-8, windows-1252 (cp1252), utf-16le."),
      bruksfeil("ut_tegnsett_tom_verdi", {"--ut-tegnsett="},
                "valget --ut-tegnsett m\xC3\xA5 ha en verdi"),
      // Every usage error wins over --help, wherever it stands.
      bruksfeil("bruksfeil_etter_hjelp", {"--help", "--felt=3-5"},
                "ugyldig --felt: 3-5: skriv fire stigende feltnumre eller "
                "flere fra 1 til 1000000000, som 3,4,5,6 eller 3-12"),
      bruksfeil("bruksfeil_foran_hjelp", {"--tegnsett=x", "-h", "--version"},
                "ukjent tegnsett: x\n" + kjente_tegnsett),
      // A value is shown as the dialogue shows one: 32 characters, then
      // "..." if more follow; what would change the line's look as '?'.
      bruksfeil("lang_verdi_kortet", {"--tegnsett=" + std::string(20000, 'x')},
                "ukjent tegnsett: " + std::string(32, 'x') + "...\n" +
                    kjente_tegnsett),
      bruksfeil("verdi_paa_32_tegn", {"-f", std::string(32, '3')},
                "ugyldig --felt: " + std::string(32, '3') +
                    ": skriv fire stigende feltnumre eller flere fra 1 til "
                    "1000000000, som 3,4,5,6 eller 3-12"),
      bruksfeil("verdi_paa_33_tegn_i_bokstaver",
                {"--ut-tegnsett=" + gjentatt("\xC3\xB8", 33)},
                "ukjent tegnsett for tabellen: " + gjentatt("\xC3\xB8", 32) +
                    "...\nKjente tegnsett for tabellen: utf-8, "
                    "windows-1252 (cp1252), utf-16le."),
      bruksfeil("langt_valg_kortet", {"--" + std::string(40, 'x')},
                "ukjent valg: --" + std::string(30, 'x') + "..."),
      bruksfeil("retningstegn_i_verdi",
                {"--lag=1\xE2\x80\xAE"
                 "2\xE2\x80\xA8"},
                "ugyldig --lag: 1?2?: skriv hvor mange et lag har, et helt "
                "tall fra 1"),
  };
  alle.insert(alle.end(), valg.begin(), valg.end());

  // Values --felt rejects, in each of its forms.
  const struct {
    const char* navn;
    std::vector<std::string> argumenter;
    const char* verdi;
  } ugyldige[] = {
      {"felt_tre", {"--felt=3-5"}, "3-5"},
      {"felt_omvendt", {"-f6-3"}, "6-3"},
      {"felt_null", {"-f", "0-3"}, "0-3"},
      {"felt_to_like", {"-f3,3,4,5"}, "3,3,4,5"},
      {"felt_synkende", {"-f4,3,5,6"}, "4,3,5,6"},
      {"felt_komma_til_slutt", {"-f3-6,"}, "3-6,"},
      {"felt_bokstaver", {"-fC-F"}, "C-F"},
      {"felt_semikolon", {"-f3;4;5;6"}, "3;4;5;6"},
      {"felt_blanke", {"-f", "3, 4, 5, 6"}, "3, 4, 5, 6"},
      {"felt_minus_foran", {"-f", "-3-6"}, "-3-6"},
      {"felt_over_storst",
       {"-f1000000001-1000000004"},
       "1000000001-1000000004"},
      // The argument after -f is its value, whatever it looks like.
      {"felt_neste_er_verdien", {"-f", "--sorter", "-"}, "--sorter"},
  };
  for (const auto& u : ugyldige) {
    alle.push_back(bruksfeil(u.navn, u.argumenter,
                             std::string("ugyldig --felt: ") + u.verdi +
                                 ": skriv fire stigende feltnumre eller "
                                 "flere fra 1 til 1000000000, som 3,4,5,6 "
                                 "eller 3-12"));
  }

  // --tegnsett: every file read as named, without a guess; a byte-order
  // mark at the start still names its own encoding, and is dropped.
  const std::string lukasz = "\xC5\x81ukasz \xC3\x85se;1;2;3;4\n";
  const std::string lukasz_ut =
      "\xC5\x81ukasz \xC3\x85se;1;2;3;4;2;Flott innsats\n";
  const std::string le = utf16(lukasz, true);
  const std::string be = utf16(lukasz, false);
  const std::string kaare_utf8 = "K\xC3\xA5re;1;2;3;4\n";
  const std::string kaare_ut = "K\xC3\xA5re;1;2;3;4;2;Flott innsats\n";
  // What Windows-1252 and Latin-1 make of UTF-8's letter: two letters.
  const std::string to_bokstaver =
      "K\xC3\x83\xC2\xA5re;1;2;3;4;2;Flott innsats\n";
  const struct {
    const char* navn;
    const char* tegnsett;
    std::string fil;
    std::string ut;  // the rows
    std::string feil = "";
    int status = 0;
  } tegnsett[] = {
      // A Windows-1252 letter is not UTF-8, and is not guessed to be: its
      // line is rejected, named by the encoding read, and the next read.
      {"tegnsett_utf_8", "utf-8", "K\xE5re;1;2;3;4\nOla;1;2;3;4\n",
       "Ola;1;2;3;4;2;Flott innsats\n",
       "snittliste: @0:1: ugyldig utf-8-tekst: \"K?re;1;2;3;4\"\n", 1},
      {"tegnsett_cp1252_ugyldig", "cp1252", "Per\x81;1;2;3;4\nOla;1;2;3;4\n",
       "Ola;1;2;3;4;2;Flott innsats\n",
       "snittliste: @0:1: ugyldig windows-1252-tekst: \"Per?;1;2;3;4\"\n", 1},
      // The mark's encoding is held to where it overrides the name.
      {"tegnsett_merke_ugyldig", "windows-1252",
       "\xEF\xBB\xBFK\xE5re;1;2;3;4\n" + kaare_utf8, kaare_ut,
       "snittliste: @0:1: ugyldig utf-8-tekst: \"K?re;1;2;3;4\"\n", 1},
      // Excel for Mac's CSV, written here byte for byte: Mac Roman, CR
      // line ends; every letter Norwegian uses, and the euro sign.
      {"tegnsett_mac", "mac",
       "Nr;Navn;P1;P2;P3;P4\r1023;K\x8Cre Olsen;3;5;7;9\r"
       "1024;\x81se \xAF"
       "deg\x8Crd;12;30;7;0\r"
       "1025;Ren\x8E M\x9Fller \xBE\xBF\xAE \xDB;1;2;3;4\r",
       "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
       "1024 \xC3\x85se \xC3\x98"
       "deg\xC3\xA5rd;12;30;7;0;12;P\xC3\xA5 det jevne\n"
       "1025 Ren\xC3\xA9 M\xC3\xBCller \xC3\xA6\xC3\xB8\xC3\x86 "
       "\xE2\x82\xAC;1;2;3;4;2;Flott innsats\n"},
      // 0x80, the first of the upper half: \xC3\x84.
      {"tegnsett_mac_80", "mac", "\x80rlig;1;2;3;4\n",
       "\xC3\x84rlig;1;2;3;4;2;Flott innsats\n"},
      {"tegnsett_macroman", "MacRoman", "\x81se;1;2;3;4\n",
       "\xC3\x85se;1;2;3;4;2;Flott innsats\n"},
      {"tegnsett_macintosh", "macintosh", "\x81se;1;2;3;4\n",
       "\xC3\x85se;1;2;3;4;2;Flott innsats\n"},
      {"tegnsett_utf8", "UTF8", kaare_utf8, kaare_ut},
      // UTF-16 without a mark, though no NUL shows it.
      {"tegnsett_utf_16", "utf-16", le.substr(2), lukasz_ut},
      {"tegnsett_utf16_med_merke_be", "utf16", be, lukasz_ut},
      {"tegnsett_utf_16le", "utf-16le", le.substr(2), lukasz_ut},
      {"tegnsett_utf16le", "Utf16LE", le, lukasz_ut},
      {"tegnsett_utf_16be", "utf-16be", be.substr(2), lukasz_ut},
      {"tegnsett_utf16be", "utf16be", be.substr(2), lukasz_ut},
      {"tegnsett_windows_1252", "windows-1252", kaare_utf8, to_bokstaver},
      {"tegnsett_cp1252", "CP1252", kaare_utf8, to_bokstaver},
      // Latin-1's 0x9F is a control character, not Windows-1252's Y.
      {"tegnsett_latin1", "latin1", "K\xC3\xA5re\x9F;1;2;3;4\n",
       "K\xC3\x83\xC2\xA5re?;1;2;3;4;2;Flott innsats\n"},
      {"tegnsett_iso_8859_1", "ISO-8859-1", kaare_utf8, to_bokstaver},
      {"tegnsett_merke_utf8", "windows-1252", "\xEF\xBB\xBF" + kaare_utf8,
       kaare_ut},
      {"tegnsett_merke_utf16le", "latin1", le, lukasz_ut},
  };
  for (const auto& t : tegnsett) {
    tilfelle ny{
        t.navn,  {t.fil},     {std::string("--tegnsett=") + t.tegnsett, "@0"},
        "",      hode + t.ut, t.feil,
        t.status};
    ny.raa = true;
    alle.push_back(ny);
  }
  // Standard input and every file alike, the option after them.
  tilfelle alle_filer{"tegnsett_for_alle_filer",
                      {be.substr(2), be.substr(2)},
                      {"@0", "-", "@1", "--te", "utf16be"},
                      be.substr(2),
                      hode + lukasz_ut + lukasz_ut + lukasz_ut,
                      "snittliste: -:1: merk: samme medlem som @0:1: "
                      "\"\xC5\x81ukasz \xC3\x85se\"\n"
                      "snittliste: @1:1: merk: samme medlem som @0:1: "
                      "\"\xC5\x81ukasz \xC3\x85se\"\n"};
  alle_filer.raa = true;
  alle.push_back(alle_filer);
}

// Every line of a sheet accounted for: rows that are no members noted,
// a member never lost, shifted or invented.
void legg_til_rader(std::vector<tilfelle>& alle) {
  const std::string aase =
      "\xC3\x85se \xC3\x98"
      "deg\xC3\xA5rd";
  const std::string kaare = "K\xC3\xA5re Olsen";
  const std::string medlem =
      "leses som medlem (skriv \xC2\xAB# \xC2\xBB "
      "foran for \xC3\xA5 hoppe over linjen)";
  const std::vector<tilfelle> rader = {
      // A '#' before a failed lookup or a number opens no comment.
      {"tegn_foran_medlemsnummer",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4\n#N/A;" + aase +
           ";12;30;7;1\n#I/T;Per;1;1;1;1\n"
           "#1023;Ola;3;5;7;9\n# Ola sluttet;3;5;7;9\n",
       hode + "\"#N/A " + aase +
           "\";12;30;7;1;12;P\xC3\xA5 det jevne\n"
           "\"#I/T Per\";1;1;1;1;1;Flott innsats\n"
           "\"#1023 Ola\";3;5;7;9;6;Flott innsats\n",
       merk(2, medlem, "#N/A;" + aase + ";12;30;7;1") +
           merk(3, medlem, "#I/T;Per;1;1;1;1") +
           merk(4, medlem, "#1023;Ola;3;5;7;9")},
      // A first member who did not fish is a member, named.
      {"forste_uten_plasseringer",
       {},
       {},
       kaare + ";-;-;-;-\n" + kaare + ";DNF;DNF;DNF;DNF\nOla;1;2;3;4\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       avvist(1, ikke_tall, kaare + ";-;-;-;-") +
           avvist(2, ikke_tall, kaare + ";DNF;DNF;DNF;DNF"),
       1},
      {"forste_medlem_en_til_fire",
       {},
       {},
       "J12;Ola Junior;1;2;3;4\nny;" + kaare + ";1;2;3;4\n1023;" + aase +
           ";12;30;7;0\n",
       hode +
           "J12 Ola Junior;1;2;3;4;2;Flott innsats\n"
           "ny " +
           kaare +
           ";1;2;3;4;2;Flott innsats\n"
           "1023 " +
           aase + ";12;30;7;0;12;P\xC3\xA5 det jevne\n",
       ""},
      // Sum and count rows under the members, a Max that is a member, and
      // one that is not; the table holds members only.
      {"summerader_sortert",
       {},
       {"--sorter"},
       "Nr;Navn;P1;P2;P3;P4\n1;Ola;40;35;31;60\n2;Kari;36;56;36;32\n"
       ";Sum;76;91;67;92\n;Antall deltatt;2;2;2;2\n3;Max;1;2;3;4\n"
       ";Max;1;2;3;4\n",
       hode + "3 Max;1;2;3;4;2;Flott innsats\n"
              "2 Kari;36;56;36;32;40;Her m\xC3\xA5 det forbedres\n"
              "1 Ola;40;35;31;60;41;Her m\xC3\xA5 det forbedres\n",
       merk(4, "summerad", ";Sum;76;91;67;92") +
           merk(5, "summerad", ";Antall deltatt;2;2;2;2") +
           merk(7, "summerad", ";Max;1;2;3;4")},
      {"sum_av_en_rad_er_medlem",
       {},
       {},
       ";Ola;3;5;7;9\n;;3;5;7;9\n",
       hode + "Ola;3;5;7;9;6;Flott innsats\n;3;5;7;9;6;Flott innsats\n",
       ""},
      // Headings known by their words, whatever the placements' titles.
      {"overskrifter_sortert",
       {"Navn;1;2;3;4\nOla;9;9;9;9\n", "Nr;Navn;1;2;3;4\n;Per;5;5;5;5\n",
        "Navn;2023;2024;2025;2026\nKari;1;1;1;1\n",
        "Navn;46158;46185;46207;46255\nSiri;2;2;2;2\n"},
       {"--sorter", "@0", "@1", "@2", "@3"},
       "",
       hode + "Kari;1;1;1;1;1;Flott innsats\nSiri;2;2;2;2;2;Flott innsats\n"
              "Per;5;5;5;5;5;Flott innsats\nOla;9;9;9;9;9;Flott innsats\n",
       ""},
      {"tittel_og_aarstall",
       {},
       {},
       "Medlemsliste MFL 2026;;;;;\n;2023;2024;2025;2026\nOla;1;2;3;4\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       merk(1, "tittel", "Medlemsliste MFL 2026;;;;;") +
           merk(2, "overskrift", ";2023;2024;2025;2026")},
      // The file's separator: a ';' in a name of a ',' or tab file.
      {"semikolon_i_navn",
       {"Nr,Navn,P1,P2,P3,P4\n1026,Olsen; Per,10,10,11,11\n",
        "Nr\tNavn\tP1\tP2\tP3\tP4\n1027\tFisk; Ola\t1\t2\t3\t4\n"},
       {"@0", "@1"},
       "",
       hode + "\"1026 Olsen; Per\";10;10;11;11;10;Flott innsats\n"
              "\"1027 Fisk; Ola\";1;2;3;4;2;Flott innsats\n",
       ""},
      // A notes column, known by its heading, is not read, and a notice
      // on the heading's line says which columns are.
      {"merknadskolonne",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4;Merknad\n1;Ola;1;2;3;4;syk\n2;Kari;1;2;3;4;\n",
       hode + "1 Ola;1;2;3;4;2;Flott innsats\n2 Kari;1;2;3;4;2;Flott innsats\n",
       merk(1,
            "kolonner: navn Nr, Navn; plasseringer P1 til P4 (4); ikke lest "
            "Merknad",
            "Nr;Navn;P1;P2;P3;P4;Merknad")},
      // Block labels and members without placements yet; two lists
      // joined.
      {"blokker_og_to_lister",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4\nHerrer;;;;;\n1;Ola;1;2;3;4\n2;Per\n"
       "Nr;Navn;P1;P2;P3;P4\n3;Kari;5;6;7;8\n",
       hode + "1 Ola;1;2;3;4;2;Flott innsats\n3 Kari;5;6;7;8;6;Flott innsats\n",
       merk(2, "ingen plasseringer", "Herrer;;;;;") +
           merk(4, "ingen plasseringer", "2;Per") +
           merk(5, "overskrift igjen", "Nr;Navn;P1;P2;P3;P4")},
      {"hver_rad_med_tom_kolonne_a",
       {},
       {},
       ";Ola;1;2;3;4\n;Kari;5;6;7;8\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n",
       ""},
      // A tab in a rejected line shown as the blank it looks like.
      {"tab_vist_som_blank",
       {},
       {},
       "Ola\t1\t2\t3\tx\n",
       hode,
       avvist(1, ikke_tall, "Ola 1 2 3 x"),
       1},
      // A sum under two members whose field counts differ, a summary's
      // word before a ':' and more, Min with its ':': none is a member.
      {"sum_under_ulike_felttall",
       {},
       {},
       "Ola 1 2 3 4\nKari Nordmann 5 6 7 8\n6 8 10 12\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n"
              "Kari Nordmann;5;6;7;8;6;Flott innsats\n",
       merk(3, "summerad", "6 8 10 12")},
      {"snitt_med_kolon",
       {},
       {},
       "Ola;1;1;1;1\nKari;5;7;9;11\nSnitt: klubben;3;4;5;6\n",
       hode + "Ola;1;1;1;1;1;Flott innsats\nKari;5;7;9;11;8;Flott innsats\n",
       merk(3, "summerad", "Snitt: klubben;3;4;5;6")},
      {"min_med_kolon",
       {},
       {},
       "Ola;1;2;3;4\nKari;5;6;7;8\nMin:;1;2;3;4\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n",
       merk(3, "summerad", "Min:;1;2;3;4")},
      // A heading by its word over titles that are numbers, and one of
      // titles in capitals with a digit each.
      {"deltaker_er_overskrift",
       {},
       {},
       "Deltaker;1;2;3;4\nOla;1;2;3;4\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       ""},
      {"titler_med_store_bokstaver",
       {},
       {},
       "R1;R2;R3;R4\nOla;1;2;3;4\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       merk(1, "overskrift", "R1;R2;R3;R4")},
      // A tab file's line of quoted text and commas is split at its commas.
      {"tabfil_med_sitert_kommalinje",
       {},
       {},
       "Navn\tP1\tP2\tP3\tP4\nOla\t1\t2\t3\t4\n\"Kari\",5,6,7,8\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n",
       ""},
      // Split at blanks: a last field that is the line's only number is
      // counted, blanks after the last number leave no field.
      {"blanke_siste_felt_eneste_tall",
       {},
       {},
       "Ola Nordmann 3 5 7 9\nKari 3\n",
       hode + "Ola Nordmann;3;5;7;9;6;Flott innsats\n",
       avvist(2, for_faa, "Kari 3"),
       1},
      {"blanke_etter_siste_tall",
       {},
       {},
       "Ola Nordmann 1 2 3 4\nKari 1 2 3 4 \n",
       hode + "Ola Nordmann;1;2;3;4;2;Flott innsats\n"
              "Kari;1;2;3;4;2;Flott innsats\n",
       ""},
      // Under --felt a number before the placements is the name's.
      {"felt_tall_foran_er_navn",
       {},
       {"--felt=3-6"},
       "Kari;1023;3;5;7;9\n",
       hode + "Kari 1023;3;5;7;9;6;Flott innsats\n",
       ""},
      // A tab in quotes is written as a blank, a no-break space as itself.
      {"tab_og_hardt_mellomrom_i_navn",
       {},
       {},
       "\"Ola\tNordmann\";1;2;3;4\nKari\xC2\xA0Hansen;5;6;7;8\n",
       hode + "Ola Nordmann;1;2;3;4;2;Flott innsats\n"
              "Kari\xC2\xA0Hansen;5;6;7;8;6;Flott innsats\n",
       ""},
      // What can reorder a line or break it on a terminal is '?' in the
      // table and in a message: U+202E, U+061C, U+200E, U+200F, U+202A,
      // U+202C, U+2066, U+2069, U+2028, U+2029; their neighbours U+2027,
      // U+202F, U+2064, U+206A and U+0627, and the dash and euro sign that
      // share their lead byte, are written as they are.
      {"retningstegn_vist_som_spoersmaal",
       {},
       {},
       "Ola\xE2\x80\xAE Nordmann;1;2;3;4\n"
       "\xD8\x9CKari\xE2\x80\x8E\xE2\x80\x8F;5;6;7;8\n"
       "Per\xE2\x80\xAA\xE2\x80\xAC\xE2\x81\xA6\xE2\x81\xA9 "
       "Berg\xE2\x80\xA8\xE2\x80\xA9;9;9;9;9\n"
       "\xC3\x85se \xE2\x80\x93 \xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA4"
       "\xE2\x81\xAA\xD8\xA7 \xE2\x82\xAC;2;2;2;2\n"
       "\xE2\x80\xAEOla \xE2\x80\x93\xE2\x81\xA9;1;2;3;x\n",
       hode + "Ola? Nordmann;1;2;3;4;2;Flott innsats\n"
              "?Kari??;5;6;7;8;6;Flott innsats\n"
              "Per???? Berg??;9;9;9;9;9;Flott innsats\n"
              "\xC3\x85se \xE2\x80\x93 \xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA4"
              "\xE2\x81\xAA\xD8\xA7 \xE2\x82\xAC;2;2;2;2;2;Flott innsats\n",
       avvist(5, ikke_tall, "?Ola \xE2\x80\x93?;1;2;3;x"),
       1},
      // The table reads back as it was written, names the reader would
      // trim or skip in quotes.
      // A name a spreadsheet would run as a formula is written after a
      // ', and read back without it; a date-like 1/2 is left as it is.
      {"navn_som_formel",
       {},
       {},
       "=1+1;1;2;3;4\n+47 Ola;1;2;3;4\n-Kari;1;2;3;4\n@SUM(A1);1;2;3;4\n"
       "\" =2*3\";1;2;3;4\n1/2;1;2;3;4\n",
       hode + "'=1+1;1;2;3;4;2;Flott innsats\n'+47 Ola;1;2;3;4;2;Flott "
              "innsats\n'-Kari;1;2;3;4;2;Flott innsats\n'@SUM(A1);1;2;3;4;2;"
              "Flott innsats\n\"' =2*3\";1;2;3;4;2;Flott innsats\n"
              "1/2;1;2;3;4;2;Flott innsats\n",
       ""},
      {"navn_som_formel_leses_tilbake",
       {},
       {"--felt=2-5"},
       "Navn;P1;P2;P3;P4\n'=1+1;1;2;3;4\n\"' =2*3\";1;2;3;4\n'x;1;2;3;4\n",
       hode + "'=1+1;1;2;3;4;2;Flott innsats\n\"' =2*3\";1;2;3;4;2;Flott "
              "innsats\n'x;1;2;3;4;2;Flott innsats\n",
       ""},
      {"tabellen_leses_tilbake",
       {},
       {"--felt=2-5"},
       hode + "\"#3 Ola\";1;2;3;4;2;Flott innsats\n"
              "\" Kari\";5;6;7;8;6;Flott innsats\n\"# \";1;1;1;1;1;Flott "
              "innsats\n",
       hode + "\"#3 Ola\";1;2;3;4;2;Flott innsats\n"
              "\" Kari\";5;6;7;8;6;Flott innsats\n"
              "\"# \";1;1;1;1;1;Flott innsats\n",
       merk(1,
            "kolonner: navn Navn; plasseringer Plassering 1 til Plassering "
            "4 (4); ikke lest Snitt, Vurdering",
            "Navn;Plassering 1;Plassering 2;Plassering 3;Plassering 4;Sni...")},
      // Without --felt the table's heading names its columns itself.
      {"tabellen_leses_tilbake_uten_felt",
       {},
       {},
       hode + "1023 K\xC3\xA5re;3;5;7;9;6;Flott innsats\n",
       hode + "1023 K\xC3\xA5re;3;5;7;9;6;Flott innsats\n",
       merk(1,
            "kolonner: navn Navn; plasseringer Plassering 1 til Plassering "
            "4 (4); ikke lest Snitt, Vurdering",
            "Navn;Plassering 1;Plassering 2;Plassering 3;Plassering 4;Sni...")},
  };
  alle.insert(alle.end(), rader.begin(), rader.end());
}

}  // namespace

// The sheets a club keeps: columns known by their headings, a season of
// many competitions, summary rows among real names, several lists, teams.
// Files that are no list's text: each one message, never a line read as
// text, and the other files read.
void legg_til_andre_filer(std::vector<tilfelle>& alle) {
  const std::string lag = "lagre listen fra regnearket som .xlsx eller CSV\n";
  std::vector<tilfelle> andre = {
      {"excel_97",
       {std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) +
            std::string(504, '\0'),
        "Ola;1;2;3;4\n"},
       {"@0", "@1"},
       "",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       "snittliste: @0: en Excel 97\xE2\x80\x93"
       "2003-arbeidsbok leses ikke; "
       "lagre den som .xlsx eller CSV\n",
       1},
      {"pdf",
       {"%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n"},
       {"@0"},
       "",
       hode,
       "snittliste: @0: en PDF-fil er ingen liste; " + lag,
       1},
      {"png",
       {std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
       {"@0"},
       "",
       hode,
       "snittliste: @0: et bilde er ingen liste; " + lag,
       1},
      {"jpeg",
       {"\xFF\xD8\xFF\xE0\0\x10JFIF"},
       {"@0"},
       "",
       hode,
       "snittliste: @0: et bilde er ingen liste; " + lag,
       1},
      {"annen_zip",
       {std::string("PK\x05\x06", 4) + std::string(18, '\0')},
       {"@0"},
       "",
       hode,
       "snittliste: @0: en zip-fil som ikke er en arbeidsbok leses ikke; pakk "
       "ut listen i den, eller lagre den fra regnearket som .xlsx eller CSV\n",
       1},
      {"annen_xml",
       {"<?xml version=\"1.0\"?>\n<medlemmer><medlem/></medlemmer>\n"},
       {"@0"},
       "",
       hode,
       "snittliste: @0: en XML-fil som ikke er en arbeidsbok leses ikke; "
       "lagre listen fra regnearket som .xlsx eller CSV\n",
       1},
      // On a pipe too, known by its first bytes, however few come at
      // once; a zip's directory is at its end, out of a pipe's reach.
      {"arbeidsbok_fra_ror",
       {},
       {},
       les_fil(TESTDATA "/medlemmer.xlsx"),
       hode,
       "snittliste: -: arbeidsboken m\xC3\xA5 leses fra en fil\n",
       1},
      {"flat_arbeidsbok_fra_ror",
       {},
       {"-"},
       "\xEF\xBB\xBF\n  <?xml version=\"1.0\"?><office:document/>\n",
       hode,
       "snittliste: -: arbeidsboken m\xC3\xA5 leses fra en fil\n",
       1},
      {"excel_97_fra_ror",
       {},
       {},
       std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) +
           std::string(56, '\0'),
       hode,
       "snittliste: -: en Excel 97\xE2\x80\x93"
       "2003-arbeidsbok leses ikke; "
       "lagre den som .xlsx eller CSV\n",
       1},
      // Text that starts as a signature might is text.
      {"nesten_signatur_fra_ror",
       {},
       {},
       "PK;1;2;3;4\n<Ola>;5;6;7;8\n",
       hode + "PK;1;2;3;4;2;Flott innsats\n<Ola>;5;6;7;8;6;Flott innsats\n",
       "",
       0},
      // --ark is a workbook's: a list's text given it is not read.
      {"ark_med_tekstfil",
       {"Ola;1;2;3;4\n"},
       {"--ark=Herrer", "@0", "-"},
       "Kari;5;6;7;8\n",
       hode,
       "snittliste: @0: --ark gjelder bare en arbeidsbok (.xlsx, .ods)\n"
       "snittliste: -: --ark gjelder bare en arbeidsbok (.xlsx, .ods)\n",
       1},
      {"ark_uten_verdi",
       {},
       {"--ark="},
       "",
       "",
       "snittliste: valget --ark m\xC3\xA5 ha en verdi\n" + ukjent_valg_hjelp,
       2},
  };
  for (tilfelle& t : andre) t.raa = true;
  alle.insert(alle.end(), andre.begin(), andre.end());
}

// A message about a workbook's sheet: file, sheet and row.
std::string i_ark(const std::string& ark, int rad, const std::string& hva,
                  const std::string& vist) {
  return "snittliste: @0:" + ark + ":" + std::to_string(rad) + ": " + hva +
         ": \"" + vist + "\"\n";
}

// Workbooks LibreOffice saved from the sheets in tests/data, each read as
// it is: .xlsx and .ods alike, and the flat .fods where it is the source.
void legg_til_arbeidsboker(std::vector<tilfelle>& alle,
                           const std::string& medlemstabell) {
  const std::string kaare = "K\xC3\xA5re Olsen";
  const std::string aase =
      "\xC3\x85se \xC3\x98"
      "deg\xC3\xA5rd";
  const std::string flott = ";Flott innsats\n";
  const std::string jevne = ";P\xC3\xA5 det jevne\n";
  const std::string forbedres = ";Her m\xC3\xA5 det forbedres\n";
  const std::string herrer = "1023 " + kaare + ";3;5;7;9;6" + flott +
                             "1025 Per Hansen;40;35;31;60;41" + forbedres;
  const std::string damer = "1024 " + aase + ";12;30;7;1;12" + jevne;
  const std::string junior = "1030 Lille Per;2;4;6;8;5" + flott;
  const std::string ikke_lest = " er ikke lest (velg med --ark)\n";
  struct bok {
    const char* navn;
    const char* fil;  // in tests/data, without its ending
    std::vector<std::string> argumenter;
    std::string ut;
    std::string feil;
    int status;
  };
  std::vector<bok> boker = {
      // The list CSV reads, row for row: the cell with a line break one
      // row, so that Siri's is row 8.
      {"medlemmer",
       "medlemmer",
       {},
       medlemstabell,
       i_ark("Medlemmer", 8, "tom plassering", "1029;Siri Dahl;9;9;9"),
       1},
      // A season headed by date cells: its last four results, by type.
      {"sesong",
       "sesong-datoer",
       {},
       hode + "1023 " + kaare + ";6;2;8;5;5" + flott + "1024 " + aase +
           ";12;30;7;1;12" + jevne +
           "1025 Bj\xC3\xB8rn S\xC3\xA6ther;31;60;42;33;41" + forbedres +
           "1028 Siri Dahl;1;2;3;4;2" + flott,
       i_ark("Sesong", 1, "merk: tittel",
             "Sesongen 2026 \xE2\x80\x93 snittet av de fire siste "
             "plasseringene") +
           i_ark("Sesong", 2,
                 "merk: kolonner: navn Nr, Navn; plasseringer 14.03.2026 til "
                 "03.10.2026 (10)",
                 "Nr;Navn;14.03.2026;11.04.2026;09.05.2026;06.06.2026;"
                 "04.07.20...") +
           i_ark("Sesong", 6, "merk: ingen plasseringer", "1026;Per Hansen") +
           i_ark("Sesong", 7, "merk: f\xC3\xA6rre enn fire plasseringer (3)",
                 "1027;Hege S\xC3\xB8rensen;;;;;;;4;;9;2"),
       0},
      // A hidden phone column is not read, and a hidden row gives none.
      {"skjult",
       "skjult",
       {},
       hode + "1023 " + kaare + ";3;5;7;9;6" + flott +
           "1025 Siri Dahl;9;9;9;2;7" + flott,
       i_ark("Medlemmer", 1,
             "merk: kolonner: navn Nr, Navn; plasseringer Plass 1 til Plass 4 "
             "(4); ikke lest Telefon (skjult)",
             "Nr;Navn;Telefon;Plass 1;Plass 2;Plass 3;Plass 4") +
           i_ark("Medlemmer", 3, "merk: skjult rad",
                 "1024;" + aase + ";987 65 432;12;30;7;1"),
       0},
      // Formulas by their stored values, errors by their codes; a merged
      // title is one cell.
      {"formler",
       "formler",
       {},
       hode + "1023 " + kaare + ";3;5;7;9;6" + flott,
       i_ark("Medlemmer", 1, "merk: tittel", "Klubbmesterskapet 2026") +
           i_ark("Medlemmer", 4, ikke_tall, "1024;" + aase + ";12;30;#N/A;1") +
           i_ark("Medlemmer", 5, ikke_tall, "1025;Per Hansen;40;#DIV/0!;31;40"),
       1},
      // The first visible sheet, unless --ark names others.
      {"forste_ark",
       "flere-ark",
       {},
       hode + herrer,
       "snittliste: @0: merk: arkene Damer, Arkiv (skjult), Junior" + ikke_lest,
       0},
      {"alle_ark",
       "flere-ark",
       {"--ark=alle"},
       hode + herrer + damer + junior,
       "snittliste: @0: merk: arket Arkiv (skjult)" + ikke_lest,
       0},
      {"ark_i_bokens_orden_og_alle_store_og_smaa",
       "flere-ark",
       {"--ark=JUNIOR", "--ark=damer"},
       hode + damer + junior,
       "snittliste: @0: merk: arkene Herrer, Arkiv (skjult)" + ikke_lest,
       0},
      {"skjult_ark_navngitt",
       "flere-ark",
       {"--ark=Arkiv"},
       hode + "1001 Gammel Medlem;1;1;1;1;1" + flott,
       "snittliste: @0: merk: arkene Herrer, Damer, Junior" + ikke_lest,
       0},
      {"ukjent_ark",
       "flere-ark",
       {"--ark=Oversikt"},
       hode,
       "snittliste: @0: arket \xC2\xABOversikt\xC2\xBB finnes ikke; arkene er "
       "Herrer, Damer, Arkiv (skjult), Junior\n",
       1},
      {"tegnsett_gjelder_ikke",
       "flere-ark",
       {"--tegnsett=latin1"},
       hode + herrer,
       "snittliste: @0: merk: --tegnsett gjelder ikke en arbeidsbok\n"
       "snittliste: @0: merk: arkene Damer, Arkiv (skjult), Junior" +
           ikke_lest,
       0},
  };
  // A thousand names of Æ, Ø and Å, as lag_regneark.sh's script writes
  // them: some reader's buffer ends just after one of their two bytes.
  std::string tusen = hode;
  for (int i = 1; i <= 1000; ++i) {
    const int p[4] = {i % 7 + 1, i % 5 + 2, i % 3 + 3, i % 11 + 4};
    tusen += std::to_string(i) + " " + aase + " \xC3\x86r\xC3\xB8 " +
             std::to_string(i);
    for (const int x : p) tusen += ";" + std::to_string(x);
    tusen += ";" + std::to_string((p[0] + p[1] + p[2] + p[3]) / 4) + flott;
  }
  boker.push_back({"tusen_norske_navn", "mange-navn", {}, tusen, "", 0});
  for (const bok& b : boker) {
    for (const char* form : {"xlsx", "ods", "fods"}) {
      const std::string fil = std::string(TESTDATA "/") + b.fil + "." + form;
      if (std::string(form) == "fods" && access(fil.c_str(), R_OK) != 0) {
        continue;
      }
      std::vector<std::string> argumenter = b.argumenter;
      argumenter.push_back("@0");
      // The cases' names stay where they are for the run.
      static std::deque<std::string> navnene;
      navnene.push_back(std::string(b.navn) + "_" + form);
      tilfelle t{navnene.back().c_str(),
                 {les_fil(fil)},
                 argumenter,
                 "",
                 b.ut,
                 b.feil,
                 b.status};
      t.raa = true;
      alle.push_back(t);
    }
  }
}

#ifdef LAG_BOK
// Workbooks lag_bok writes, hostile ones among them: each fault one
// error naming the file, its sheet and the part, after the rows before it.
void legg_til_fiendtlige_boker(std::vector<tilfelle>& alle) {
  const std::string liste =
      "Navn;P1;P2;P3;P4\n\xC3\x85se \xC3\x98"
      "deg\xC3\xA5rd;12;30;7;9\nKari;1;2;3;4\n";
  const std::string tabell = hode +
                             "\xC3\x85se \xC3\x98"
                             "deg\xC3\xA5rd;12;30;7;9;14;P\xC3\xA5 det jevne\n"
                             "Kari;1;2;3;4;2;Flott innsats\n";
  const std::string ark = "snittliste: @0:Ark1: xl/worksheets/sheet1.xml: ";
  struct bok {
    const char* navn;
    std::string valg;
    std::string tekst;
    std::string ut;
    std::string feil;
    int status;
  };
  const std::vector<bok> boker = {
      {"bok_en_million_tomme_rader", "--tomme-rader=1000000", liste, tabell, "",
       0},
      {"bok_10000_kolonner", "--kolonner=10000", liste, tabell, "", 0},
      {"bok_zipbombe", "--bombe", liste, hode,
       ark + "arbeidsboken er for stor\n", 1},
      {"bok_feil_crc", "--feil-crc", liste, tabell,
       ark + "skadet (kontrollsummen stemmer ikke)\n", 1},
      {"bok_entitet", "--entitet", liste, hode,
       ark + "ugyldig XML (en DTD leses ikke)\n", 1},
      {"bok_avkortet", "--avkort=600", liste, hode,
       "snittliste: @0: zip-filen er avkortet\n", 1},
      // A script's workbook, its formula saved without a value.
      {"bok_formel_uten_verdi", "",
       "Navn;P1;P2;P3;P4\nOla;=1+1;2;3;4\nKari;1;2;3;4\n",
       hode + "Kari;1;2;3;4;2;Flott innsats\n",
       "snittliste: @0:Ark1:2: tom plassering: \"Ola;;2;3;4\"\n"
       "snittliste: @0:Ark1: merk: formler uten lagret verdi er lest som "
       "tomme celler (arbeidsboken er lagret uten verdiene; \xC3\xA5pne og "
       "lagre den i regnearket)\n",
       1},
  };
  for (const bok& b : boker) {
    midlertidig_fil tekst(b.tekst);
    midlertidig_fil fil;
    std::vector<std::string> argv{LAG_BOK};
    if (!b.valg.empty()) argv.push_back(b.valg);
    argv.push_back(fil.sti);
    argv.push_back(tekst.sti);
    const kjoring k = kjor(argv, "", {});
    if (k.status != 0) {
      ADD_FAILURE() << "lag_bok " << b.valg << ": " << k.feil;
      continue;
    }
    tilfelle t{b.navn, {les_fil(fil.sti)}, {"@0"}, "", b.ut, b.feil, b.status};
    t.raa = true;
    alle.push_back(t);
  }
}
#endif

void legg_til_klubbark(std::vector<tilfelle>& alle) {
  const std::string kaare = "K\xC3\xA5re Olsen";
  const std::string aase =
      "\xC3\x85se \xC3\x98"
      "deg\xC3\xA5rd";
  const std::string bjorn = "Bj\xC3\xB8rn S\xC3\xA6ther";
  const std::string datoer =
      "14.03.2026;11.04.2026;09.05.2026;06.06.2026;04.07.2026;01.08.2026;"
      "29.08.2026;12.09.2026;26.09.2026;03.10.2026";
  const std::string sesong =
      "Sesongen 2026;;;;;;;;;;;\nNr;Navn;" + datoer + "\n1023;" + kaare +
      ";3;5;7;9;4;6;;2;8;5\n1024;" + aase + ";12;;30;7;;;;1;;\n1025;" + bjorn +
      ";40;35;31;60;42;33;;;;\n1026;Per Hansen;;;;;;;;;;\n"
      "1027;Kari Nordmann;DNF;2;3;4;5;;;;;\n1028;Hege;-;;4;;;9;;;;2\n";
  const std::string sesong_hode = "Nr;Navn;" + datoer;
  const std::vector<tilfelle> ark = {
      // The last four results of each member, the oldest first.
      {"sesong",
       {},
       {},
       sesong,
       hode + "1023 " + kaare + ";6;2;8;5;5;Flott innsats\n1024 " + aase +
           ";12;30;7;1;12;P\xC3\xA5 det jevne\n1025 " + bjorn +
           ";31;60;42;33;41;Her m\xC3\xA5 det forbedres\n",
       merk(1, "tittel", "Sesongen 2026;;;;;;;;;;;") +
           merk(2,
                "kolonner: navn Nr, Navn; plasseringer 14.03.2026 til "
                "03.10.2026 (10)",
                sesong_hode.substr(0, 60) + "...") +
           merk(6, "ingen plasseringer", "1026;Per Hansen;;;;;;;;;;") +
           avvist(7,
                  "ikke et helt tall i kolonnen \xC2\xAB"
                  "14.03.2026\xC2\xBB",
                  "1027;Kari Nordmann;DNF;2;3;4;5;;;;;") +
           merk(8, "f\xC3\xA6rre enn fire plasseringer (3)",
                "1028;Hege;-;;4;;;9;;;;2"),
       1},
      // Dates that fall from left to right: the newest on the left.
      {"sesong_nyeste_forst",
       {},
       {},
       "Navn;03.10.2026;26.09.2026;12.09.2026;29.08.2026;01.08.2026\n"
       "Ola;1;2;;3;4\nKari;;5;6;7;8\n",
       hode + "Ola;4;3;2;1;2;Flott innsats\nKari;8;7;6;5;6;Flott innsats\n",
       merk(1,
            "kolonner: navn Navn; plasseringer 03.10.2026 til 01.08.2026 "
            "(5, nyeste f\xC3\xB8rst)",
            "Navn;03.10.2026;26.09.2026;12.09.2026;29.08.2026;01.08.2026")},
      // --felt choosing among such columns reads them the same way.
      {"sesong_nyeste_forst_med_felt",
       {},
       {"--felt=3-7"},
       "Navn;03.10.2026;26.09.2026;12.09.2026;29.08.2026;01.08.2026;"
       "04.07.2026\n"
       "Ola;1;2;;3;4;5\nKari;;5;6;7;8;9\nPer;9;;1;2;3;4\n",
       hode + "Ola;5;4;3;2;3;Flott innsats\nKari;8;7;6;5;6;Flott innsats\n"
              "Per;4;3;2;1;2;Flott innsats\n",
       merk(1,
            "kolonner: navn Navn; plasseringer 26.09.2026 til 04.07.2026 "
            "(5, nyeste f\xC3\xB8rst); ikke lest 03.10.2026",
            "Navn;03.10.2026;26.09.2026;12.09.2026;29.08.2026;01.08.2026;"
            "...")},
      // A season's heading under a word no list knows.
      {"sesong_uten_kjent_ord",
       {},
       {},
       "Ut\xC3\xB8ver;2022;2023;2024;2025;2026\nOla;9;1;2;3;4\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       merk(1, "overskrift", "Ut\xC3\xB8ver;2022;2023;2024;2025;2026") +
           merk(1,
                "kolonner: navn Ut\xC3\xB8ver; plasseringer 2022 til 2026 (5)",
                "Ut\xC3\xB8ver;2022;2023;2024;2025;2026")},
      // A phone number between the name and the placements is not read.
      {"telefon_mellom",
       {},
       {},
       "Nr;Navn;Telefon;Plass 1;Plass 2;Plass 3;Plass 4\n1023;" + kaare +
           ";912 34 567;3;5;7;9\n",
       hode + "1023 " + kaare + ";3;5;7;9;6;Flott innsats\n",
       merk(1,
            "kolonner: navn Nr, Navn; plasseringer Plass 1 til Plass 4 (4); "
            "ikke lest Telefon",
            "Nr;Navn;Telefon;Plass 1;Plass 2;Plass 3;Plass 4")},
      // A computed average after the placements is no placement.
      {"snitt_etter",
       {},
       {},
       "Nr;Navn;Plass 1;Plass 2;Plass 3;Plass 4;Snitt\n1023;" + kaare +
           ";3;5;7;9;6\n1025;" + bjorn + ";;35;31;60;42\n",
       hode + "1023 " + kaare + ";3;5;7;9;6;Flott innsats\n",
       merk(1,
            "kolonner: navn Nr, Navn; plasseringer Plass 1 til Plass 4 (4); "
            "ikke lest Snitt",
            "Nr;Navn;Plass 1;Plass 2;Plass 3;Plass 4;Snitt") +
           avvist(3, "tom plassering", "1025;" + bjorn + ";;35;31;60;42"),
       1},
      // Columns of facts after the placements, left empty.
      {"kontaktkolonner_etter",
       {},
       {},
       "Navn;Plass 1;Plass 2;Plass 3;Plass 4;Telefon;Epost;Adresse;Merknad\n"
       "Ola;1;2;3;4;;;;\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       merk(1,
            "kolonner: navn Navn; plasseringer Plass 1 til Plass 4 (4); "
            "ikke lest Telefon, Epost, Adresse, Merknad",
            "Navn;Plass 1;Plass 2;Plass 3;Plass 4;Telefon;Epost;Adresse;M...")},
      // An overview sheet has no placements: none of its lines is a
      // member.
      {"oversiktsark",
       {},
       {},
       "Klasse;Antall;Beste;D\xC3\xA5rligste;Snitt\nJunior;5;1;30;12\n"
       "Damer;4;2;20;9\nHerrer;9;1;40;15\n",
       hode,
       avvist(1, "f\xC3\xA6rre enn fire plasseringskolonner (0)",
              "Klasse;Antall;Beste;D\xC3\xA5rligste;Snitt") +
           "snittliste: -:2: merk: linjene 2\xE2\x80\x93"
           "4 er ikke lest\n",
       1},
      // Summary words in real names: members; a summary's word alone, or
      // before a ':', or a row without the number the members have, or
      // the columns' sums, is no member; nor are zeros a sum.
      {"summeringsord_i_navn",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4\n1031;Summer Olsen;1;2;3;4\n1032;Count "
       "Basie;2;3;4;5\n1033;Total Hansen;2;2;2;2\n;Snitt: klubben;1;2;3;3\n"
       ";Antall deltatt;3;3;3;3\n1034;Per;0;0;0;0\n1035;Kari;0;0;0;0\n"
       "Sum poeng;;0;0;0;0\n",
       hode + "1031 Summer Olsen;1;2;3;4;2;Flott innsats\n"
              "1032 Count Basie;2;3;4;5;3;Flott innsats\n"
              "1033 Total Hansen;2;2;2;2;2;Flott innsats\n"
              "1034 Per;0;0;0;0;0;Flott innsats\n"
              "1035 Kari;0;0;0;0;0;Flott innsats\n",
       merk(5, "summerad", ";Snitt: klubben;1;2;3;3") +
           merk(6, "summerad", ";Antall deltatt;3;3;3;3") +
           merk(9, "summerad", "Sum poeng;;0;0;0;0")},
      // Placements as a sheet's number format shows them.
      {"tallformat",
       {},
       {},
       "Navn;P1;P2;P3;P4\nOla;1.;30,0;4.00;9.\nKari;3,5;1;2;3\n"
       "Per;1.000;1;2;3\n",
       hode + "Ola;1;30;4;9;11;P\xC3\xA5 det jevne\n",
       avvist(3, ikke_tall, "Kari;3,5;1;2;3") +
           avvist(4, ikke_tall, "Per;1.000;1;2;3"),
       1},
      // A title with a comma above a ';' heading is a title.
      {"tittel_med_komma",
       {},
       {},
       "Medlemsliste MFL, v\xC3\xA5r 2026\nNr;Navn;Plass 1;Plass 2;Plass "
       "3;Plass 4\n1023;" +
           kaare + ";3;5;7;9\n",
       hode + "1023 " + kaare + ";3;5;7;9;6;Flott innsats\n",
       merk(1, "tittel", "Medlemsliste MFL, v\xC3\xA5r 2026")},
      // --navn names the name after the placements.
      {"navn_etter_plasseringene",
       {},
       {"--felt=1-4", "--navn=5"},
       "3;4;5;6;Per\n1;2;3;4;Kari\n",
       hode + "Per;3;4;5;6;4;Flott innsats\nKari;1;2;3;4;2;Flott innsats\n",
       ""},
      {"navn_og_felt_samme",
       {},
       {"--felt=1-4", "--navn=4"},
       "",
       "",
       "snittliste: feltet 4 er gitt b\xC3\xA5"
       "de --felt og --navn\n"
       "Skriv \xC2\xABsnittliste --help\xC2\xBB for \xC3\xA5 se valgene.\n",
       2},
      // One member in two files: both rows stay, the second noted.
      {"samme_medlem_i_to_filer",
       {"Nr;Navn;P1;P2;P3;P4\n1023;" + kaare + ";3;5;7;9\n",
        "Nr;Navn;P1;P2;P3;P4\n1024;" + aase +
            ";1;1;1;1\n1023;K\xC3\xA5re "
            " OLSEN;9;9;9;9\n"},
       {"--sorter", "@0", "@1"},
       "",
       hode + "1024 " + aase + ";1;1;1;1;1;Flott innsats\n1023 " + kaare +
           ";3;5;7;9;6;Flott innsats\n1023 K\xC3\xA5re  OLSEN;9;9;9;9;9;"
           "Flott innsats\n",
       "snittliste: @1:3: merk: samme medlem som @0:2: \"1023 K\xC3\xA5re  "
       "OLSEN\"\n"},
      // Teams of two: no tie on a line, a tie inside a team, a tie across
      // the line between teams 2 and 3.
      {"lag",
       {},
       {"--lag=2"},
       "Navn;P1;P2;P3;P4\nA;1;1;1;1\nB;2;2;2;2\nC;10;10;10;10\n"
       "D;5;5;5;5\nE;10;10;10;10\nF;5;5;5;5\nG;40;40;40;40\n",
       "Navn;Plassering 1;Plassering 2;Plassering 3;Plassering 4;Snitt;"
       "Vurdering;Lag\nA;1;1;1;1;1;Flott innsats;1\n"
       "B;2;2;2;2;2;Flott innsats;1\nD;5;5;5;5;5;Flott innsats;2\n"
       "F;5;5;5;5;5;Flott innsats;2\nC;10;10;10;10;10;Flott innsats;3\n"
       "E;10;10;10;10;10;Flott innsats;3\n"
       "G;40;40;40;40;40;Her m\xC3\xA5 det forbedres;4\n",
       ""},
      {"lag_likt_over_linjen",
       {},
       {"--lag=2"},
       "Navn;P1;P2;P3;P4\n" + kaare + ";1;1;1;1\n" + aase +
           ";10;10;10;10\nHege S\xC3\xB8rensen;10;10;10;10\nPer;10;10;10;10\n"
           "Siri;20;20;20;20\n",
       "Navn;Plassering 1;Plassering 2;Plassering 3;Plassering 4;Snitt;"
       "Vurdering;Lag\n" +
           kaare + ";1;1;1;1;1;Flott innsats;1\n" + aase +
           ";10;10;10;10;10;Flott innsats;1\nHege S\xC3\xB8rensen;10;10;10;10;"
           "10;Flott innsats;2\nPer;10;10;10;10;10;Flott innsats;2\n"
           "Siri;20;20;20;20;20;P\xC3\xA5 det jevne;3\n",
       "snittliste: merk: likt snitt (10) mellom lag 1 og 2: " + aase +
           ", Hege S\xC3\xB8rensen, Per\n"},
      {"lag_og_samme_medlem",
       {},
       {"--lag=1"},
       "Nr;Navn;P1;P2;P3;P4\n1;Ola;5;5;5;5\n2;Kari;9;9;9;9\n1;Ola;1;1;1;1\n",
       "Navn;Plassering 1;Plassering 2;Plassering 3;Plassering 4;Snitt;"
       "Vurdering;Lag\n1 Ola;1;1;1;1;1;Flott innsats;\n"
       "1 Ola;5;5;5;5;5;Flott innsats;1\n2 Kari;9;9;9;9;9;Flott innsats;2\n",
       "snittliste: -:4: merk: samme medlem som -:2, p\xC3\xA5 ikke noe lag: "
       "\"1 Ola\"\n"},
      // A season named by --felt, in a row wider than its heading too.
      {"sesong_med_felt",
       {},
       {"--felt=3-7"},
       "Nr;Navn;A1;A2;A3;A4;A5\n1;Ola;9;;1;2;3\n2;Kari;1;2;3;4;5;6\n",
       hode + "1 Ola;9;1;2;3;3;Flott innsats\n2 Kari;2;3;4;5;3;Flott "
              "innsats\n",
       merk(1, "kolonner: navn Nr, Navn; plasseringer A1 til A5 (5)",
            "Nr;Navn;A1;A2;A3;A4;A5")},
      {"snitt_kolon_uten_blank",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4\n1;Ola;1;2;3;4\n;Snitt:klubben;1;2;3;4\n",
       hode + "1 Ola;1;2;3;4;2;Flott innsats\n",
       merk(3, "summerad", ";Snitt:klubben;1;2;3;4")},
      {"en_linje_ikke_lest",
       {},
       {},
       "Klasse;Antall;Beste;D\xC3\xA5rligste;Snitt\nJunior;5;1;30;12\n",
       hode,
       avvist(1, "f\xC3\xA6rre enn fire plasseringskolonner (0)",
              "Klasse;Antall;Beste;D\xC3\xA5rligste;Snitt") +
           "snittliste: -:2: merk: linjen 2 er ikke lest\n",
       1},
      // One average across two lines: one notice, each member once.
      {"lag_likt_over_to_linjer",
       {},
       {"--lag=1"},
       "Navn;P1;P2;P3;P4\nA;10;10;10;10\nB;10;10;10;10\nC;10;10;10;10\n",
       "Navn;Plassering 1;Plassering 2;Plassering 3;Plassering 4;Snitt;"
       "Vurdering;Lag\nA;10;10;10;10;10;Flott innsats;1\n"
       "B;10;10;10;10;10;Flott innsats;2\nC;10;10;10;10;10;Flott innsats;3\n",
       "snittliste: merk: likt snitt (10) mellom lag 1 og 3: A, B, C\n"},
  };
  alle.insert(alle.end(), ark.begin(), ark.end());
}

std::vector<tilfelle> felles_tilfeller(bool windows) {
  const std::string hjelp =
      hjelp_felles +
      (windows ? "  -h, --help, /?        vis denne hjelpen og avslutt\n"
               : "  -h, --help            vis denne hjelpen og avslutt\n") +
      hjelp_slutt;
  std::vector<tilfelle> alle = {
      // Norwegian Excel: ';', CR LF, a heading, member numbers.
      {"semikolon_med_overskrift",
       {},
       {},
       "Navn;Plass 1;Plass 2;Plass 3;Plass 4\r\n"
       "1023;K\xC3\xA5re Olsen;3;5;7;9\r\n"
       "1024;\xC3\x85se \xC3\x98"
       "deg\xC3\xA5rd;12;+30;007;-0\r\n"
       "Bj\xC3\xB8rn S\xC3\xA6ther;40;35;31;60\r\n",
       hode + "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
              "1024 \xC3\x85se \xC3\x98"
              "deg\xC3\xA5rd;12;30;7;0;12;"
              "P\xC3\xA5 det jevne\n"
              "Bj\xC3\xB8rn S\xC3\xA6ther;40;35;31;60;41;"
              "Her m\xC3\xA5 det forbedres\n",
       ""},
      // English Excel and LibreOffice: ',' and quoted text.
      {"komma_med_sitater",
       {},
       {},
       "\"Olsen, K\xC3\xA5re\",3,5,7,9\n"
       "\"Fisk; Ola\",10,10,10,11\n"
       "\"Ola \"\"Fisken\"\" Nordmann\",20,20,20,20\n"
       "1024,\"Hansen; Per\",1,1,1,1\n",
       hode + "Olsen, K\xC3\xA5re;3;5;7;9;6;Flott innsats\n"
              "\"Fisk; Ola\";10;10;10;11;10;Flott innsats\n"
              "\"Ola \"\"Fisken\"\" Nordmann\";20;20;20;20;20;"
              "P\xC3\xA5 det jevne\n"
              "\"1024 Hansen; Per\";1;1;1;1;1;Flott innsats\n",
       ""},
      {"tabulator",
       {},
       {},
       "Kari Nordmann\t1\t2\t3\t4\nOla, Kari\t-4\t0\t0\t0\n",
       hode + "Kari Nordmann;1;2;3;4;2;Flott innsats\n"
              "Ola, Kari;-4;0;0;0;-1;Flott innsats\n",
       ""},
      {"blanke",
       {},
       {},
       "  Per   Hansen  30 31 32 33  \n1 2 3 4\n",
       hode + "Per Hansen;30;31;32;33;31;Her m\xC3\xA5 det forbedres\n"
              ";1;2;3;4;2;Flott innsats\n",
       ""},
      // Skipped lines before the heading, Excel's trailing ;; and CR lines.
      {"hoppes_over",
       {},
       {},
       "# MFL 2026\n\n;;;\rNavn;Plass 1;Plass 2;Plass 3;Plass 4;;\r"
       "Ola;1;2;3;4;;\n   \n# Kari;1;2;3;4\nKari;5;6;7;8;;;",
       hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n",
       ""},
      // Lines 3, 5 and 6 are rejected; the rows around them stay in place.
      {"avviste_linjer",
       {},
       {},
       "Ola;1;2;3;4\nKari;5;6;7;8\nPer;1;2;3\n\xC3\x85se;10;20;30;40\n"
       "K\xC3\xA5re;1;x;3;4\nBj\xC3\xB8rn;1;2;3;99999999999\nSiri;9;9;9;9\n"
       "1;2;3\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n"
              "\xC3\x85se;10;20;30;40;25;P\xC3\xA5 det jevne\n"
              "Siri;9;9;9;9;9;Flott innsats\n",
       avvist(3, "tom plassering", "Per;1;2;3") +
           avvist(5, ikke_tall, "K\xC3\xA5re;1;x;3;4") +
           avvist(6, utenfor, "Bj\xC3\xB8rn;1;2;3;99999999999") +
           avvist(8, "tom plassering", "1;2;3"),
       1},
      {"uavsluttet_sitat",
       {},
       {},
       "\"Olsen, K\xC3\xA5re,3,5,7,9\nOla,1,2,3,4\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       avvist(1, uavsluttet, "\"Olsen, K\xC3\xA5re,3,5,7,9"),
       1},
      // A NUL is a character like any other, first on a line too.
      {"nul_foerst_paa_linjen",
       {},
       {},
       std::string("Ola;1;2;3;4\n\0Kari;5;6;7;8\n", 26),
       hode + "Ola;1;2;3;4;2;Flott innsats\n?Kari;5;6;7;8;6;Flott innsats\n",
       ""},
      // A comment is one line: its open quote takes no line after it.
      {"kommentar_med_aapent_sitat",
       {},
       {},
       "# Ola sluttet;\"flyttet\nKari;5;6;7;8\nPer;1;1;1;1\"\n"
       "Bj\xC3\xB8rn;9;9;9;9\n",
       hode + "Kari;5;6;7;8;6;Flott innsats\nBj\xC3\xB8rn;9;9;9;9;9;"
              "Flott innsats\n",
       avvist(3, ikke_tall, "Per;1;1;1;1\""),
       1},
      // A quote after a blank opens a field only where blanks separate.
      {"sitat_etter_blank",
       {},
       {},
       "Ola \"Kari, Olsen\" 1 2 3 4\n",
       hode + "Ola Kari, Olsen;1;2;3;4;2;Flott innsats\n",
       ""},
      {"sitat_inne_i_navn",
       {},
       {},
       "1023;K\xC3\xA5re \"K\xC3\xA5ka\" Olsen;3;5;7;9\n",
       hode + "\"1023 K\xC3\xA5re \"\"K\xC3\xA5ka\"\" Olsen\";3;5;7;9;6;"
              "Flott innsats\n",
       ""},
      // A cell with a line break (Alt+Enter), as a spreadsheet saves it:
      // one record, the break a blank, the lines after it numbered on.
      {"navn_med_linjeskift",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4\n1023;\"K\xC3\xA5re\nOlsen\";3;5;7;9\nx\n"
       "1024;\"Per\";1;2;3;4\n",
       hode + "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
              "1024 Per;1;2;3;4;2;Flott innsats\n",
       merk(4, "ingen plasseringer", "x")},
      // CR LF, a blank line inside the quotes: one run of breaks, one
      // blank; a rejected record named by its first line, shown whole.
      {"navn_med_linjeskift_crlf",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4\r\n1023;\"K\xC3\xA5re\r\n\r\nOlsen\";3;5;7;9\r\n"
       "1024;\"Per\r\nHansen\";1;x;3;4\r\nx\r\n1025;Siri;9;9;9;9\r\n",
       hode + "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
              "1025 Siri;9;9;9;9;9;Flott innsats\n",
       avvist(5, ikke_tall, "1024;\"Per Hansen\";1;x;3;4") +
           merk(7, "ingen plasseringer", "x"),
       1},
      // A quote that never closes costs its own line, not those after it.
      {"uavsluttet_sitat_midt_i",
       {},
       {},
       "Ola;1;2;3;4\n1023;\"K\xC3\xA5re;3;5;7;9\nKari;5;6;7;8\nPer;1;1;1;1\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n"
              "Per;1;1;1;1;1;Flott innsats\n",
       avvist(2, uavsluttet, "1023;\"K\xC3\xA5re;3;5;7;9"),
       1},
      // A stray quote after the close: no record; the next line is read
      // on its own, and its odd quote makes it no member.
      {"loest_sitat",
       {},
       {},
       "1023;\"K\xC3\xA5re;3;5;7;9\n1024;Per\"s;1;2;3;4\n"
       "1025;\"Siri\" N;9;9;9;9\n",
       hode + "1025 Siri N;9;9;9;9;9;Flott innsats\n",
       avvist(1, uavsluttet, "1023;\"K\xC3\xA5re;3;5;7;9") +
           avvist(2, uavsluttet, "1024;Per\"s;1;2;3;4"),
       1},
      // A record one byte past 1 MiB, its quote closed: the first line is
      // rejected for the length, the second for its quote.
      {"post_over_grensen_lukket",
       {},
       {},
       "Ola;1;2;3;4\n1023;\"Per\n" + std::string(mib - 18, 'b') +
           "\";1;2;3;4\nKari;5;6;7;8\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n",
       avvist(2, "posten er lengre enn 1 MiB", "1023;\"Per") +
           avvist(3, uavsluttet, std::string(60, 'b') + "..."),
       1},
      // Exactly 1 MiB, a blank line's line end counted too: one member.
      {"post_paa_grensen_med_tom_linje",
       {},
       {},
       "1023;\"Per\n\n" + std::string(mib - 20, 'b') + "\";1;2;3;4\n",
       hode + "1023 Per " + std::string(mib - 20, 'b') +
           ";1;2;3;4;2;Flott innsats\n",
       ""},
      // A long name of nothing but quotes, each doubled in the table.
      {"langt_navn_av_sitattegn",
       {},
       {},
       "\"" + std::string(10000, '"') + "\";1;2;3;4\n",
       hode + "\"" + std::string(10000, '"') + "\";1;2;3;4;2;Flott innsats\n",
       ""},
      // A record's quote closes at the file's ',', though a ';' in the
      // name stands outside quotes.
      {"post_i_kommafil",
       {},
       {},
       "Nr,Navn,P1,P2,P3,P4\n1026,Olsen; \"Per\nHansen\",10,10,11,11\n"
       "1027,Kari,1,2,3,4\n",
       hode +
           "\"1026 Olsen; \"\"Per Hansen\"\"\";10;10;11;11;10;Flott innsats\n"
           "1027 Kari;1;2;3;4;2;Flott innsats\n",
       ""},
      // Each line closes the quote of the one before and opens one: each
      // is rejected on its own, and the member after them is read.
      {"sitat_aapner_hver_linje",
       {},
       {},
       "a\";\"\na\";\"\na\";\"\nOla;1;2;3;4\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       avvist(1, uavsluttet, "a\";\"") + avvist(2, uavsluttet, "a\";\"") +
           avvist(3, uavsluttet, "a\";\""),
       1},
      // A CR LF file's rejected line is named by its own number.
      {"crlf_linjenummer",
       {},
       {},
       "Ola;1;2;3;4\r\nx\r\nKari;5;6;7;8\r\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n",
       merk(2, "ingen plasseringer", "x")},
      {"crlf_linjenummer_fil",
       {"Ola;1;2;3;4\r\n\r\n\"Per\r\nHansen\";1;2;3\r\nKari;5;6;7;8\r\n"},
       {"@0"},
       "",
       hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n",
       "snittliste: @0:3: tom plassering: \"\"Per Hansen\";1;2;3\"\n",
       1},
      // An empty last cell under a heading is a field: no placement.
      {"tom_siste_celle",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4\r\n1023;K\xC3\xA5re;3;5;7;\r\n"
       "1024;Per;1;2;3;4;;\r\n1025;Siri;;9;9;9\r\n",
       hode + "1024 Per;1;2;3;4;2;Flott innsats\n",
       avvist(2, "tom plassering", "1023;K\xC3\xA5re;3;5;7;") +
           avvist(4, "tom plassering", "1025;Siri;;9;9;9"),
       1},
      // The longest row a name allows: every character a quote, doubled,
      // and every number as long as an int's can be.
      {"lengste_rad",
       {},
       {},
       "\"\"\"\"\"\";-2147483648;-2147483648;-2147483648;-2147483648\n"
       "Ola;1;2;3;4\n",
       hode + "\"\"\"\"\"\";-2147483648;-2147483648;-2147483648;-2147483648;"
              "-2147483648;Flott innsats\nOla;1;2;3;4;2;Flott innsats\n",
       "",
       0},
      // A sum after the placements, known by its heading, is not read;
      // a row short of the heading's columns is read as under none, its
      // last four fields the placements.
      {"sumkolonne",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4;Sum\n1023;K\xC3\xA5re Olsen;3;5;7;9;24\n"
       "K\xC3\xA5re;3;5;7;9;24\n1025;3;5;7;9\n",
       hode + "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n",
       merk(1,
            "kolonner: navn Nr, Navn; plasseringer P1 til P4 (4); ikke lest "
            "Sum",
            "Nr;Navn;P1;P2;P3;P4;Sum") +
           avvist(3, "tom plassering", "K\xC3\xA5re;3;5;7;9;24") +
           avvist(4, "tom plassering", "1025;3;5;7;9"),
       1},
      // The same list with its placements named: the sum is not read,
      // and a line that lacks a placement's field has it empty.
      {"sumkolonne_med_felt",
       {},
       {"--felt=3-6"},
       "Nr;Navn;P1;P2;P3;P4;Sum\n1023;K\xC3\xA5re Olsen;3;5;7;9;24\n"
       "1024;Per;1;2;3;4;x\n1025;Siri;9;9;9\n1026;Ola;1;;3;4;8\n",
       hode + "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
              "1024 Per;1;2;3;4;2;Flott innsats\n",
       merk(1,
            "kolonner: navn Nr, Navn; plasseringer P1 til P4 (4); ikke lest "
            "Sum",
            "Nr;Navn;P1;P2;P3;P4;Sum") +
           avvist(4, "tom plassering", "1025;Siri;9;9;9") +
           avvist(5, "tom plassering", "1026;Ola;1;;3;4;8"),
       1},
      // Titles 1 to 4 over member numbers: a heading.
      {"overskrift_titlet_med_tall",
       {},
       {},
       "# MFL\nNr;Navn;1;2;3;4\n\n1023;K\xC3\xA5re Olsen;3;5;7;9\n",
       hode + "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n",
       ""},
      // The first member, over a member with no number where it has its
      // name, and one alone.
      {"forste_medlem_ikke_overskrift",
       {"1023;Ola;1;2;3;4\n1024;Kari;5;6;7;8\n", "Ola Nordmann;1;2;3;4\n"},
       {"@0", "@1"},
       "",
       hode + "1023 Ola;1;2;3;4;2;Flott innsats\n"
              "1024 Kari;5;6;7;8;6;Flott innsats\n"
              "Ola Nordmann;1;2;3;4;2;Flott innsats\n",
       ""},
      // Years over the placements stay a member; with --sorter too, in
      // its place.
      {"aarstall_under_navn",
       {},
       {"--sorter"},
       "Navn;2023;2024;2025;2026\nKari;9;9;9;9\nPer;1;1;1;1\n",
       hode + "Per;1;1;1;1;1;Flott innsats\nKari;9;9;9;9;9;Flott innsats\n",
       ""},
      // A heading is only the first line: later, it is a bad line.
      {"overskrift_bare_forst",
       {},
       {},
       "Ola;1;2;3;4\nNavn;Plass 1;Plass 2;Plass 3;Plass 4\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       avvist(2, ikke_tall, "Navn;Plass 1;Plass 2;Plass 3;Plass 4"),
       1},
      // A line shown in a message: 60 characters, control characters as ?.
      {"lang_linje_vist",
       {},
       {},
       std::string(58, 'x') + "\x01\xC3\xA5yz;1;2;3;x\n",
       hode,
       avvist(1, ikke_tall, std::string(58, 'x') + "?\xC3\xA5..."),
       1},
      {"sortert_likt_snitt",
       {},
       {"--sorter"},
       "A;40;40;40;40\nB;1;2;3;4\nC;2;2;2;2\nx\nD;20;21;20;20\nE;3;1;1;3\n",
       hode + "B;1;2;3;4;2;Flott innsats\nC;2;2;2;2;2;Flott innsats\n"
              "E;3;1;1;3;2;Flott innsats\n"
              "D;20;21;20;20;20;P\xC3\xA5 det jevne\n"
              "A;40;40;40;40;40;Her m\xC3\xA5 det forbedres\n",
       merk(4, "ingen plasseringer", "x")},
      // Each file its own heading and line numbers; a missing one is named
      // and the rest are read; standard input among them.
      {"to_filer_en_mangler",
       {"Navn;P1;P2;P3;P4\nOla;1;2;3;4\n",
        "Navn,Plass 1,Plass 2,Plass 3,Plass 4\nKari,5,6,7,8\nx\n"},
       {"@0", "@mangler", "-", "@1"},
       "Navn;Plass 1;Plass 2;Plass 3;Plass 4\nPer;9;9;9;9\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\nPer;9;9;9;9;9;Flott innsats\n"
              "Kari;5;6;7;8;6;Flott innsats\n",
       "snittliste: @mangler: No such file or directory\n"
       "snittliste: @1:3: merk: ingen plasseringer: \"x\"\n",
       1},
      {"sortert_over_filer",
       {"Ola;30;30;30;30\n", "Kari;1;1;1;1\nPer;30;30;30;30\n"},
       {"--sorter", "@0", "@1"},
       "",
       hode + "Kari;1;1;1;1;1;Flott innsats\n"
              "Ola;30;30;30;30;30;P\xC3\xA5 det jevne\n"
              "Per;30;30;30;30;30;P\xC3\xA5 det jevne\n",
       ""},
      {"tom_liste", {}, {}, "", hode, ""},
      {"bare_overskrift", {}, {}, "Navn;P1;P2;P3;P4\n", hode, ""},
      // Options, and which wins.
      {"hjelp", {}, {"--help"}, "Ola;1;2;3;4\n", hjelp, ""},
      {"hjelp_kort", {}, {"-h", "@mangler"}, "", hjelp, ""},
      {"versjon",
       {},
       {"--version"},
       "",
       "snittliste " SNITT_VERSJON
       "\nCopyright (c) 2026 the snittplassering developers\nMIT License\n",
       ""},
      {"hjelp_foran_versjon", {}, {"--version", "--help"}, "", hjelp, ""},
      {"bruksfeil_vinner",
       {},
       {"--help", "--sorter=ja", "--version", "-x"},
       "Ola;1;2;3;4\n",
       "",
       "snittliste: valget --sorter tar ingen verdi\n" + ukjent_valg_hjelp,
       2},
      {"forkortet_sorter",
       {},
       {"--sort"},
       "Per;40;40;40;40\nOla;1;2;3;4\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n"
              "Per;40;40;40;40;40;Her m\xC3\xA5 det forbedres\n",
       ""},
      {"samlet_kort", {}, {"-sh"}, "", hjelp, ""},
      // A directory is named with its cause, and the next file is read.
      {"mappe",
       {},
       {"/", "-"},
       "Ola;1;2;3;4\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       "snittliste: /: Is a directory\n",
       1},
      {"valg_etter_dobbel_strek",
       {"Ola;1;2;3;4\n"},
       {"--", "@0", "--help"},
       "",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       "snittliste: --help: No such file or directory\n",
       1},
  };
  // Excel's "Unicode text": UTF-16 with its mark, tabs between.
  const std::string unicode =
      "Navn\tPlass 1\tPlass 2\tPlass 3\tPlass 4\r\n"
      "K\xC3\xA5re \xC3\x98stlund\t1\t2\t3\t4\r\n";
  const std::string unicode_ut =
      hode + "K\xC3\xA5re \xC3\x98stlund;1;2;3;4;2;Flott innsats\n";
  std::vector<tilfelle> raa = {
      {"utf16le", {}, {}, utf16(unicode, true), unicode_ut, ""},
      {"utf16be", {}, {}, utf16(unicode, false), unicode_ut, ""},
      {"utf8_med_bom", {}, {}, "\xEF\xBB\xBF" + unicode, unicode_ut, ""},
      // Each file decoded by its own mark.
      {"merke_for_hver_fil",
       {utf16(unicode, true), "\xEF\xBB\xBF" + unicode},
       {"@0", "@1"},
       "",
       unicode_ut + unicode_ut.substr(hode.size()),
       "snittliste: @1:2: merk: samme medlem som @0:2: \"K\xC3\xA5re "
       "\xC3\x98stlund\"\n"},
      // UTF-16 that is not valid costs the lines that hold it, named by
      // its byte order: an unpaired surrogate, a byte added (the line end
      // read one byte off, where the byte order is found again), an odd
      // last byte.
      {"utf16_uparet_surrogat",
       {},
       {},
       utf16("Ola;1;2;3;4\r\nX;1;2;3;4\r\nKari;5;6;7;8\r\n", true)
           .replace(28, 2, "\x3D\xD8"),
       hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n",
       avvist(2, "ugyldig utf-16le-tekst", "?;1;2;3;4"),
       1},
      {"utf16be_uparet_surrogat",
       {},
       {},
       utf16("Ola;1;2;3;4\nX;1;2;3;4\n", false).replace(26, 2, "\xDC\x01"),
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       avvist(2, "ugyldig utf-16be-tekst", "?;1;2;3;4"),
       1},
      {"utf16_byte_for_mye",
       {},
       {},
       utf16("Ola;1;2;3;4\r\nKari;5;6;7;8\r\nPer;9;9;9;9\r\n", true)
           .insert(38, "X"),
       hode + "Ola;1;2;3;4;2;Flott innsats\nPer;9;9;9;9;9;Flott innsats\n",
       // The bytes after the added one, paired wrong, are CJK letters.
       avvist(2, "ugyldig utf-16le-tekst",
              "Kari;\xE3\x95\x98\xE3\xAC\x80\xE3\x98\x80\xE3\xAC\x80"
              "\xE3\x9C\x80\xE3\xAC\x80\xE3\xA0\x80"),
       1},
      {"utf16_odde_siste_byte",
       {},
       {},
       utf16("Ola;1;2;3;4\r\n", true) + "Z",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       avvist(2, "ugyldig utf-16le-tekst", "?"),
       1},
      // UTF-16LE without a mark, one high byte in eight not NUL: 16
      // characters, two of them beyond Latin-1.
      {"utf16le_uten_merke_en_av_aatte",
       {utf16("\xC5\x81uka \xC4\x86;1;2;3;4\r\n", true).substr(2)},
       {"@0"},
       "",
       hode + "\xC5\x81uka \xC4\x86;1;2;3;4;2;Flott innsats\n",
       ""},
      // One NUL among the first bytes of an 8-bit file is no UTF-16.
      {"en_nul_er_ikke_utf16",
       {},
       {},
       std::string("1\0;2;3;4;5\nOla;1;2;3;4\n", 23),
       hode + "1?;2;3;4;5;3;Flott innsats\nOla;1;2;3;4;2;Flott innsats\n",
       ""},
      // A list whose encoding changes partway reads right in both
      // orders: rows appended in Windows-1252 to a UTF-8 list, in UTF-8
      // (as echo >> does) to Norwegian Excel's, and two files joined with
      // cat, the first with its mark, which is dropped in the middle.
      {"utf8_med_cp1252_lagt_til",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4\n1023;K\xC3\xA5re Olsen;3;5;7;9\n"
       "1040;Bj\xF8rn S\xE6ther;40;35;31;60\n",
       hode + "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
              "1040 Bj\xC3\xB8rn S\xC3\xA6ther;40;35;31;60;41;"
              "Her m\xC3\xA5 det forbedres\n",
       ""},
      {"cp1252_med_utf8_lagt_til",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4\r\n1023;K\xE5re Olsen;3;5;7;9\r\n"
       "1041;Kj\xC3\xA6rsti L\xC3\xB8v\xC3\xA5s;1;2;3;4\n",
       hode + "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
              "1041 Kj\xC3\xA6rsti L\xC3\xB8v\xC3\xA5s;1;2;3;4;2;"
              "Flott innsats\n",
       ""},
      {"utf8_med_merke_og_cp1252_skjoet",
       {},
       {},
       "\xEF\xBB\xBFNavn;P1;P2;P3;P4\n\xC3\x85se;12;30;7;0\n"
       "Bj\xF8rn;40;35;31;60\n",
       hode + "\xC3\x85se;12;30;7;0;12;P\xC3\xA5 det jevne\n"
              "Bj\xC3\xB8rn;40;35;31;60;41;Her m\xC3\xA5 det forbedres\n",
       ""},
      {"cp1252_og_utf8_med_merke_skjoet",
       {},
       {},
       "Navn;P1;P2;P3;P4\r\nBj\xF8rn;40;35;31;60\r\n"
       "\xEF\xBB\xBF\xC3\x85se;12;30;7;0\n",
       hode + "Bj\xC3\xB8rn;40;35;31;60;41;Her m\xC3\xA5 det forbedres\n"
              "\xC3\x85se;12;30;7;0;12;P\xC3\xA5 det jevne\n",
       ""},
      // Names in any script: each character kept where the output has it
      // (a UTF-8 locale), '?' where it has not (a Windows file).
      {"navn_i_alle_skrifter",
       {},
       {},
       "\xC5\x81ukasz Nowak;1;2;3;4\n\xC4\x8C\xC3\xA1hppes "
       "\xC3\x81nde;5;6;7;8\n"
       "\xC3\x9E\xC3\xB3r \xC3\x86girsson;9;9;9;9\n\xF0\x9F\x8E\xA3;1;x;1;1\n",
       hode + "\xC5\x81ukasz Nowak;1;2;3;4;2;Flott innsats\n"
              "\xC4\x8C\xC3\xA1hppes \xC3\x81nde;5;6;7;8;6;Flott innsats\n"
              "\xC3\x9E\xC3\xB3r \xC3\x86girsson;9;9;9;9;9;Flott innsats\n",
       avvist(4, ikke_tall, "\xF0\x9F\x8E\xA3;1;x;1;1"),
       1},
      // Ctrl+Z ends a file, not the next one. Text after it is named by
      // the line of the Ctrl+Z, and that line gives no row when the text
      // stands on it: its end is not known.
      {"ctrl_z",
       {"Ola;1;2;3;4\nKari;5;6;7;8\x1APer;x\n", "Siri;9;9;9;9\n"},
       {"@0", "@1"},
       "",
       hode + "Ola;1;2;3;4;2;Flott innsats\nSiri;9;9;9;9;9;Flott innsats\n",
       "snittliste: @0:2: tekst etter Ctrl+Z (0x1A) er ikke lest\n",
       1},
      {"ctrl_z_for_linjeslutt",
       {},
       {},
       "Ola;1;2;3;4\x1A \r\n\r\nPer;5;6;7;8\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       "snittliste: -:1: tekst etter Ctrl+Z (0x1A) er ikke lest\n",
       1},
      {"ctrl_z_etter_linjeslutt",
       {},
       {},
       "Ola;1;2;3;4\r\n\x1APer;5;6;7;8\r\n",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       "snittliste: -:2: tekst etter Ctrl+Z (0x1A) er ikke lest\n",
       1},
      // Blanks, NULs, line ends and Ctrl+Z after it are nothing to lose.
      {"ctrl_z_foer_tomt",
       {std::string("Ola;1;2;3;4\x1A\t \n\0\r\x1A\n", 19)},
       {"@0"},
       "",
       hode + "Ola;1;2;3;4;2;Flott innsats\n",
       ""},
      {"utf16_ctrl_z",
       {},
       {},
       utf16("Ola;1;2;3;4\r\nKari;5;6;7;8\x1A\r\nPer\r\n", true),
       hode + "Ola;1;2;3;4;2;Flott innsats\nKari;5;6;7;8;6;Flott innsats\n",
       "snittliste: -:2: tekst etter Ctrl+Z (0x1A) er ikke lest\n",
       1},
      // Read without --tegnsett, Windows-1252's five unassigned bytes and
      // a U+FFFD are shown as '?', and a member's line that holds one is
      // named: its row stands, and so does the status.
      {"ukjent_tegn_windows_1252s_fem",
       {},
       {},
       "A\x81;1;2;3;4\nB\x8D;1;2;3;4\nC\x8F;1;2;3;4\nD\x90;1;2;3;4\n"
       "E\x9D;1;2;3;4\n",
       hode + "A?;1;2;3;4;2;Flott innsats\nB?;1;2;3;4;2;Flott innsats\n"
              "C?;1;2;3;4;2;Flott innsats\nD?;1;2;3;4;2;Flott innsats\n"
              "E?;1;2;3;4;2;Flott innsats\n",
       merk(1, ukjent_tegn, "A?;1;2;3;4") + merk(2, ukjent_tegn, "B?;1;2;3;4") +
           merk(3, ukjent_tegn, "C?;1;2;3;4") +
           merk(4, ukjent_tegn, "D?;1;2;3;4") +
           merk(5, ukjent_tegn, "E?;1;2;3;4")},
      {"ukjent_tegn_fffd",
       {},
       {},
       "Nr;Navn;P1;P2;P3;P4\n1023;Ola \xEF\xBF\xBD Nordmann;1;2;3;4\n",
       hode + "1023 Ola ? Nordmann;1;2;3;4;2;Flott innsats\n",
       merk(2, ukjent_tegn, "1023;Ola ? Nordmann;1;2;3;4")},
      // A file's letters as Mac Roman and code page 850 save them name
      // that set, on the first line that shows it, once a file.
      {"mac_roman_gjettes_en_gang_i_hver_fil",
       {"\x81se \xAFvre;1;2;3;4\nK\x8Cre \xAF"
        "deg\x8Crd;5;6;7;8\n",
        "Per;9;9;9;9\n\x81se \xAFvre;1;2;3;4\n"},
       {"@0", "@1"},
       "",
       hode + "?se \xC2\xAFvre;1;2;3;4;2;Flott innsats\n"
              "K\xC5\x92re \xC2\xAF"
              "deg\xC5\x92rd;5;6;7;8;6;Flott innsats\n"
              "Per;9;9;9;9;9;Flott innsats\n"
              "?se \xC2\xAFvre;1;2;3;4;2;Flott innsats\n",
       "snittliste: @0:1: merk: " + ukjent_tegn +
           ": \"?se \xC2\xAFvre;1;2;3;4\"\n"
           "snittliste: @0:1: merk: teksten ser ut som mac; pr\xC3\xB8v "
           "--tegnsett=mac: \"?se \xC2\xAFvre;1;2;3;4\"\n"
           "snittliste: @1:2: merk: samme medlem som @0:1: \"?se "
           "\xC2\xAFvre\"\n"
           "snittliste: @1:2: merk: " +
           ukjent_tegn +
           ": \"?se \xC2\xAFvre;1;2;3;4\"\n"
           "snittliste: @1:2: merk: teksten ser ut som mac; pr\xC3\xB8v "
           "--tegnsett=mac: \"?se \xC2\xAFvre;1;2;3;4\"\n"},
      {"cp850_gjettes",
       {},
       {},
       "\x8Fse \x9D"
       "deg\x86rd;1;2;3;4\n",
       hode + "?se ?deg\xE2\x80\xA0rd;1;2;3;4;2;Flott innsats\n",
       merk(1, ukjent_tegn, "?se ?deg\xE2\x80\xA0rd;1;2;3;4") +
           merk(1, "teksten ser ut som cp850; pr\xC3\xB8v --tegnsett=cp850",
                "?se ?deg\xE2\x80\xA0rd;1;2;3;4")},
      {"cp850_med_tegnsett",
       {},
       {"--tegnsett=cp850"},
       "\x8Fse \x9D"
       "deg\x86rd;1;2;3;4\nKj\x91r \x92rlig;5;6;7;8\n",
       hode + "\xC3\x85se \xC3\x98"
              "deg\xC3\xA5rd;1;2;3;4;2;Flott innsats\n"
              "Kj\xC3\xA6r \xC3\x86rlig;5;6;7;8;6;Flott innsats\n",
       ""},
      // Windows-1252's own letters, and its quotation marks, which are
      // code page 850's \xC3\xA6 and \xC3\x86, look like no other set.
      {"windows_1252_gjettes_ikke",
       {},
       {},
       "Ola \x91"
       "Fisken\x92 Hansen;1;2;3;4\n\xC5se \xD8"
       "deg\xE5rd;5;6;7;8\nKj\xE6r B\xF8;9;9;9;9\n",
       hode + "Ola \xE2\x80\x98"
              "Fisken\xE2\x80\x99 Hansen;1;2;3;4;2;Flott innsats\n"
              "\xC3\x85se \xC3\x98"
              "deg\xC3\xA5rd;5;6;7;8;6;Flott innsats\n"
              "Kj\xC3\xA6r B\xC3\xB8;9;9;9;9;9;Flott innsats\n",
       ""},
  };
  legg_til_rader(alle);
  legg_til_klubbark(alle);
  legg_til_andre_filer(alle);
  // Saved by LibreOffice Calc from tests/data/medlemmer.fods (see
  // lag_regneark.sh there): text in quotes, a cell with a line break, an
  // empty last cell.
  const std::string regneark =
      hode +
      "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
      "1024 \xC3\x85se \xC3\x98"
      "deg\xC3\xA5rd;12;30;7;0;12;P\xC3\xA5 det jevne\n"
      "\"1025 Bj\xC3\xB8rn \"\"Sj\xC3\xB8"
      "bj\xC3\xB8rn\"\" S\xC3\xA6ther\";40;35;31;60;41;"
      "Her m\xC3\xA5 det forbedres\n"
      "1026 Ola Nordmann;1;2;3;4;2;Flott innsats\n"
      "1027 Olsen, Kari;10;10;10;11;10;Flott innsats\n"
      "\"1028 Fisk; Per\";20;21;20;20;20;P\xC3\xA5 det jevne\n";
  const auto lagret = [&regneark](const char* navn, const char* fil,
                                  const char* siste) {
    return tilfelle{navn,     {},
                    {},       les_fil(std::string(TESTDATA "/") + fil),
                    regneark, avvist(9, "tom plassering", siste),
                    1};
  };
  legg_til_arbeidsboker(raa, regneark);
#ifdef LAG_BOK
  legg_til_fiendtlige_boker(raa);
#endif
  raa.push_back(lagret("libreoffice_semikolon", "libreoffice-semikolon.csv",
                       "1029;\"Siri Dahl\";9;9;9;"));
  raa.push_back(lagret("libreoffice_komma", "libreoffice-komma.csv",
                       "1029,\"Siri Dahl\",9,9,9,"));
  raa.push_back(lagret("libreoffice_tabulator", "libreoffice-tabulator.csv",
                       "1029 \"Siri Dahl\" 9 9 9 "));
  // A title row, a block's label, sum and count rows, as LibreOffice
  // saves them; and a script's short row.
  raa.push_back(
      {"libreoffice_klubbliste",
       {},
       {},
       les_fil(TESTDATA "/libreoffice-klubbliste.csv"),
       hode + "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
              "1024 \xC3\x85se \xC3\x98"
              "deg\xC3\xA5rd;12;30;7;0;12;P\xC3\xA5 det jevne\n"
              "1025 Ola Nordmann;40;35;31;60;41;Her m\xC3\xA5 det forbedres\n",
       merk(1, "tittel", "\"Medlemsliste MFL 2026\";;;;;") +
           merk(5, "ingen plasseringer", ";\"Herrer\";;;;") +
           merk(7, "summerad", ";\"Sum\";55;70;45;69") +
           merk(8, "summerad", ";\"Antall deltatt\";3;3;3;3")});
  // A season saved by LibreOffice: a column for each competition, empty
  // where a member did not fish; and a hidden phone column, saved too.
  raa.push_back(
      {"libreoffice_sesong",
       {},
       {},
       les_fil(TESTDATA "/libreoffice-sesong.csv"),
       hode +
           "1023 K\xC3\xA5re Olsen;6;2;8;5;5;Flott innsats\n"
           "1024 \xC3\x85se \xC3\x98"
           "deg\xC3\xA5rd;12;30;7;1;12;P\xC3\xA5 det jevne\n"
           "1025 Bj\xC3\xB8rn S\xC3\xA6ther;31;60;42;33;41;Her m\xC3\xA5 det "
           "forbedres\n"
           "1028 Siri Dahl;1;2;3;4;2;Flott innsats\n",
       merk(1, "tittel",
            "\"Sesongen 2026 \xE2\x80\x93 snittet av de fire siste "
            "plasseringene\";;;;...") +
           merk(2,
                "kolonner: navn Nr, Navn; plasseringer 14.03.2026 til "
                "03.10.2026 (10)",
                "\"Nr\";\"Navn\";\"14.03.2026\";\"11.04.2026\";\"09.05.2026\";"
                "\"06.06.20...") +
           merk(6, "ingen plasseringer", "1026;\"Per Hansen\";;;;;;;;;;") +
           merk(7, "f\xC3\xA6rre enn fire plasseringer (3)",
                "1027;\"Hege S\xC3\xB8rensen\";;;;;;;4;;9;2")});
  raa.push_back(
      {"libreoffice_skjult_telefon",
       {},
       {},
       les_fil(TESTDATA "/libreoffice-telefon.csv"),
       hode + "1023 K\xC3\xA5re Olsen;3;5;7;9;6;Flott innsats\n"
              "1024 \xC3\x85se \xC3\x98"
              "deg\xC3\xA5rd;12;30;7;0;12;P\xC3\xA5 det jevne\n",
       merk(1,
            "kolonner: navn Nr, Navn; plasseringer Plass 1 til Plass 4 (4); "
            "ikke lest Telefon",
            "\"Nr\";\"Navn\";\"Telefon\";\"Plass 1\";\"Plass 2\";\"Plass "
            "3\";\"Plass 4...")});
  raa.push_back({"skript_kort_rad",
                 {},
                 {},
                 les_fil(TESTDATA "/skript-kort-rad.csv"),
                 hode + "1023;3;5;7;9;6;Flott innsats\n",
                 avvist(3, "tom plassering", "1024;12;30;7"),
                 1});
  for (tilfelle& t : raa) t.raa = true;
  alle.insert(alle.end(), raa.begin(), raa.end());
  legg_til_valg(alle, hjelp);
  return alle;
}

void sjekk(const plattform& p, const tilfelle& t) {
  std::vector<std::unique_ptr<midlertidig_fil>> filer;
  std::vector<std::string> stier;
  for (const std::string& innhold : t.filer) {
    filer.push_back(std::make_unique<midlertidig_fil>(
        t.raa ? innhold : p.som_skrevet(innhold)));
    stier.push_back(filer.back()->sti);
  }
  // A name of the test's own that no file has.
  const std::string mangler = std::string(P_tmpdir) + "/snittliste-mangler-" +
                              std::to_string(getpid()) + "-" + t.navn;
  std::vector<std::string> argv = p.kommando;
  for (const std::string& a : t.argumenter) {
    argv.push_back(erstatt(a, stier, mangler));
  }
  const kjoring k = kjor(argv, t.raa ? t.inn : p.som_skrevet(t.inn), p.miljo);
  EXPECT_EQ(k.ut, p.som_vist(t.ut));
  EXPECT_EQ(k.feil, p.som_vist(erstatt(t.feil, stier, mangler)));
  EXPECT_EQ(k.status, t.status);
}

void PrintTo(const tilfelle& t, std::ostream* os) { *os << t.navn; }

}  // namespace liste
