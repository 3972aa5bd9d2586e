#include "postleser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// How a record came: read, or rejected and why.
enum class art { lest, uavsluttet, post_for_lang, for_lang };

struct lest {
  linjenummer nummer;
  std::string tekst;
  art a = art::lest;
  bool operator==(const lest& l) const {
    return nummer == l.nummer && tekst == l.tekst && a == l.a;
  }
};

void PrintTo(const lest& l, std::ostream* os) {
  static const char* const navn[] = {"", " (uavsluttet)", " (post_for_lang)",
                                     " (for_lang)"};
  *os << l.nummer << ':' << testing::PrintToString(l.tekst)
      << navn[static_cast<int>(l.a)];
}

art art_av(const post& p) {
  // At most one is set.
  EXPECT_LE(p.for_lang + p.uavsluttet + p.post_for_lang, 1);
  return p.for_lang        ? art::for_lang
         : p.uavsluttet    ? art::uavsluttet
         : p.post_for_lang ? art::post_for_lang
                           : art::lest;
}

std::vector<lest> les_alle(const std::string& inn, bool over_linjer,
                           std::size_t maks = linjeleser::maks_lengde,
                           char skille = '\0') {
  std::stringbuf kilde(inn);
  oppsett o;
  o.skille = skille;
  postleser leser(kilde, over_linjer, maks, nullptr, &o);
  std::vector<lest> ut;
  post p;
  while (leser.neste(p)) {
    ut.push_back({p.nummer, std::string(p.tekst), art_av(p)});
  }
  return ut;
}

constexpr art U = art::uavsluttet;
constexpr art P = art::post_for_lang;

struct tilfelle {
  const char* navn;
  std::string inn;
  std::vector<lest> forventet;
  std::size_t maks = linjeleser::maks_lengde;
  char skille = '\0';  // the file's, as the list's layout has it
};

void PrintTo(const tilfelle& t, std::ostream* os) { *os << t.navn; }

class poster : public testing::TestWithParam<tilfelle> {};

TEST_P(poster, leses) {
  const tilfelle& t = GetParam();
  EXPECT_EQ(les_alle(t.inn, true, t.maks, t.skille), t.forventet);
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
        // Never closed: the line alone, the rest read again, each once;
        // one with an odd number of quotes is no member.
        tilfelle{
            "aldri_lukket",
            "1;\"A;1\n2;B;2\n3;\"C;3\n4;D\n",
            {{1, "1;\"A;1", U}, {2, "2;B;2"}, {3, "3;\"C;3", U}, {4, "4;D"}}},
        // Closed, but text after the close: no record.
        tilfelle{"tekst_etter_lukking",
                 "1;\"A\nB\"x;2\n3;C\n",
                 {{1, "1;\"A", U}, {2, "B\"x;2", U}, {3, "3;C"}}},
        // A line read again never starts a record, its quote open or not.
        tilfelle{"lest_igjen_starter_ingen_post",
                 "1;\"A\nB\"x;\"C\nD\";2\n",
                 {{1, "1;\"A", U}, {2, "B\"x;\"C"}, {3, "D\";2", U}}},
        tilfelle{"lest_igjen_med_par_av_sitattegn",
                 "1;\"A\na\";\"\na\";\"\n",
                 {{1, "1;\"A", U}, {2, "a\";\""}, {3, "a\";\""}}},
        // Read again, a line is judged on its own, its quote closed; the
        // lines the record did not reach are read as new.
        tilfelle{"lest_igjen_alene",
                 "1;\"A\n2;\"B\"q\n\"C\";3\n",
                 {{1, "1;\"A", U}, {2, "2;\"B\"q"}, {3, "\"C\";3"}}},
        // The limit counts each line end as one byte, a blank line's too:
        // 16 bytes hold, 17 do not.
        tilfelle{"grensen_med_tom_linje",
                 "1;\"A\n\nxxxxxxx\";2\n",
                 {{1, "1;\"A xxxxxxx\";2"}},
                 16},
        tilfelle{"over_grensen_med_tom_linje",
                 "1;\"A\n\nxxxxxxxx\";2\n3\n",
                 {{1, "1;\"A", P}, {2, ""}, {3, "xxxxxxxx\";2", U}, {4, "3"}},
                 16},
        // Past the limit before the input ends: the limit is named.
        tilfelle{"over_grensen_uten_lukking",
                 "1;\"A\nxxxxxxxxxxxx\nyy\n",
                 {{1, "1;\"A", P}, {2, "xxxxxxxxxxxx"}, {3, "yy"}},
                 16},
        // The file's separator decides where a record's quote may close
        // where the record holds it; else its own text chooses.
        tilfelle{"skille_uten_filens",
                 "Per;x,\"A\nB\",1\n",
                 {{1, "Per;x,\"A", U}, {2, "B\",1", U}}},
        tilfelle{"filens_skille",
                 "Per;x,\"A\nB\",1\n",
                 {{1, "Per;x,\"A B\",1"}},
                 linjeleser::maks_lengde,
                 ','},
        tilfelle{"filens_skille_ikke_i_posten",
                 "\"Ola\nNordmann\" 1 2 3 4\n",
                 {{1, "\"Ola Nordmann\" 1 2 3 4"}},
                 linjeleser::maks_lengde,
                 ';'}),
    [](const testing::TestParamInfo<tilfelle>& i) { return i.param.navn; });

// At a terminal every line stands alone, its quote open or not.
TEST(postleser, terminal) {
  EXPECT_EQ(les_alle("1;\"A\nB\";2\n", false),
            (std::vector<lest>{{1, "1;\"A"}, {2, "B\";2"}}));
}

// At 1 MiB a record holds, a blank line in it or not; a byte more, its
// quote closed or not, and the first line is rejected for the length.
TEST(postleser, grensen) {
  const std::string fyll(linjeleser::maks_lengde - 8, 'x');
  EXPECT_EQ(les_alle("1;\"A\n" + fyll + "\";2\n", true),
            (std::vector<lest>{{1, "1;\"A " + fyll + "\";2"}}));
  EXPECT_EQ(les_alle("1;\"A\n\n" + fyll.substr(1) + "\";2\n", true),
            (std::vector<lest>{{1, "1;\"A " + fyll.substr(1) + "\";2"}}));
  EXPECT_EQ(
      les_alle("1;\"A\n" + fyll + "x\";2\n3\n", true),
      (std::vector<lest>{{1, "1;\"A", P}, {2, fyll + "x\";2", U}, {3, "3"}}));
  EXPECT_EQ(
      les_alle("1;\"A\n\n" + fyll + "\";2\n", true),
      (std::vector<lest>{{1, "1;\"A", P}, {2, ""}, {3, fyll + "\";2", U}}));
}

// A line past 1 MiB in a record ends it, and is named for itself.
TEST(postleser, for_lang_linje_i_post) {
  const std::string lang(linjeleser::maks_lengde + 1, 'y');
  EXPECT_EQ(
      les_alle("1;\"A\n" + lang + "\";2\n3\n", true),
      (std::vector<lest>{
          {1, "1;\"A", P}, {2, lang.substr(1), art::for_lang}, {3, "3"}}));
}

// Lines that each close the quote before them and open one: every line
// comes once, in order, each record cut at the limit.
TEST(postleser, sitat_som_aapner_hver_linje) {
  std::string inn;
  const int antall = 1000;
  for (int n = 0; n < antall; ++n) inn += "a\";\"\n";
  inn += "Ola;1;2;3;4\n";
  const std::vector<lest> ut = les_alle(inn, true, 64);
  ASSERT_EQ(ut.size(), antall + 1u);
  for (std::size_t n = 0; n < ut.size(); ++n) {
    EXPECT_EQ(ut[n].nummer, static_cast<linjenummer>(n + 1));
  }
  EXPECT_EQ(ut.front(), (lest{1, "a\";\"", P}));
  EXPECT_EQ(ut.back(), (lest{antall + 1, "Ola;1;2;3;4"}));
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
  postleser leser(kilde, true, linjeleser::maks_lengde, &ugyldige);
  std::vector<std::pair<linjenummer, bool>> lest;
  post p;
  while (leser.neste(p)) lest.emplace_back(p.nummer, p.ugyldig);
  const std::vector<std::pair<linjenummer, bool>> ventet = {
      {1, true}, {2, true}, {3, true}, {5, false}, {6, true}, {7, false}};
  EXPECT_EQ(lest, ventet);
  EXPECT_TRUE(ugyldige.steder.empty());
}

}  // namespace
