#include "radleser.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An outcome in short: "Navn|1|2|3|4" for a row, the cause for a
// rejection, "merk:" and what for a notice.
std::string kort(const utfall& u) {
  switch (u.hva) {
    case utfall::art::rad: {
      std::string s = u.rad.navn;
      for (const int p : u.rad.plass) s += '|' + std::to_string(p);
      return s;
    }
    case utfall::art::avvist: {
      static const char* const grunner[] = {
          "for_faa_felt",   "ikke_tall",  "tom_plassering", "utenfor",
          "for_mange_tall", "uavsluttet", "for_lang"};
      return std::string(grunner[static_cast<int>(u.grunn)]) +
             (u.velg_felt ? "+felt" : "");
    }
    case utfall::art::merknad: {
      static const char* const merk[] = {
          "tittel",           "overskrift",
          "overskrift_igjen", "ingen_plasseringer",
          "summerad",         "leses_som_medlem"};
      return std::string("merk:") + merk[static_cast<int>(u.merk)];
    }
  }
  return "";
}

// What a list's text gives, outcome by outcome, with the line each names.
std::vector<std::string> les(const std::string& tekst,
                             const std::array<std::size_t, 4>& felt = {}) {
  std::stringbuf kilde(tekst);
  radleser leser(kilde, true, felt);
  std::vector<std::string> ut;
  while (const utfall* u = leser.neste()) {
    ut.push_back(std::to_string(u->nummer) + ":" + kort(*u));
  }
  return ut;
}

struct linje {
  std::string tekst;      // Windows-1252
  std::string forventet;  // kort(), or "" where nothing comes of it
  bool forste = false;    // no heading above it
};

void PrintTo(const linje& l, std::ostream* os) {
  *os << testing::PrintToString(l.tekst);
}

class en_linje : public testing::TestWithParam<linje> {};

// A line not first comes under a heading of five fields, as most lists
// have.
TEST_P(en_linje, tolkes) {
  const linje& l = GetParam();
  const std::vector<std::string> ut =
      les(l.forste ? l.tekst : "Navn;P1;P2;P3;P4\n" + l.tekst);
  const std::string nr = l.forste ? "1:" : "2:";
  EXPECT_EQ(ut, l.forventet.empty()
                    ? std::vector<std::string>{}
                    : std::vector<std::string>{nr + l.forventet});
}

// The separator each line chooses, and the fields it gives.
INSTANTIATE_TEST_SUITE_P(
    skille, en_linje,
    testing::Values(
        linje{"K\xE5re Olsen;3;5;7;9", "K\xE5re Olsen|3|5|7|9"},
        linje{"\"Olsen, K\xE5re\",3,5,7,9", "Olsen, K\xE5re|3|5|7|9"},
        linje{"K\xE5re Olsen 3 5 7 9", "K\xE5re Olsen|3|5|7|9"},
        linje{"K\xE5re Olsen\t3\t5\t7\t9", "K\xE5re Olsen|3|5|7|9"},
        linje{"1023;K\xE5re Olsen;3;5;7;9", "1023 K\xE5re Olsen|3|5|7|9"},
        // A ';' anywhere decides: 12,5 is one field and no number.
        linje{"K\xE5re;12,5;3;4", "ikke_tall"},
        linje{"Ola, Kari;1;2;3;4", "Ola, Kari|1|2|3|4"},
        // A tab before a comma, and a tab-separated name with blanks.
        linje{"Ola, Kari\t1\t2\t3\t4", "Ola, Kari|1|2|3|4"},
        // Separators inside a quoted field do not count.
        linje{"\"A;B\",1,2,3,4", "A;B|1|2|3|4"},
        linje{"1023,\"Olsen; K\xE5re\",3,5,7,9", "1023 Olsen; K\xE5re|3|5|7|9"},
        linje{"1023 , \"Olsen\tK\xE5re\" ,3,5,7,9",
              "1023 Olsen\tK\xE5re|3|5|7|9"},
        // A quote that opens no field is a character, and hides nothing.
        linje{"Ola \"12;1;2;3;4", "Ola \"12|1|2|3|4"},
        // After a blank a quote opens a field where the line is split at
        // blanks, and only there.
        linje{"Ola \"Kari, Olsen\" 1 2 3 4", "Ola Kari, Olsen|1|2|3|4"},
        linje{"1023;K\xE5re \"K\xE5ka\" Olsen;3;5;7;9",
              "1023 K\xE5re \"K\xE5ka\" Olsen|3|5|7|9"},
        linje{"Ola \"Kari\"\t1\t2\t3\t4", "Ola \"Kari\"|1|2|3|4"},
        // A quote after a ',' in a line split at ';' hides its ';' and is
        // kept as it stands: the choice and the split read it alike.
        linje{"A,\"x;y\";1;2;3;4", "A,\"x;y\"|1|2|3|4"},
        linje{"A,\"x;y;1;2;3;4", "uavsluttet"},
        linje{"Ola\"s, 1, 2, 3, 4", "Ola\"s|1|2|3|4"},
        linje{"\"A;B\tC, D\" 1 2 3 4", "A;B\tC, D|1|2|3|4"},
        // Runs of blanks, around the line too; a tab among them decides,
        // and the short row is padded.
        linje{"  Ola  Nordmann  1 2   3 4  ", "Ola Nordmann|1|2|3|4"},
        linje{"Ola Nordmann\t1 2 3 4", "ikke_tall"},
        linje{"1;2;3;4", "|1|2|3|4", true},
        linje{"+7;-0;007;-2147483648", "|7|0|7|-2147483648", true}));

// Quotes, blanks and empty fields.
INSTANTIATE_TEST_SUITE_P(
    felt, en_linje,
    testing::Values(linje{" Ola ; 1 ;2 ; 3;4 ", "Ola|1|2|3|4"},
                    linje{"\"  Ola \";1;2;3;4", "  Ola |1|2|3|4"},
                    linje{"  \"Ola\"  ;1;2;3;4", "Ola|1|2|3|4"},
                    linje{"\"Ola \"\"Fisk\"\" N\";1;2;3;4",
                          "Ola \"Fisk\" N|1|2|3|4"},
                    linje{"\"\"\"\";1;2;3;4", "\"|1|2|3|4"},
                    linje{"\"1\";\"2\";\" 3\";\"4\"", "ikke_tall"},
                    linje{"\"x\";\"2\";\"3\";\"4\";\"5\"", "x|2|3|4|5"},
                    // Text after the closing quote is kept; a quote inside a
                    // field is a character.
                    linje{"\"Ola\" N;1;2;3;4", "Ola N|1|2|3|4"},
                    linje{"Ola \"Fisk\" N;1;2;3;4", "Ola \"Fisk\" N|1|2|3|4"},
                    linje{"12\" fisk,1,2,3,4", "12\" fisk|1|2|3|4"},
                    linje{"\"Ola;1;2;3;4", "uavsluttet"},
                    linje{"Ola \"Nordmann 1 2 3 4", "uavsluttet"},
                    linje{"Ola;\"1;2;3;4", "uavsluttet"},
                    linje{"\"Ola\"\";1;2;3;4", "uavsluttet"},
                    // Empty fields: dropped at the end, left out of the name,
                    // and no number among the last four.
                    linje{"Ola;1;2;3;4;;", "Ola|1|2|3|4"},
                    linje{"Ola;1;2;3;4; ; ;", "Ola|1|2|3|4"},
                    linje{";Ola;;Nordmann;1;2;3;4", "Ola Nordmann|1|2|3|4"},
                    linje{"\"\" 1 2 3 4", "|1|2|3|4"},
                    linje{"Ola;1;;3;4", "tom_plassering"},
                    linje{"Ola;1;2;3;4;;x", "tom_plassering"},
                    // Down to the heading's five fields: an empty last cell
                    // stays one, and so does a missing one.
                    linje{"1023;3;5;7;", "tom_plassering+felt"},
                    linje{"1023;3;5;7; ;;", "tom_plassering+felt"},
                    linje{"1023;3;5;7", "tom_plassering"},
                    linje{"Ola;1;2;3", "tom_plassering"},
                    linje{"Ola;1;2;3;;", "tom_plassering"},
                    linje{"Ola;1;2;;;", "tom_plassering"},
                    linje{"Ola;1;2;;;", "for_faa_felt", true},
                    linje{"Ola;1;2;3;4;\"\"", "Ola|1|2|3|4"}));

// A whole number just before the last four: a fifth number, not a name;
// a column after the placements, which --felt would leave out.
INSTANTIATE_TEST_SUITE_P(
    fem_tall, en_linje,
    testing::Values(linje{"1023;K\xE5re Olsen;3;5;7;9;24",
                          "for_mange_tall+felt"},
                    linje{"K\xE5re;3;5;7;9;24", "for_mange_tall+felt"},
                    linje{"Ola;99999999999;1;2;3;4", "for_mange_tall+felt"},
                    linje{"Ola;-0;1;2;3;4", "for_mange_tall+felt"},
                    linje{"Ola 1 2 3 4 5", "for_mange_tall+felt"},
                    linje{"Ola;1;2;3;4;syk", "ikke_tall+felt"},
                    linje{"Ola;1;2;3;4;", "Ola|1|2|3|4"},
                    linje{"Ola;1;2;x;4;syk", "ikke_tall"},
                    // The first field is a member number, whatever follows.
                    linje{"1023;3;5;7;9", "1023|3|5|7|9"},
                    linje{"-5 1 2 3 4", "-5|1|2|3|4"},
                    linje{"1023;;3;5;7;9", "1023|3|5|7|9"},
                    linje{"1023;Ola 7;3;5;7;9", "1023 Ola 7|3|5|7|9"},
                    linje{"Ola;1.5;1;2;3;4", "Ola 1.5|1|2|3|4"},
                    // A bad placement is named before the count.
                    linje{"Ola;5;1;2;3;x", "ikke_tall+felt"}));

// Lines that are skipped or noted, comments, and the causes of
// rejection.
INSTANTIATE_TEST_SUITE_P(
    linjer, en_linje,
    testing::Values(linje{"", ""}, linje{" \t ", ""}, linje{";;;", ""},
                    linje{" ; ;\t;", ""},
                    // "# " is a comment; '#' before anything else is text.
                    linje{"# kommentar;1;2;3;4", ""}, linje{"  #\t1 2 3 4", ""},
                    linje{"#", ""}, linje{"# Ola sluttet;3;5;7;9", ""},
                    linje{"#1 2 3 4", "ikke_tall"},
                    linje{"\"#\";1;2;3;4", "#|1|2|3|4"},
                    linje{"Ola #2;1;2;3;4", "Ola #2|1|2|3|4"},
                    // A name and no placement: a block's label, or a member
                    // without results yet.
                    linje{"Herrer;;;;", "merk:ingen_plasseringer"},
                    linje{"Herrer", "merk:ingen_plasseringer"},
                    linje{"Per;", "merk:ingen_plasseringer"},
                    linje{"1 2 3", "for_faa_felt"},
                    // The heading again, as two lists joined give it.
                    linje{"Navn;P1;P2;P3;P4;;", "merk:overskrift_igjen"},
                    linje{"Navn;Plass 1;Plass 2;Plass 3;Plass 4", "ikke_tall"},
                    linje{"Ola;1;x;3;99999999999", "ikke_tall"},
                    linje{"Ola;1;99999999999;3;x", "utenfor"},
                    linje{"Ola;1;2;3;-2147483649", "utenfor"},
                    linje{"Ola;1;2;3;4.0", "ikke_tall"}));

// The first line: a heading by its words or its titles, or a member.
INSTANTIATE_TEST_SUITE_P(
    forste, en_linje,
    testing::Values(
        linje{"Navn;Plass 1;Plass 2;Plass 3;Plass 4", "", true},
        linje{"Nr;Navn;1;2;3;4", "", true},
        linje{"MEDLEMSNR:;Fornavn;2023;2024;2025;2026", "", true},
        linje{"Navn;46158;46185;46207;46255", "", true},
        linje{"Navn;x;y;z;99999999999", "", true},
        linje{"Plass 1,Plass 2,Plass 3,Plass 4", "merk:overskrift", true},
        linje{"Deltager nr;Juni;Juli;Aug;Sep", "merk:overskrift", true},
        linje{";2023;2024;2025;2026", "merk:overskrift", true},
        // Members: with no letter, a text repeated, numbers not rising.
        linje{"K\xE5re Olsen;-;-;-;-", "ikke_tall", true},
        linje{"K\xE5re Olsen;DNF;DNF;DNF;DNF", "ikke_tall", true},
        linje{"Ola;12.06.2026;13.06.2026;14.06.2026;15.06.2026", "ikke_tall",
              true},
        linje{"Ola;1;2;3;4", "Ola|1|2|3|4", true},
        linje{";1;2;3;3", "|1|2|3|3", true},
        linje{"J12;Ola Junior;1;2;3;4", "J12 Ola Junior|1|2|3|4", true},
        linje{"Navn;Plass", "merk:ingen_plasseringer", true},
        // A title: text in one field, or no separator and no number.
        linje{"Medlemsliste MFL 2026;;;;;", "merk:tittel", true},
        linje{"Medlemsliste for MFL", "merk:tittel", true},
        linje{"1023", "merk:tittel", true}));

// The lines of one file and what each gives.
struct fil {
  const char* navn;
  std::string tekst;
  std::vector<std::string> forventet;
  std::array<std::size_t, 4> felt = {};
};

void PrintTo(const fil& f, std::ostream* os) { *os << f.navn; }

class en_fil : public testing::TestWithParam<fil> {};

TEST_P(en_fil, tolkes) {
  const fil& f = GetParam();
  EXPECT_EQ(les(f.tekst, f.felt), f.forventet);
}

INSTANTIATE_TEST_SUITE_P(
    filer, en_fil,
    testing::Values(
        // A '#' that opens no comment: a failed lookup, or a number.
        fil{"tegnet_foran_medlem",
            "Nr;Navn;P1;P2;P3;P4\n#N/A;Ola;1;2;3;4\n#1023;Kari;1;2;3;4\n",
            {"2:merk:leses_som_medlem", "2:#N/A Ola|1|2|3|4",
             "3:merk:leses_som_medlem", "3:#1023 Kari|1|2|3|4"}},
        // Quoted fields past the small-string buffer, one after another:
        // each field's text stays where it was put.
        fil{"lange_siterte_felt",
            "\"Ola Nordmann fra Langesund\";\"Kari Nordmann fra Kragero\";"
            "\"1\";2;3;\"4\"\n",
            {"1:Ola Nordmann fra Langesund Kari Nordmann fra Kragero|1|2|3|4"}},
        fil{"hoppede_linjer_mellom",
            "\nNr;Navn;1;2;3;4\n# MFL\n;;\n1023;K\xE5re;3;5;7;9\n",
            {"5:1023 K\xE5re|3|5|7|9"}},
        fil{"tittel_over_overskrift",
            "Medlemsliste MFL 2026;;;;;\nMedlemmer\n"
            "Nr;Navn;P1;P2;P3;P4\n1;Ola;1;2;3;4\n",
            {"1:merk:tittel", "2:merk:tittel", "4:1 Ola|1|2|3|4"}},
        // The first member is held for the second: the larger count of
        // fields of the two is the file's, and a short row is padded.
        fil{"forste_medlem_kort",
            "Kari;5;6;7\nOla;1;2;3;4\n",
            {"1:tom_plassering", "2:Ola|1|2|3|4"}},
        fil{"andre_medlem_kort",
            "Ola;1;2;3;4\n1024;12;30;7\n",
            {"1:Ola|1|2|3|4", "2:tom_plassering"}},
        fil{"bare_ett_medlem", "Ola;1;2;3;4;;\n", {"1:Ola|1|2|3|4"}},
        fil{"forste_medlem_for_avvist_linje",
            "Ola;1;2;3;4\n1023;\"K\xE5re\n",
            {"1:Ola|1|2|3|4", "2:uavsluttet"}},
        fil{"hver_rad_med_tomt_foran",
            ";Ola;1;2;3;4\n;Kari;5;6;7;8\n",
            {"1:Ola|1|2|3|4", "2:Kari|5|6|7|8"}},
        // A merged cell over the placements, and a script's short row.
        fil{"sammenslaatt_overskrift",
            "Nr;Plasseringer 2026;;;\n1023;3;5;7;9\n1024;12;30;7;\n",
            {"2:1023|3|5|7|9", "3:tom_plassering+felt"}},
        fil{"kort_rad",
            "Nr;Plass 1;Plass 2;Plass 3;Plass 4\n1023;3;5;7;9\n1024;12;30;7\n",
            {"2:1023|3|5|7|9", "3:tom_plassering"}},
        // Summary rows under the members, and those that are members.
        fil{"summerader",
            "Nr;Navn;P1;P2;P3;P4\n1;Ola;3;5;7;9\n2;Kari;4;5;6;7\n"
            ";Sum;7;10;13;16\n;Antall deltatt;2;2;2;2\n3;Max;1;1;1;1\n"
            ";Max;1;1;1;1\nI alt:;;8;8;8;8\n;Min:;1;1;1;1\n",
            {"2:1 Ola|3|5|7|9", "3:2 Kari|4|5|6|7", "4:merk:summerad",
             "5:merk:summerad", "6:3 Max|1|1|1|1", "7:merk:summerad",
             "8:merk:summerad", "9:merk:summerad"}},
        fil{"summer_uten_navn",
            "Navn;P1;P2;P3;P4\nOla;3;5;7;9\nKari;4;5;6;7\n;7;10;13;16\n"
            "Per;1;1;1;1\n;1;1;1;1\n",
            {"2:Ola|3|5|7|9", "3:Kari|4|5|6|7", "4:merk:summerad",
             "5:Per|1|1|1|1", "6:|1|1|1|1"}},
        fil{"max_uten_nummer_over",
            "Navn;P1;P2;P3;P4\nOla;3;5;7;9\nMax;1;1;1;1\n",
            {"2:Ola|3|5|7|9", "3:Max|1|1|1|1"}},
        // Two lists joined: the second heading is noted, the sums start
        // again.
        fil{"to_lister",
            "Navn;P1;P2;P3;P4\nOla;3;5;7;9\nNavn;P1;P2;P3;P4\nKari;1;1;1;1\n",
            {"2:Ola|3|5|7|9", "3:merk:overskrift_igjen", "4:Kari|1|1|1|1"}},
        // The file's separator: a ';' in a name of a ',' file.
        fil{"semikolon_i_kommafil",
            "Nr,Navn,P1,P2,P3,P4\n1026,Olsen; Per,10,10,11,11\n"
            "1027;Hansen;1;2;3;4\n",
            {"2:1026 Olsen; Per|10|10|11|11", "3:1027 Hansen|1|2|3|4"}},
        fil{"semikolon_i_tabfil",
            "Nr\tNavn\tP1\tP2\tP3\tP4\n1\tOla; Per\t1\t\t3\t4\n",
            {"2:tom_plassering"}},
        fil{"komma_i_semikolonfil",
            "Navn;P1;P2;P3;P4\nOlsen, Per;1;2;3;4\n",
            {"2:Olsen, Per|1|2|3|4"}},
        // A notes column after the placements, chosen away.
        fil{"merknader_valgt_bort",
            "Nr;Navn;P1;P2;P3;P4;Merknad\n1;Ola;1;2;3;4;syk\n",
            {"2:1 Ola|1|2|3|4"},
            {3, 4, 5, 6}},
        fil{"felt_kort_rad",
            "Nr;Navn;P1;P2;P3;P4;Sum\n1023;K\xE5re;3;5;7\n"
            "1024;Per;1;2;3;4;;;\n",
            {"2:tom_plassering", "3:1024 Per|1|2|3|4"},
            {3, 4, 5, 6}},
        fil{"felt_etter_plasseringene",
            "Nr;Navn;P1;P2;P3;P4;Sum;Merk\n1023;K\xE5re;3;5;7;9;x;\"y\n"
            "Ola;1;x;2;y;3;z;4\n",
            {"2:uavsluttet", "3:Ola|1|2|3|4"},
            {2, 4, 6, 8}}),
    [](const testing::TestParamInfo<fil>& i) { return i.param.navn; });

}  // namespace
