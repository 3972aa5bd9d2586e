#include "listelinje.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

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

TEST_P(en_linje, tolkes) {
  const linje& l = GetParam();
  listelinje tolker;
  listerad rad{"forrige", {-9, -9, -9, -9}};
  ASSERT_EQ(tolker.tolk(l.tekst, l.forste, rad), l.forventet);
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
        linje{"Ola;\"1;2;3;4", linjeart::uavsluttet},
        linje{"\"Ola\"\";1;2;3;4", linjeart::uavsluttet},
        // Empty fields: dropped at the end, left out of the name, and no
        // number among the last four.
        linje{"Ola;1;2;3;4;;", ja, "Ola", {1, 2, 3, 4}},
        linje{"Ola;1;2;3;4; ; ;", ja, "Ola", {1, 2, 3, 4}},
        linje{";Ola;;Nordmann;1;2;3;4", ja, "Ola Nordmann", {1, 2, 3, 4}},
        linje{"\"\" 1 2 3 4", ja, "", {1, 2, 3, 4}},
        linje{"Ola;1;;3;4", linjeart::ikke_tall},
        linje{"Ola;1;2;3;4;;x", linjeart::ikke_tall}));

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
        linje{"Ola;1;2;3;4", ja, "Ola", {1, 2, 3, 4}, true},
        // Three placements after a name: the name is taken as the first.
        linje{"Ola;1;2;3", linjeart::ikke_tall},
        linje{"Ola;1;2;3;;", linjeart::ikke_tall},
        linje{"1 2 3", linjeart::for_faa_felt},
        linje{"Ola;1;2;;;", linjeart::for_faa_felt},
        linje{"Ola;1;x;3;99999999999", linjeart::ikke_tall},
        linje{"Ola;1;99999999999;3;x", linjeart::utenfor},
        linje{"Ola;1;2;3;-2147483649", linjeart::utenfor},
        linje{"Ola;1;2;3;4.0", linjeart::ikke_tall}));

// A row is made afresh from each line: nothing is left from the last.
TEST(listelinje, gjenbrukes) {
  listelinje tolker;
  listerad rad;
  ASSERT_EQ(tolker.tolk("\"A, B\";C;1;2;3;4", false, rad), ja);
  EXPECT_EQ(rad.navn, "A, B C");
  ASSERT_EQ(tolker.tolk("1 2 3 4", false, rad), ja);
  EXPECT_EQ(rad.navn, "");
}

}  // namespace
