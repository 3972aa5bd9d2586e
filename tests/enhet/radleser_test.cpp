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
          "for_faa_felt",   "",
          "for_mange_tall", "uavsluttet",
          "for_lang",       "post_for_lang",
          "ugyldig_tekst",  "faa_plasseringskolonner"};
      // A placement by what it was.
      static const char* const plasseringer[] = {"", "ikke_tall", "utenfor",
                                                 "tom_plassering"};
      return std::string(u.grunn == linjeart::plassering
                             ? plasseringer[static_cast<int>(u.plassering)]
                             : grunner[static_cast<int>(u.grunn)]) +
             (u.velg_felt ? "+felt" : "");
    }
    case utfall::art::merknad: {
      static const char* const merk[] = {
          "tittel",           "overskrift",
          "overskrift_igjen", "ingen_plasseringer",
          "summerad",         "leses_som_medlem",
          "kolonner",         "faerre_plasseringer",
          "ikke_lest",        "skjult_rad",
          "ukjent_tegn",      "tegnsett"};
      return std::string("merk:") + merk[static_cast<int>(u.merk)];
    }
  }
  return "";
}

// What a list's text gives, outcome by outcome, with the line each names.
std::vector<std::string> les(const std::string& tekst,
                             const std::vector<std::size_t>& felt = {}) {
  std::stringbuf kilde(tekst);
  radleser leser(kilde, true, felt);
  std::vector<std::string> ut;
  while (const utfall* u = leser.neste()) {
    ut.push_back(std::to_string(u->nummer) + ":" + kort(*u));
  }
  return ut;
}

struct linje {
  const char* navn;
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
const linje skille_linjer[] = {
    {"semikolon", "K\xE5re Olsen;3;5;7;9", "K\xE5re Olsen|3|5|7|9"},
    {"komma", "\"Olsen, K\xE5re\",3,5,7,9", "Olsen, K\xE5re|3|5|7|9"},
    {"blanke", "K\xE5re Olsen 3 5 7 9", "K\xE5re Olsen|3|5|7|9"},
    {"tabulator", "K\xE5re Olsen\t3\t5\t7\t9", "K\xE5re Olsen|3|5|7|9"},
    {"medlemsnummer", "1023;K\xE5re Olsen;3;5;7;9",
     "1023 K\xE5re Olsen|3|5|7|9"},
    // A ';' anywhere decides: 12,5 is one field and no number.
    {"semikolon_vinner_over_komma", "K\xE5re;12,5;3;4", "ikke_tall"},
    {"komma_i_navn", "Ola, Kari;1;2;3;4", "Ola, Kari|1|2|3|4"},
    // A tab before a comma, and a tab-separated name with blanks.
    {"tabulator_vinner_over_komma", "Ola, Kari\t1\t2\t3\t4",
     "Ola, Kari|1|2|3|4"},
    // Separators inside a quoted field do not count.
    {"semikolon_i_sitat", "\"A;B\",1,2,3,4", "A;B|1|2|3|4"},
    {"semikolon_i_sitat_etter_nummer", "1023,\"Olsen; K\xE5re\",3,5,7,9",
     "1023 Olsen; K\xE5re|3|5|7|9"},
    {"tabulator_i_sitat", "1023 , \"Olsen\tK\xE5re\" ,3,5,7,9",
     "1023 Olsen\tK\xE5re|3|5|7|9"},
    // A quote that opens no field is a character, and hides nothing.
    {"sitattegn_midt_i_felt", "Ola \"12;1;2;3;4", "Ola \"12|1|2|3|4"},
    // After a blank a quote opens a field where the line is split at
    // blanks, and only there.
    {"sitat_etter_blank", "Ola \"Kari, Olsen\" 1 2 3 4",
     "Ola Kari, Olsen|1|2|3|4"},
    {"sitat_etter_blank_med_semikolon",
     "1023;K\xE5re \"K\xE5ka\" Olsen;3;5;7;9",
     "1023 K\xE5re \"K\xE5ka\" Olsen|3|5|7|9"},
    {"sitat_etter_blank_med_tabulator", "Ola \"Kari\"\t1\t2\t3\t4",
     "Ola \"Kari\"|1|2|3|4"},
    // A quote after a ',' in a line split at ';' hides its ';' and is
    // kept as it stands: the choice and the split read it alike.
    {"sitat_etter_komma_skjuler_semikolon", "A,\"x;y\";1;2;3;4",
     "A,\"x;y\"|1|2|3|4"},
    {"sitat_etter_komma_uavsluttet", "A,\"x;y;1;2;3;4", "uavsluttet"},
    {"sitattegn_i_ord", "Ola\"s, 1, 2, 3, 4", "Ola\"s|1|2|3|4"},
    {"alle_skilletegn_i_sitat", "\"A;B\tC, D\" 1 2 3 4", "A;B\tC, D|1|2|3|4"},
    // Runs of blanks, around the line too; a tab among them decides,
    // and the short row is padded.
    {"blanke_i_rekker", "  Ola  Nordmann  1 2   3 4  ", "Ola Nordmann|1|2|3|4"},
    {"tabulator_blant_blanke", "Ola Nordmann\t1 2 3 4", "ikke_tall"},
    {"bare_tall", "1;2;3;4", "|1|2|3|4", true},
    {"fortegn_og_nuller", "+7;-0;007;-2147483648", "|7|0|7|-2147483648", true}};

INSTANTIATE_TEST_SUITE_P(skille, en_linje, testing::ValuesIn(skille_linjer),
                         [](const auto& i) { return i.param.navn; });

// Quotes, blanks and empty fields.
const linje felt_linjer[] = {
    {"blanke_rundt_felt", " Ola ; 1 ;2 ; 3;4 ", "Ola|1|2|3|4"},
    {"blanke_i_sitat_beholdes", "\"  Ola \";1;2;3;4", "  Ola |1|2|3|4"},
    {"blanke_rundt_sitat", "  \"Ola\"  ;1;2;3;4", "Ola|1|2|3|4"},
    {"doble_sitattegn", "\"Ola \"\"Fisk\"\" N\";1;2;3;4",
     "Ola \"Fisk\" N|1|2|3|4"},
    {"bare_et_sitattegn", "\"\"\"\";1;2;3;4", "\"|1|2|3|4"},
    {"blank_i_sitert_tall", "\"1\";\"2\";\" 3\";\"4\"", "ikke_tall"},
    {"siterte_tall", "\"x\";\"2\";\"3\";\"4\";\"5\"", "x|2|3|4|5"},
    // Text after the closing quote is kept; a quote inside a
    // field is a character.
    {"tekst_etter_sitat", "\"Ola\" N;1;2;3;4", "Ola N|1|2|3|4"},
    {"sitat_inne_i_felt", "Ola \"Fisk\" N;1;2;3;4", "Ola \"Fisk\" N|1|2|3|4"},
    {"tommer", "12\" fisk,1,2,3,4", "12\" fisk|1|2|3|4"},
    {"uavsluttet_i_navn", "\"Ola;1;2;3;4", "uavsluttet"},
    {"uavsluttet_etter_blank", "Ola \"Nordmann 1 2 3 4", "uavsluttet"},
    {"uavsluttet_i_tall", "Ola;\"1;2;3;4", "uavsluttet"},
    {"uavsluttet_etter_dobbelt", "\"Ola\"\";1;2;3;4", "uavsluttet"},
    // Empty fields: dropped at the end, left out of the name,
    // and no number among the last four.
    {"tomme_til_slutt", "Ola;1;2;3;4;;", "Ola|1|2|3|4"},
    {"blanke_til_slutt", "Ola;1;2;3;4; ; ;", "Ola|1|2|3|4"},
    {"tomme_i_navn", ";Ola;;Nordmann;1;2;3;4", "Ola Nordmann|1|2|3|4"},
    {"tomt_sitat_som_navn", "\"\" 1 2 3 4", "|1|2|3|4"},
    {"tom_plassering", "Ola;1;;3;4", "tom_plassering"},
    {"tom_blant_de_fire_siste", "Ola;1;2;3;4;;x", "tom_plassering"},
    // Down to the heading's five fields: an empty last cell
    // stays one, and so does a missing one.
    {"tom_siste_celle", "1023;3;5;7;", "tom_plassering+felt"},
    {"blank_siste_celle", "1023;3;5;7; ;;", "tom_plassering+felt"},
    {"manglende_siste_celle", "1023;3;5;7", "tom_plassering"},
    {"tre_plasseringer", "Ola;1;2;3", "tom_plassering"},
    {"tre_plasseringer_og_tomme", "Ola;1;2;3;;", "tom_plassering"},
    {"to_plasseringer", "Ola;1;2;;;", "tom_plassering"},
    {"to_plasseringer_uten_overskrift", "Ola;1;2;;;", "for_faa_felt", true},
    {"tomt_sitat_til_slutt", "Ola;1;2;3;4;\"\"", "Ola|1|2|3|4"}};

INSTANTIATE_TEST_SUITE_P(felt, en_linje, testing::ValuesIn(felt_linjer),
                         [](const auto& i) { return i.param.navn; });

// A whole number just before the last four: a fifth number, not a name;
// a column after the placements, which --felt would leave out.
const linje fem_tall_linjer[] = {
    {"kolonne_etter", "1023;K\xE5re Olsen;3;5;7;9;24", "for_mange_tall+felt"},
    {"kolonne_etter_uten_nummer", "K\xE5re;3;5;7;9;24", "for_mange_tall+felt"},
    {"for_stort_foran", "Ola;99999999999;1;2;3;4", "for_mange_tall+felt"},
    {"minus_null_foran", "Ola;-0;1;2;3;4", "for_mange_tall+felt"},
    {"fem_med_blanke", "Ola 1 2 3 4 5", "for_mange_tall+felt"},
    {"tekst_etter", "Ola;1;2;3;4;syk", "ikke_tall+felt"},
    {"tomt_etter", "Ola;1;2;3;4;", "Ola|1|2|3|4"},
    {"ugyldig_og_tekst_etter", "Ola;1;2;x;4;syk", "ikke_tall"},
    // The first field is a member number, whatever follows.
    {"medlemsnummer_uten_navn", "1023;3;5;7;9", "1023|3|5|7|9"},
    {"negativt_nummer", "-5 1 2 3 4", "-5|1|2|3|4"},
    {"nummer_og_tomt_navn", "1023;;3;5;7;9", "1023|3|5|7|9"},
    {"tall_i_navn", "1023;Ola 7;3;5;7;9", "1023 Ola 7|3|5|7|9"},
    {"desimaltall_i_navn", "Ola;1.5;1;2;3;4", "Ola 1.5|1|2|3|4"},
    // A bad placement is named before the count.
    {"ugyldig_foer_telling", "Ola;5;1;2;3;x", "ikke_tall+felt"}};

INSTANTIATE_TEST_SUITE_P(fem_tall, en_linje, testing::ValuesIn(fem_tall_linjer),
                         [](const auto& i) { return i.param.navn; });

// Lines that are skipped or noted, comments, and the causes of
// rejection.
const linje linjer_linjer[] = {
    {"tom", "", ""},
    linje{"blanke", " \t ", ""},
    {"tomme_felt", ";;;", ""},
    linje{"blanke_felt", " ; ;\t;", ""},
    // "# " is a comment; '#' before anything else is text.
    {"kommentar", "# kommentar;1;2;3;4", ""},
    {"kommentar_etter_blanke", "  #\t1 2 3 4", ""},
    {"bare_skigard", "#", ""},
    {"utkommentert_medlem", "# Ola sluttet;3;5;7;9", ""},
    {"skigard_foran_tall", "#1 2 3 4", "ikke_tall"},
    {"sitert_skigard", "\"#\";1;2;3;4", "#|1|2|3|4"},
    {"skigard_i_navn", "Ola #2;1;2;3;4", "Ola #2|1|2|3|4"},
    // A name and no placement: a block's label, or a member
    // without results yet.
    {"blokknavn", "Herrer;;;;", "merk:ingen_plasseringer"},
    {"blokknavn_alene", "Herrer", "merk:ingen_plasseringer"},
    {"medlem_uten_resultater", "Per;", "merk:ingen_plasseringer"},
    {"tre_tall", "1 2 3", "for_faa_felt"},
    // The heading again, as two lists joined give it.
    {"overskrift_igjen", "Navn;P1;P2;P3;P4;;", "merk:overskrift_igjen"},
    {"overskrift_under_overskrift", "Navn;Plass 1;Plass 2;Plass 3;Plass 4",
     "ikke_tall"},
    {"ugyldig_foer_for_stort", "Ola;1;x;3;99999999999", "ikke_tall"},
    {"for_stort_foer_ugyldig", "Ola;1;99999999999;3;x", "utenfor"},
    {"for_lite", "Ola;1;2;3;-2147483649", "utenfor"},
    // A placement as a sheet's number format shows it is that whole
    // number; a fraction is not, nor is a thousand written 1.000.
    {"tallformat", "Ola;1.;30,0;4.00;9.", "Ola|1|30|4|9"},
    {"desimaltall", "Ola;1;2;3;3,5", "ikke_tall"},
    {"tusen", "Ola;1;2;3;1.000", "ikke_tall"},
    {"desimaltall_med_punktum", "Ola;1;2;3;4.5", "ikke_tall"}};

INSTANTIATE_TEST_SUITE_P(linjer, en_linje, testing::ValuesIn(linjer_linjer),
                         [](const auto& i) { return i.param.navn; });

// The first line: a heading by its words or its titles, or a member.
const linje forste_linjer[] = {
    {"overskrift_med_ord", "Navn;Plass 1;Plass 2;Plass 3;Plass 4", "", true},
    {"overskrift_med_nummer", "Nr;Navn;1;2;3;4", "", true},
    {"overskrift_med_aar", "MEDLEMSNR:;Fornavn;2023;2024;2025;2026", "", true},
    {"overskrift_med_datoer", "Navn;46158;46185;46207;46255", "", true},
    {"overskrift_med_navn", "Navn;x;y;z;99999999999", "", true},
    {"overskrift_uten_navn", "Plass 1,Plass 2,Plass 3,Plass 4",
     "merk:overskrift", true},
    {"overskrift_med_maaneder", "Deltager nr;Juni;Juli;Aug;Sep",
     "merk:overskrift", true},
    {"aar_stigende", ";2023;2024;2025;2026", "merk:overskrift", true},
    // Members: with no letter, a text repeated, numbers not rising.
    {"streker", "K\xE5re Olsen;-;-;-;-", "ikke_tall", true},
    {"gjentatt_tekst", "K\xE5re Olsen;DNF;DNF;DNF;DNF", "ikke_tall", true},
    // Every field after the first a date: a season's heading.
    {"datoer_etter_forste", "Ola;12.06.2026;13.06.2026;14.06.2026;15.06.2026",
     "merk:overskrift", true},
    {"medlem", "Ola;1;2;3;4", "Ola|1|2|3|4", true},
    {"tall_som_ikke_stiger", ";1;2;3;3", "|1|2|3|3", true},
    {"nummer_med_bokstav", "J12;Ola Junior;1;2;3;4", "J12 Ola Junior|1|2|3|4",
     true},
    {"for_faa_til_overskrift", "Navn;Plass", "merk:ingen_plasseringer", true},
    // A title: text in one field, or no separator and no number.
    {"tittel_i_ett_felt", "Medlemsliste MFL 2026;;;;;", "merk:tittel", true},
    {"tittel_uten_skille", "Medlemsliste for MFL", "merk:tittel", true},
    {"bare_ett_tall", "1023", "merk:tittel", true}};

INSTANTIATE_TEST_SUITE_P(forste, en_linje, testing::ValuesIn(forste_linjer),
                         [](const auto& i) { return i.param.navn; });

// The lines of one file and what each gives.
struct fil {
  const char* navn;
  std::string tekst;
  std::vector<std::string> forventet;
  std::vector<std::size_t> felt = {};
};

void PrintTo(const fil& f, std::ostream* os) { *os << f.navn; }

class en_fil : public testing::TestWithParam<fil> {};

// s n times over.
std::string gjentatt(const std::string& s, std::size_t n) {
  std::string ut;
  for (std::size_t i = 0; i < n; ++i) ut += s;
  return ut;
}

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
        // A heading's roles, and its columns named, up to 65,536 fields;
        // past that none, so that their lists stay within a constant.
        fil{"roller_i_65536_felt",
            "Navn;P1;P2;P3;P4" + gjentatt(";x", 65531) + "\nOla;1;2;3;4\n",
            {"1:merk:kolonner", "2:merk:ingen_plasseringer"}},
        fil{"ingen_roller_i_65537_felt",
            "Navn;P1;P2;P3;P4" + gjentatt(";x", 65532) + "\nOla;1;2;3;4\n",
            {"2:merk:ingen_plasseringer"}},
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
        // A sum under the first member widens no count; a second list
        // asks its own members whether they have numbers.
        fil{"sum_under_forste_medlem",
            "Ola;1;2;3;4\nSum:;1;2;3;4;10\n",
            {"1:Ola|1|2|3|4", "2:merk:summerad"}},
        fil{"min_i_ny_liste",
            "Nr;Navn;P1;P2;P3;P4\n;Ola;1;2;3;4\nNr;Navn;P1;P2;P3;P4\n"
            "1;Kari;1;2;3;4\n2;Per;2;3;4;5\n;Min;1;2;3;4\n",
            {"2:Ola|1|2|3|4", "3:merk:overskrift_igjen", "4:1 Kari|1|2|3|4",
             "5:2 Per|2|3|4|5", "6:merk:summerad"}},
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
            {"1:merk:kolonner", "2:1 Ola|1|2|3|4"},
            {3, 4, 5, 6}},
        fil{"felt_kort_rad",
            "Nr;Navn;P1;P2;P3;P4;Sum\n1023;K\xE5re;3;5;7\n"
            "1024;Per;1;2;3;4;;;\n",
            {"1:merk:kolonner", "2:tom_plassering", "3:1024 Per|1|2|3|4"},
            {3, 4, 5, 6}},
        fil{"felt_etter_plasseringene",
            "Nr;Navn;P1;P2;P3;P4;Sum;Merk\n1023;K\xE5re;3;5;7;9;x;\"y\n"
            "Ola;1;x;2;y;3;z;4\n",
            {"1:merk:kolonner", "2:uavsluttet", "3:Ola|1|2|3|4"},
            {2, 4, 6, 8}}),
    [](const testing::TestParamInfo<fil>& i) { return i.param.navn; });

}  // namespace

namespace {

// A sheet's rows as a workbook's reader gives them.
class ark_av : public arkleser {
 public:
  ark_av(std::vector<arkrad> rader, std::vector<std::size_t> skjulte)
      : rader_(std::move(rader)), skjulte_(std::move(skjulte)) {}
  bool neste(arkrad& rad) override {
    if (i_ == rader_.size()) return false;
    rad = rader_[i_++];
    return true;
  }
  const bokfeil& feil() const override { return feil_; }
  const std::vector<std::size_t>& skjulte_kolonner() const override {
    return skjulte_;
  }
  bool formel_uten_verdi() const override { return false; }

 private:
  std::vector<arkrad> rader_;
  std::vector<std::size_t> skjulte_;
  std::size_t i_ = 0;
  bokfeil feil_;
};

struct arktilfelle {
  const char* navn;
  std::vector<arkrad> rader;
  std::vector<std::size_t> skjulte;
  std::vector<std::string> forventet;  // kort(), with the row's number
};

void PrintTo(const arktilfelle& t, std::ostream* os) { *os << t.navn; }

class et_ark : public testing::TestWithParam<arktilfelle> {};

TEST_P(et_ark, tolkes) {
  const arktilfelle& t = GetParam();
  ark_av ark(t.rader, t.skjulte);
  radleser leser(ark);
  std::vector<std::string> ut;
  while (const utfall* u = leser.neste()) {
    ut.push_back(std::to_string(u->nummer) + ":" + kort(*u));
  }
  EXPECT_EQ(ut, t.forventet);
}

const arktilfelle ark_tilfeller[] = {
    // Rows are numbered as the sheet numbers them, gaps and all; a cell
    // is split at ';' alone, its blanks and commas its own.
    {"rader_med_egne_numre",
     {{3, "Nr;Navn;P1;P2;P3;P4"},
      {5, "1;Kari Nordmann 3;1;2;3;4"},
      {9, "2;\"Olsen; Per\";5;6;7;8"}},
     {},
     {"5:1 Kari Nordmann 3|1|2|3|4", "9:2 Olsen; Per|5|6|7|8"}},
    {"en_celle_er_en_tittel",
     {{1, "Medlemmer 2026, 1 2 3 4"},
      {2, "Navn;P1;P2;P3;P4"},
      {3, "Ola;1;2;3;4"}},
     {},
     {"1:merk:tittel", "3:Ola|1|2|3|4"}},
    // A hidden row is named, never read.
    {"skjult_rad",
     {{1, "Navn;P1;P2;P3;P4"},
      {2, "Ola;1;2;3;4"},
      {3, "Kari;5;6;7;8", true},
      {4, "Per;9;9;9;9"}},
     {},
     {"2:Ola|1|2|3|4", "3:merk:skjult_rad", "4:Per|9|9|9|9"}},
    {"skjult_rad_etter_forste_medlem",
     {{1, "Ola;1;2;3;4"}, {2, "Kari;5;6;7;8", true}, {3, "Per;9;9;9;9"}},
     {},
     {"1:Ola|1|2|3|4", "2:merk:skjult_rad", "3:Per|9|9|9|9"}},
    // A hidden column is not read: under a heading by its roles, and
    // named; without one its cells are emptied.
    {"skjult_kolonne_under_overskrift",
     {{1, "Navn;Klubb;P1;P2;P3;P4"}, {2, "Ola;Lyngdal;1;2;3;4"}},
     {1},
     {"1:merk:kolonner", "2:Ola|1|2|3|4"}},
    {"skjult_kolonne_uten_overskrift",
     {{1, "Ola;912 34 567;1;2;3;4"}, {2, "Kari;;5;6;7;8"}},
     {1},
     {"1:Ola|1|2|3|4", "2:Kari|5|6|7|8"}},
    // A row's empty last cells are not in it: it reads as padded.
    {"kort_rad_under_sesong",
     {{1, "Nr;Navn;2021;2022;2023;2024;2025;2026"},
      {2, "1;Ola;1;2;;3;4"},
      {3, "2;Kari;5;6;7;8"}},
     {},
     {"1:merk:kolonner", "2:1 Ola|1|2|3|4", "3:2 Kari|5|6|7|8"}},
    {"skjult_kolonne_under_overskrift_uten_roller",
     {{1, "Fisker;Kontakt;A;B;C;D"}, {2, "Ola;912 34 567;1;2;3;4"}},
     {1},
     {"1:merk:overskrift", "2:Ola|1|2|3|4"}},
};

INSTANTIATE_TEST_SUITE_P(ark, et_ark, testing::ValuesIn(ark_tilfeller),
                         [](const auto& i) { return i.param.navn; });

}  // namespace
