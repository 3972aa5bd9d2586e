#include "summerad.h"

#include <gtest/gtest.h>

namespace {

// Two members with numbers above: 3;5;7;9 and 4;5;6;7.
kolonnesummer to_medlemmer() {
  kolonnesummer s;
  s.legg_til({3, 5, 7, 9}, true);
  s.legg_til({4, 5, 6, 7}, true);
  return s;
}

TEST(summerad, etter_ordene) {
  const kolonnesummer s = to_medlemmer();
  const int noe[4] = {1, 1, 1, 1};
  for (const char* navn : {"Sum", "SUM:", "I alt", "Snitt: klubben",
                           "Snitt:klubben", "average", "Count"}) {
    EXPECT_TRUE(s.er_summerad(navn, false, noe)) << navn;
  }
  // A word before more words is a member's name...
  for (const char* navn : {"Ola", "Summa", "Snittet", "Maksimal",
                           "Summer Olsen", "Count Basie", "Antall deltatt"}) {
    EXPECT_FALSE(s.er_summerad(navn, false, noe)) << navn;
  }
  // ... unless the row lacks the number the members above have, or its
  // placements are the columns' sums.
  EXPECT_TRUE(s.er_summerad("Antall deltatt", true, noe));
  const int summer[4] = {7, 10, 13, 16};
  EXPECT_TRUE(s.er_summerad("Sum poeng", false, summer));
}

// Min and Max are names, unless a ':' or the missing member number says
// otherwise.
TEST(summerad, min_og_maks) {
  const kolonnesummer s = to_medlemmer();
  const int noe[4] = {1, 1, 1, 1};
  EXPECT_FALSE(s.er_summerad("Max", false, noe));
  EXPECT_TRUE(s.er_summerad("Min:", false, noe));
  EXPECT_TRUE(s.er_summerad("Maks", true, noe));
  kolonnesummer uten;
  uten.legg_til({1, 1, 1, 1}, false);
  EXPECT_FALSE(uten.er_summerad("Maks", true, noe));
}

// A nameless row is a sum where each placement is its column's, over two
// members or more; the sums start again after it.
TEST(summerad, uten_navn_etter_summene) {
  kolonnesummer s = to_medlemmer();
  const int summer[4] = {7, 10, 13, 16};
  const int andre[4] = {7, 10, 13, 15};
  EXPECT_TRUE(s.er_summerad("", false, summer));
  EXPECT_FALSE(s.er_summerad("", false, andre));
  EXPECT_FALSE(s.er_summerad("", false, nullptr));
  s.nullstill();
  EXPECT_FALSE(s.er_summerad("", false, summer));
  kolonnesummer en;
  en.legg_til({7, 10, 13, 16}, true);
  EXPECT_FALSE(en.er_summerad("", false, summer));
  // Zeros under members who have not fished are no sum.
  kolonnesummer nuller;
  nuller.legg_til({0, 0, 0, 0}, true);
  nuller.legg_til({0, 0, 0, 0}, true);
  const int null[4] = {0, 0, 0, 0};
  EXPECT_FALSE(nuller.er_summerad("", false, null));
}

}  // namespace
