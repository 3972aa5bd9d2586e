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
      {"aeoeaa", "\xC3\x86gir \xC3\x98deg\xC3\xA5rd",
       "\xC3\xA6GIR \xC3\xB8DEG\xC3\x85RD"},
      {"latin1", "Ren\xC3\x89\xC3\x9E", "ren\xC3\xA9\xC3\xBE"},
      {"blanke", "  Kari \t Olsen\t", "Kari Olsen"},
      {"lang", seksten + "\xC3\x85se" + seksten, seksten + "\xC3\xA5SE" + seksten},
      // C3 the last byte of a block, its second byte the next's first.
      {"c3_over_kanten", seksten + "abcdefghijklmno\xC3\x85" + seksten,
       seksten + "abcdefghijklmno\xC3\xA5" + seksten},
      {"c3_over_siste_blokk", seksten + "abcdefghijklmno\xC3\x85" "bc",
       seksten + "abcdefghijklmno\xC3\xA5" "bc"},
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
      {"gange_dele", "A\xC3\x97" "B", "A\xC3\xB7" "B"},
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
