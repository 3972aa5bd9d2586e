/*
 * Feeds text to les_plassering through string streams and checks the result code, the number, and
 * the text given back for a rejected token. The table puts a second line after each token, so one
 * case shows both the verdict and how much input was used up. Separate tests cover several numbers
 * on a line, the text shown for bad input, and blanks with no token.
 */
#include "plassering.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct token {
  std::string inn;
  bool godtatt;
  int tall;
};

void PrintTo(const token& t, std::ostream* os) {
  *os << testing::PrintToString(t.inn);
}

class en_plassering : public testing::TestWithParam<token> {};

// Each token is followed by a second line, which must be left unread when
// the token is taken and reached when it is rejected.
TEST_P(en_plassering, tas_eller_avvises_hel) {
  const token& t = GetParam();
  std::istringstream inn(t.inn + "\n7\n");
  // No row expects -99, so an accepted token must have written its number here to pass.
  int tall = -99;
  std::string vist;
  if (t.godtatt) {
    ASSERT_EQ(les_plassering(inn, tall, vist), lest::tall);
    EXPECT_EQ(tall, t.tall);
  } else {
    ASSERT_EQ(les_plassering(inn, tall, vist), lest::ugyldig);
  }
  // For the rejected "x 1 2 3 4" this must give 7 and not 1: a rejection drops the rest of its
  // line.
  ASSERT_EQ(les_plassering(inn, tall, vist), lest::tall);
  EXPECT_EQ(tall, 7);
  EXPECT_EQ(les_plassering(inn, tall, vist), lest::slutt);
}

INSTANTIATE_TEST_SUITE_P(
    tabell, en_plassering,
    testing::Values(
        token{"12", true, 12}, token{"+7", true, 7}, token{"-5", true, -5},
        token{"0", true, 0}, token{"-0", true, 0}, token{"007", true, 7},
        token{" \t\r\v\f 3\r", true, 3}, token{"2147483647", true, 2147483647},
        token{"-2147483648", true, -2147483647 - 1},
        token{std::string(200, '0') + "42", true, 42},
        token{"2147483648", false, 0}, token{"-2147483649", false, 0},
        token{"99999999999", false, 0}, token{"abc", false, 0},
        token{"1.5", false, 0}, token{"12abc", false, 0},
        token{"--3", false, 0}, token{"+-3", false, 0}, token{"3-", false, 0},
        token{"+", false, 0}, token{"-", false, 0}, token{"1,000", false, 0},
        token{std::string("4\0", 2), false, 0}, token{"x 1 2 3 4", false, 0}));

TEST(plassering, flere_paa_en_linje) {
  std::istringstream inn("1 2\t3  4\r\n");
  int tall = 0;
  std::string vist;
  for (int forventet : {1, 2, 3, 4}) {
    ASSERT_EQ(les_plassering(inn, tall, vist), lest::tall);
    EXPECT_EQ(tall, forventet);
  }
  EXPECT_EQ(les_plassering(inn, tall, vist), lest::slutt);
}

TEST(plassering, vist_tekst_er_kort_og_skrivbar) {
  std::istringstream inn("ab\x1b[2J\xC3\xB8" + std::string(1000, 'x') + "\n");
  int tall = 0;
  std::string vist;
  ASSERT_EQ(les_plassering(inn, tall, vist), lest::ugyldig);
  EXPECT_EQ(vist, "ab?[2J??" + std::string(24, 'x') + "...");
}

TEST(plassering, slutt_uten_token) {
  std::istringstream inn(" \n\t ");
  int tall = 0;
  std::string vist;
  EXPECT_EQ(les_plassering(inn, tall, vist), lest::slutt);
}

}  // namespace
