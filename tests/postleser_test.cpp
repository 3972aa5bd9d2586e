#include "postleser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct lest {
  long nummer;
  std::string tekst;
  bool uavsluttet = false;
  bool operator==(const lest& l) const {
    return nummer == l.nummer && tekst == l.tekst && uavsluttet == l.uavsluttet;
  }
};

void PrintTo(const lest& l, std::ostream* os) {
  *os << l.nummer << ':' << testing::PrintToString(l.tekst)
      << (l.uavsluttet ? " (uavsluttet)" : "");
}

std::vector<lest> les_alle(const std::string& inn, bool over_linjer) {
  std::stringbuf kilde(inn);
  postleser leser(kilde, over_linjer);
  std::vector<lest> ut;
  post p;
  while (leser.neste(p)) {
    ut.push_back({p.nummer, std::string(p.tekst), p.uavsluttet});
  }
  return ut;
}

struct tilfelle {
  const char* navn;
  std::string inn;
  std::vector<lest> forventet;
};

void PrintTo(const tilfelle& t, std::ostream* os) { *os << t.navn; }

class poster : public testing::TestWithParam<tilfelle> {};

TEST_P(poster, leses) {
  EXPECT_EQ(les_alle(GetParam().inn, true), GetParam().forventet);
}

INSTANTIATE_TEST_SUITE_P(
    tabell, poster,
    testing::Values(
        tilfelle{"uten_sitat",
                 "a;1\r\nb;2\rc;3\n",
                 {{1, "a;1"}, {2, "b;2"}, {3, "c;3"}}},
        // Each run of line ends inside the quotes is one blank.
        tilfelle{"lf", "1;\"A\nB\";2\nx\n", {{1, "1;\"A B\";2"}, {3, "x"}}},
        tilfelle{"crlf_og_tomme_linjer",
                 "1;\"A\r\n\r\n\r\nB\r\nC\";2\r\nx\r\n",
                 {{1, "1;\"A B C\";2"}, {6, "x"}}},
        tilfelle{"cr", "1;\"A\rB\";2\rx", {{1, "1;\"A B\";2"}, {3, "x"}}},
        // A quote at the line's start, a record split at blanks.
        tilfelle{"blanke",
                 "\"Ola\nNordmann\" 1 2 3 4\n",
                 {{1, "\"Ola Nordmann\" 1 2 3 4"}}},
        // After a ',' in a line split at ';' a quote hides the ';' too.
        tilfelle{"inne_i_felt", "A,\"x\ny;z\";1\n", {{1, "A,\"x y;z\";1"}}},
        // "" inside, and a quote closed just at a line's end.
        tilfelle{"dobbelt_sitattegn",
                 "1;\"A\"\"\nB\"\"\"\n2;3\n",
                 {{1, "1;\"A\"\" B\"\"\""}, {3, "2;3"}}},
        // After a blank a quote opens nothing in a line split at ';'.
        tilfelle{"etter_blank",
                 "Ola \"K;1\nx\";2\n",
                 {{1, "Ola \"K;1"}, {2, "x\";2"}}},
        // Never closed: the line alone, the rest read again, each once.
        tilfelle{"aldri_lukket",
                 "1;\"A;1\n2;B;2\n3;\"C;3\n4;D\n",
                 {{1, "1;\"A;1", true},
                  {2, "2;B;2"},
                  {3, "3;\"C;3", true},
                  {4, "4;D"}}},
        // Closed, but text after the close: no record.
        tilfelle{"tekst_etter_lukking",
                 "1;\"A\nB\"x;2\n3;C\n",
                 {{1, "1;\"A", true}, {2, "B\"x;2"}, {3, "3;C"}}},
        // A record read again may close a record of its own.
        tilfelle{"ny_post_i_lest",
                 "1;\"A\nB\"x;\"C\nD\";2\n",
                 {{1, "1;\"A", true}, {2, "B\"x;\"C D\";2"}}},
        // Read again, a line is judged on its own, its quote closed.
        tilfelle{"lest_igjen_alene",
                 "1;\"A\n2;\"B\"q\n\"C\";3\n",
                 {{1, "1;\"A", true}, {2, "2;\"B\"q"}, {3, "\"C\";3"}}}),
    [](const testing::TestParamInfo<tilfelle>& i) { return i.param.navn; });

// At a terminal every line stands alone, its quote open or not.
TEST(postleser, terminal) {
  EXPECT_EQ(les_alle("1;\"A\nB\";2\n", false),
            (std::vector<lest>{{1, "1;\"A"}, {2, "B\";2"}}));
}

// A record past the limit is none; a line just within it is.
TEST(postleser, grensen) {
  const std::string fyll(linjeleser::maks_lengde - 8, 'x');
  EXPECT_EQ(les_alle("1;\"A\n" + fyll + "\";2\n", true),
            (std::vector<lest>{{1, "1;\"A " + fyll + "\";2"}}));
  EXPECT_EQ(les_alle("1;\"A\n" + fyll + "xxxx\";2\n3\n", true),
            (std::vector<lest>{
                {1, "1;\"A", true}, {2, fyll + "xxxx\";2"}, {3, "3"}}));
}

}  // namespace

namespace {

// Invalid input, as the input buffer tells of it beside the text, marks
// the line that holds it, its line end included, and a record over
// several lines if any of them; a line whose quote makes no record keeps
// its own mark, and the lines read again theirs.
TEST(postleser, ugyldig_tekst_merker_linjen) {
  const std::string tekst = "a;1\r\nb;2\nc;\"3\nd\";4\ne;\"5\nf;6\ng\n";
  ugyldige_steder ugyldige;
  // 'a', b's line end, 'd', and 'f'.
  ugyldige.steder = {0, 8, 14, 25};
  std::stringbuf kilde(tekst);
  postleser leser(kilde, true, &ugyldige);
  std::vector<std::pair<long, bool>> lest;
  post p;
  while (leser.neste(p)) lest.emplace_back(p.nummer, p.ugyldig);
  const std::vector<std::pair<long, bool>> ventet = {
      {1, true}, {2, true}, {3, true}, {5, false}, {6, true}, {7, false}};
  EXPECT_EQ(lest, ventet);
  EXPECT_TRUE(ugyldige.steder.empty());
}

}  // namespace
