#include "medlemmer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::uint64_t navn(const std::string& n) { return medlemsnokkel({}, n); }

// Sixteen bytes at a time: the names reach over the blocks' edges, and
// over the last block, which overlaps the one before.
const std::string seksten = "Abcdefghijklmnop";

struct par {
  const char* hva;
  std::string a;
  std::string b;
};

// The same member: each letter in any case, Æ, Ø and Å too, each run of
// blanks one blank, none at the ends.
TEST(medlemsnokkel, samme_medlem) {
  const std::vector<par> tilfeller = {
      {"ascii", "Kari Olsen", "KARI olsen"},
      {"aeoeaa",
       "\xC3\x86gir \xC3\x98"
       "deg\xC3\xA5rd",
       "\xC3\xA6GIR \xC3\xB8"
       "DEG\xC3\x85RD"},
      {"latin1", "Ren\xC3\x89\xC3\x9E", "ren\xC3\xA9\xC3\xBE"},
      {"blanke", "  Kari \t Olsen\t", "Kari Olsen"},
      {"lang", seksten + "\xC3\x85se" + seksten,
       seksten + "\xC3\xA5SE" + seksten},
      // C3 the last byte of a block, its second byte the next's first.
      {"c3_over_kanten", seksten + "abcdefghijklmno\xC3\x85" + seksten,
       seksten + "abcdefghijklmno\xC3\xA5" + seksten},
      {"c3_over_siste_blokk",
       seksten + "abcdefghijklmno\xC3\x85"
                 "bc",
       seksten + "abcdefghijklmno\xC3\xA5"
                 "bc"},
      // Two blanks, one each side of a block's edge.
      {"blanke_over_kanten", "abcdefghijklmno  pqrstuvwxyzabcd",
       "abcdefghijklmno pqrstuvwxyzabcd"},
      {"blanke_foran_siste_blokk", seksten + seksten + "x  y",
       seksten + seksten + "x y"},
  };
  for (const par& t : tilfeller) {
    EXPECT_EQ(navn(t.a), navn(t.b)) << t.hva;
  }
}

// Never two members one: another letter anywhere, × and ÷, ß and ÿ, which
// are no capital and small, a capital outside Latin-1, a NUL at the end; a
// name against a member number, which is read as it is written.
TEST(medlemsnokkel, ulike_medlemmer) {
  const std::vector<par> tilfeller = {
      {"bokstav", "Kari Olsen", "Kari Olsem"},
      {"lengde", "Kari Olsen", "Kari Olsen2"},
      {"gange_dele",
       "A\xC3\x97"
       "B",
       "A\xC3\xB7"
       "B"},
      {"ss_y", "A\xC3\x9F", "A\xC3\xBF"},
      // Œ and Ų: a second byte from 0x80 to 0x9E after another lead byte.
      {"utenfor_latin1", "\xC5\x92stlund", "\xC5\xB2stlund"},
      {"nul", std::string("Kari", 4), std::string("Kari\0", 5)},
      {"blank_inni", "KariOlsen", "Kari Olsen"},
      {"i_siste_blokk", seksten + "abc", seksten + "abd"},
      {"i_siste_blokk_foran", seksten + "abc", "B" + seksten.substr(1) + "abc"},
      {"utenfor_latin1_over_kanten",
       seksten + "abcdefghijklmno\xC5\x92" + seksten,
       seksten + "abcdefghijklmno\xC5\xB2" + seksten},
  };
  for (const par& t : tilfeller) {
    EXPECT_NE(navn(t.a), navn(t.b)) << t.hva;
  }
  EXPECT_NE(medlemsnokkel("1023", ""), navn("1023"));
  EXPECT_NE(medlemsnokkel("1023", "Kari"), medlemsnokkel("01023", "Kari"));
  EXPECT_EQ(medlemsnokkel("1023", "Kari"), medlemsnokkel("1023", "Per"));
}

// A row with neither number nor name is no one, never noted.
TEST(medlemsnokkel, ingen) {
  for (const char* n : {"", " ", "\t", "  \t  "}) {
    EXPECT_EQ(navn(n), 0U) << '"' << n << '"';
  }
}

}  // namespace

namespace {

// Keys as a hash gives them, the same every run.
std::uint64_t nokkel(std::uint64_t i) {
  std::uint64_t x = (i + 1) * 0x9E3779B97F4A7C15ULL;
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ULL;
  return (x ^ (x >> 29)) | 1;
}

// Each member of a few hundred thousand, noted over three files with
// gaps between the lines of every size, is named by its first row when
// it comes again, through every growth of the table.
TEST(medlemmer, forste_rad_gjennom_veksten) {
  constexpr std::uint64_t antall = 300000;
  medlemmer m;
  std::vector<rad_sted> steder(antall);
  linjenummer linje = 1;
  for (std::uint64_t i = 0; i < antall; ++i) {
    const std::uint32_t fil = i < antall / 3 ? 0 : i < 2 * antall / 3 ? 1 : 2;
    if (i == antall / 3 || i == 2 * antall / 3) linje = 1;
    linje += static_cast<linjenummer>(i % 7 == 0 ? i % 300 : 1);
    steder[i] = {fil, linje};
    rad_sted forste;
    ASSERT_TRUE(m.legg_til(nokkel(i), steder[i], forste)) << i;
  }
  for (std::uint64_t i = 0; i < antall; i += 7) {
    rad_sted forste;
    ASSERT_FALSE(m.legg_til(
        nokkel(i), {3, linjenummer{1} + static_cast<linjenummer>(i)}, forste))
        << i;
    EXPECT_EQ(forste.fil, steder[i].fil) << i;
    EXPECT_EQ(forste.linje, steder[i].linje) << i;
  }
}

// Two keys are one member only where all 64 bits are the same: the last
// byte, which the table keeps apart from the rest, and the top, which
// chooses the pocket, too.
TEST(medlemmer, hver_bit_skiller) {
  medlemmer m;
  rad_sted forste;
  const std::uint64_t a = nokkel(12345);
  ASSERT_TRUE(m.legg_til(a, {0, 2}, forste));
  linjenummer linje = 3;
  for (int bit = 0; bit < 64; ++bit) {
    EXPECT_TRUE(m.legg_til(a ^ (std::uint64_t{1} << bit), {0, linje++}, forste))
        << bit;
  }
  EXPECT_FALSE(m.legg_til(a, {0, linje}, forste));
  EXPECT_EQ(forste.linje, 2);
}

}  // namespace
