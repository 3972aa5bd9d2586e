#include "listelinje.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

struct linje {
  std::string tekst;  // Windows-1252
  linjeart forventet;
  std::string navn = "";
  std::array<int, 4> plass = {};
  bool forste = false;  // every earlier line of the file was skipped
};

void PrintTo(const linje& l, std::ostream* os) {
  *os << testing::PrintToString(l.tekst);
}

class en_linje : public testing::TestWithParam<linje> {};

// A line not first comes under a heading of five fields, as most lists
// have.
TEST_P(en_linje, tolkes) {
  const linje& l = GetParam();
  listelinje tolker;
  listerad rad{"forrige", {-9, -9, -9, -9}};
  if (!l.forste) {
    ASSERT_EQ(tolker.tolk("Navn;P1;P2;P3;P4", rad), linjeart::overskrift);
  }
  ASSERT_EQ(tolker.tolk(l.tekst, rad), l.forventet);
  if (l.forventet != linjeart::deltager) return;
  EXPECT_EQ(rad.navn, l.navn);
  EXPECT_EQ((std::array<int, 4>{rad.plass[0], rad.plass[1], rad.plass[2],
                                rad.plass[3]}),
            l.plass);
}

constexpr linjeart ja = linjeart::deltager;
constexpr linjeart over = linjeart::hoppes_over;

// The separator each line chooses, and the fields it gives.
INSTANTIATE_TEST_SUITE_P(
    skille, en_linje,
    testing::Values(
        linje{"K\xE5re Olsen;3;5;7;9", ja, "K\xE5re Olsen", {3, 5, 7, 9}},
        linje{"\"Olsen, K\xE5re\",3,5,7,9", ja, "Olsen, K\xE5re", {3, 5, 7, 9}},
        linje{"K\xE5re Olsen 3 5 7 9", ja, "K\xE5re Olsen", {3, 5, 7, 9}},
        linje{"K\xE5re Olsen\t3\t5\t7\t9", ja, "K\xE5re Olsen", {3, 5, 7, 9}},
        linje{"1023;K\xE5re Olsen;3;5;7;9",
              ja,
              "1023 K\xE5re Olsen",
              {3, 5, 7, 9}},
        // A ';' anywhere decides: 12,5 is one field and no number.
        linje{"K\xE5re;12,5;3;4", linjeart::ikke_tall},
        linje{"Ola, Kari;1;2;3;4", ja, "Ola, Kari", {1, 2, 3, 4}},
        // A tab before a comma, and a tab-separated name with blanks.
        linje{"Ola, Kari\t1\t2\t3\t4", ja, "Ola, Kari", {1, 2, 3, 4}},
        // Separators inside a quoted field do not count.
        linje{"\"A;B\",1,2,3,4", ja, "A;B", {1, 2, 3, 4}},
        linje{"1023,\"Olsen; K\xE5re\",3,5,7,9",
              ja,
              "1023 Olsen; K\xE5re",
              {3, 5, 7, 9}},
        linje{"1023 , \"Olsen\tK\xE5re\" ,3,5,7,9",
              ja,
              "1023 Olsen\tK\xE5re",
              {3, 5, 7, 9}},
        // A quote that opens no field is a character, and hides nothing.
        linje{"Ola \"12;1;2;3;4", ja, "Ola \"12", {1, 2, 3, 4}},
        // After a blank a quote opens a field where the line is split at
        // blanks, and only there.
        linje{
            "Ola \"Kari, Olsen\" 1 2 3 4", ja, "Ola Kari, Olsen", {1, 2, 3, 4}},
        linje{"1023;K\xE5re \"K\xE5ka\" Olsen;3;5;7;9",
              ja,
              "1023 K\xE5re \"K\xE5ka\" Olsen",
              {3, 5, 7, 9}},
        linje{"Ola \"Kari\"\t1\t2\t3\t4", ja, "Ola \"Kari\"", {1, 2, 3, 4}},
        // A quote after a ',' in a line split at ';' hides its ';' and is
        // kept as it stands: the choice and the split read it alike.
        linje{"A,\"x;y\";1;2;3;4", ja, "A,\"x;y\"", {1, 2, 3, 4}},
        linje{"A,\"x;y;1;2;3;4", linjeart::uavsluttet},
        linje{"Ola\"s, 1, 2, 3, 4", ja, "Ola\"s", {1, 2, 3, 4}},
        linje{"\"A;B\tC, D\" 1 2 3 4", ja, "A;B\tC, D", {1, 2, 3, 4}},
        // Runs of blanks, around the line too; a tab among them decides.
        linje{"  Ola  Nordmann  1 2   3 4  ", ja, "Ola Nordmann", {1, 2, 3, 4}},
        linje{"Ola Nordmann\t1 2 3 4", linjeart::for_faa_felt},
        linje{"1;2;3;4", ja, "", {1, 2, 3, 4}},
        linje{"+7;-0;007;-2147483648", ja, "", {7, 0, 7, -2147483647 - 1}}));

// Quotes, blanks and empty fields.
INSTANTIATE_TEST_SUITE_P(
    felt, en_linje,
    testing::Values(
        linje{" Ola ; 1 ;2 ; 3;4 ", ja, "Ola", {1, 2, 3, 4}},
        linje{"\"  Ola \";1;2;3;4", ja, "  Ola ", {1, 2, 3, 4}},
        linje{"  \"Ola\"  ;1;2;3;4", ja, "Ola", {1, 2, 3, 4}},
        linje{"\"Ola \"\"Fisk\"\" N\";1;2;3;4",
              ja,
              "Ola \"Fisk\" N",
              {1, 2, 3, 4}},
        linje{"\"\"\"\";1;2;3;4", ja, "\"", {1, 2, 3, 4}},
        linje{"\"1\";\"2\";\" 3\";\"4\"", linjeart::ikke_tall},
        linje{"\"x\";\"2\";\"3\";\"4\";\"5\"", ja, "x", {2, 3, 4, 5}},
        // Text after the closing quote is kept; a quote inside a field is
        // a character.
        linje{"\"Ola\" N;1;2;3;4", ja, "Ola N", {1, 2, 3, 4}},
        linje{"Ola \"Fisk\" N;1;2;3;4", ja, "Ola \"Fisk\" N", {1, 2, 3, 4}},
        linje{"12\" fisk,1,2,3,4", ja, "12\" fisk", {1, 2, 3, 4}},
        linje{"\"Ola;1;2;3;4", linjeart::uavsluttet},
        linje{"Ola \"Nordmann 1 2 3 4", linjeart::uavsluttet},
        linje{"Ola;\"1;2;3;4", linjeart::uavsluttet},
        linje{"\"Ola\"\";1;2;3;4", linjeart::uavsluttet},
        // Empty fields: dropped at the end, left out of the name, and no
        // number among the last four.
        linje{"Ola;1;2;3;4;;", ja, "Ola", {1, 2, 3, 4}},
        linje{"Ola;1;2;3;4; ; ;", ja, "Ola", {1, 2, 3, 4}},
        linje{";Ola;;Nordmann;1;2;3;4", ja, "Ola Nordmann", {1, 2, 3, 4}},
        linje{"\"\" 1 2 3 4", ja, "", {1, 2, 3, 4}},
        linje{"Ola;1;;3;4", linjeart::tom_plassering},
        linje{"Ola;1;2;3;4;;x", linjeart::tom_plassering},
        // Down to the heading's five fields: an empty last cell stays one.
        linje{"1023;3;5;7;", linjeart::tom_plassering},
        linje{"1023;3;5;7; ;;", linjeart::tom_plassering},
        linje{"Ola;1;2;3;4;\"\"", ja, "Ola", {1, 2, 3, 4}}));

// A whole number just before the last four: a fifth number, not a name.
INSTANTIATE_TEST_SUITE_P(
    fem_tall, en_linje,
    testing::Values(linje{"1023;K\xE5re Olsen;3;5;7;9;24",
                          linjeart::for_mange_tall},
                    linje{"K\xE5re;3;5;7;9;24", linjeart::for_mange_tall},
                    linje{"Ola;99999999999;1;2;3;4", linjeart::for_mange_tall},
                    linje{"Ola;-0;1;2;3;4", linjeart::for_mange_tall},
                    linje{"Ola 1 2 3 4 5", linjeart::for_mange_tall},
                    // The first field is a member number, whatever follows.
                    linje{"1023;3;5;7;9", ja, "1023", {3, 5, 7, 9}},
                    linje{"-5 1 2 3 4", ja, "-5", {1, 2, 3, 4}},
                    linje{"1023;;3;5;7;9", ja, "1023", {3, 5, 7, 9}},
                    linje{"1023;Ola 7;3;5;7;9", ja, "1023 Ola 7", {3, 5, 7, 9}},
                    linje{"Ola;1.5;1;2;3;4", ja, "Ola 1.5", {1, 2, 3, 4}},
                    // A bad placement is named before the count.
                    linje{"Ola;5;1;2;3;x", linjeart::ikke_tall}));

// Lines that are skipped, the heading, and the causes of rejection.
INSTANTIATE_TEST_SUITE_P(
    linjer, en_linje,
    testing::Values(
        linje{"", over}, linje{" \t ", over}, linje{";;;", over},
        linje{" ; ;\t;", over}, linje{"# kommentar;1;2;3;4", over},
        linje{"  #1 2 3 4", over}, linje{"#\"uavsluttet", over},
        linje{"\"#\";1;2;3;4", ja, "#", {1, 2, 3, 4}},
        linje{"Ola #2;1;2;3;4", ja, "Ola #2", {1, 2, 3, 4}},
        linje{"Navn;Plass 1;Plass 2;Plass 3;Plass 4",
              linjeart::overskrift,
              "",
              {},
              true},
        linje{"Plass 1,Plass 2,Plass 3,Plass 4",
              linjeart::overskrift,
              "",
              {},
              true},
        // Not first: a line like any other.
        linje{"Navn;Plass 1;Plass 2;Plass 3;Plass 4", linjeart::ikke_tall},
        // A number among the last four: no heading, but a bad line, named
        // by its first bad field.
        linje{"Navn;Plass 1;Plass 2;Plass 3;4",
              linjeart::ikke_tall,
              "",
              {},
              true},
        linje{"Navn;x;y;z;99999999999", linjeart::ikke_tall, "", {}, true},
        linje{"Navn;Plass", linjeart::for_faa_felt, "", {}, true},
        // Titled 1 to 4, a first line waits for the next to decide.
        linje{"Ola;1;2;3;4", linjeart::kanskje_overskrift, "", {}, true},
        linje{"Ola;1;2;3;5", ja, "Ola", {1, 2, 3, 5}, true},
        // Three placements after a name: the name is taken as the first.
        linje{"Ola;1;2;3", linjeart::ikke_tall},
        linje{"Ola;1;2;3;;", linjeart::tom_plassering},
        linje{"1 2 3", linjeart::for_faa_felt},
        linje{"Ola;1;2;;;", linjeart::tom_plassering},
        linje{"Ola;1;2;;;", linjeart::for_faa_felt, "", {}, true},
        linje{"Ola;1;x;3;99999999999", linjeart::ikke_tall},
        linje{"Ola;1;99999999999;3;x", linjeart::utenfor},
        linje{"Ola;1;2;3;-2147483649", linjeart::utenfor},
        linje{"Ola;1;2;3;4.0", linjeart::ikke_tall}));

// A row is made afresh from each line: nothing is left from the last.
TEST(listelinje, gjenbrukes) {
  listelinje tolker;
  listerad rad;
  ASSERT_EQ(tolker.tolk("Navn;P1;P2;P3;P4", rad), linjeart::overskrift);
  ASSERT_EQ(tolker.tolk("\"A, B\";C;1;2;3;4", rad), ja);
  EXPECT_EQ(rad.navn, "A, B C");
  ASSERT_EQ(tolker.tolk("1 2 3 4", rad), ja);
  EXPECT_EQ(rad.navn, "");
}

// The placements' fields named by number: the name is what stands before
// the first, and the fields after it are not read.
struct valgt {
  std::array<std::size_t, 4> felt;
  std::string tekst;
  linjeart forventet;
  std::string navn = "";
  std::array<int, 4> plass = {};
};

void PrintTo(const valgt& v, std::ostream* os) {
  *os << testing::PrintToString(v.tekst);
}

class valgte_felt : public testing::TestWithParam<valgt> {};

TEST_P(valgte_felt, tolkes) {
  const valgt& v = GetParam();
  listelinje tolker(v.felt);
  listerad rad{"forrige", {-9, -9, -9, -9}};
  ASSERT_EQ(tolker.tolk("Nr;Navn;P1;P2;P3;P4;Sum;Merk", rad),
            linjeart::overskrift);
  ASSERT_EQ(tolker.tolk(v.tekst, rad), v.forventet);
  if (v.forventet != ja) return;
  EXPECT_EQ(rad.navn, v.navn);
  EXPECT_EQ((std::array<int, 4>{rad.plass[0], rad.plass[1], rad.plass[2],
                                rad.plass[3]}),
            v.plass);
}

constexpr std::array<std::size_t, 4> tre_til_seks = {3, 4, 5, 6};

INSTANTIATE_TEST_SUITE_P(
    felt, valgte_felt,
    testing::Values(
        valgt{tre_til_seks,
              "1023;K\xE5re Olsen;3;5;7;9;24",
              ja,
              "1023 K\xE5re Olsen",
              {3, 5, 7, 9}},
        valgt{tre_til_seks, "1023;K\xE5re;3;5;7;9;x;\"y", linjeart::uavsluttet},
        valgt{tre_til_seks,
              "1023;K\xE5re;3;5;7;9;x",
              ja,
              "1023 K\xE5re",
              {3, 5, 7, 9}},
        valgt{tre_til_seks, "1023;K\xE5re Olsen;3;5;7", linjeart::for_faa_felt},
        valgt{tre_til_seks, "1023;K\xE5re;3;;7;9;24", linjeart::tom_plassering},
        valgt{tre_til_seks, "1023;K\xE5re;3;5;7;x;24", linjeart::ikke_tall},
        // An empty sum is dropped, down to the heading's seven fields.
        valgt{tre_til_seks,
              "1023;K\xE5re;3;5;7;9;;;",
              ja,
              "1023 K\xE5re",
              {3, 5, 7, 9}},
        valgt{{2, 4, 6, 8}, "Ola;1;x;2;y;3;z;4", ja, "Ola", {1, 2, 3, 4}},
        valgt{{1, 2, 3, 4}, "1 2 3 4 5 6 7", ja, "", {1, 2, 3, 4}}));

// The lines of one file, and what each is, the first titled 1 to 4 over
// its placements.
struct fil {
  const char* navn;
  std::vector<std::string> linjer;
  std::vector<linjeart> forventet;
  bool overskrift;  // the first line was the heading after all
};

void PrintTo(const fil& f, std::ostream* os) { *os << f.navn; }

class en_fil : public testing::TestWithParam<fil> {};

constexpr linjeart kanskje = linjeart::kanskje_overskrift;

TEST_P(en_fil, tolkes) {
  const fil& f = GetParam();
  listelinje tolker;
  listerad rad;
  std::vector<linjeart> arter;
  for (const std::string& l : f.linjer) arter.push_back(tolker.tolk(l, rad));
  EXPECT_EQ(arter, f.forventet);
  EXPECT_EQ(tolker.var_overskrift(), f.overskrift);
}

INSTANTIATE_TEST_SUITE_P(
    overskrift, en_fil,
    testing::Values(
        fil{"titler_over_medlemsnumre",
            {"Nr;Navn;1;2;3;4", "1023;K\xE5re Olsen;3;5;7;9"},
            {kanskje, ja},
            true},
        fil{"hoppede_linjer_mellom",
            {"", "Nr;Navn;1;2;3;4", "# MFL", ";;", "1023;K\xE5re;3;5;7;9"},
            {over, kanskje, over, over, ja},
            true},
        fil{"tom_celle_til_slutt",
            {"Nr;Navn;1;2;3;4;;", "1023;K\xE5re;3;5;7;9;;"},
            {kanskje, ja},
            true},
        // The first member, titled by nothing that the next line numbers.
        fil{"forste_medlem",
            {"Ola;1;2;3;4", "Kari;5;6;7;8"},
            {kanskje, ja},
            false},
        fil{"forste_medlem_med_nummer",
            {"1023;Ola;1;2;3;4", "1024;Kari;5;6;7;8"},
            {kanskje, ja},
            false},
        fil{"ulikt_antall_felt",
            {"Nr;Navn;1;2;3;4", "1023;3;5;7;9"},
            {kanskje, ja},
            false},
        fil{"bare_en_linje", {"Nr;Navn;1;2;3;4"}, {kanskje}, false},
        fil{"neste_avvist",
            {"Nr;Navn;1;2;3;4", "1023;\"K\xE5re"},
            {kanskje, linjeart::uavsluttet},
            false},
        // Years are numbers like any other: a member.
        fil{"aarstall",
            {"Navn;2023;2024;2025;2026", "Ola;1;2;3;4"},
            {ja, ja},
            false},
        fil{"titler_i_tekst",
            {"Nr;Navn;Plass 1;Plass 2;Plass 3;Plass 4", "1023;Ola;1;2;3;4"},
            {linjeart::overskrift, ja},
            false}),
    [](const testing::TestParamInfo<fil>& i) { return i.param.navn; });

// A line rejected before it was split decides the heading as none.
TEST(listelinje, avvist_linje_etter_mulig_overskrift) {
  listelinje tolker;
  listerad rad;
  ASSERT_EQ(tolker.tolk("Nr;Navn;1;2;3;4", rad), kanskje);
  EXPECT_EQ(tolker.ellers(), ja);
  EXPECT_EQ(rad.navn, "Nr Navn");
  EXPECT_EQ(tolker.avvis(linjeart::for_lang), linjeart::for_lang);
  EXPECT_FALSE(tolker.var_overskrift());
  EXPECT_EQ(tolker.tolk("Nr;Navn;1;2;3;4", rad), ja);
}

// Not the heading, the first line is judged as any other.
TEST(listelinje, mulig_overskrift_med_fem_tall) {
  listelinje tolker;
  listerad rad;
  ASSERT_EQ(tolker.tolk("Nr;0;1;2;3;4", rad), kanskje);
  EXPECT_EQ(tolker.ellers(), linjeart::for_mange_tall);
  EXPECT_EQ(tolker.tolk("Kari;5;1;2;3;4", rad), linjeart::for_mange_tall);
  EXPECT_FALSE(tolker.var_overskrift());
}

}  // namespace
