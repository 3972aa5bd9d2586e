#include "oppsett.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The separator a record is split at under a layout, and its fields
// joined by '|'.
std::string delt(const std::string& post, char filens, std::size_t antall) {
  oppsett o;
  o.skille = filens;
  o.antall = antall;
  felter f;
  char skille = '?';
  (void)del_opp(post, o, f, skille);
  std::string ut(1, skille == blankskille ? '_' : skille);
  for (std::size_t k = 0; k < f.antall(); ++k)
    ut += "|" + std::string(f.felt(k));
  return ut;
}

struct tilfelle {
  const char* navn;
  std::string post;
  char filens;         // the file's separator, blankskille before one is known
  std::size_t antall;  // its count of fields, 0 before one is known
  std::string forventet;
};

void PrintTo(const tilfelle& t, std::ostream* os) { *os << t.navn; }

class et_oppsett : public testing::TestWithParam<tilfelle> {};

TEST_P(et_oppsett, deler) {
  const tilfelle& t = GetParam();
  EXPECT_EQ(delt(t.post, t.filens, t.antall), t.forventet);
}

INSTANTIATE_TEST_SUITE_P(
    tabell, et_oppsett,
    testing::Values(
        // Before the file has one, a record chooses its own.
        tilfelle{"egen_semikolon", "a,b;c", blankskille, 0, ";|a,b|c"},
        tilfelle{"egen_blanke", "Ola Nordmann 1", blankskille, 0,
                 "_|Ola|Nordmann|1"},
        // The file's where the record holds it.
        tilfelle{"filens", "a;b,c", ',', 0, ",|a;b|c"},
        // Not held: the record's own.
        tilfelle{"filens_ikke_holdt", "a;b;c", ',', 3, ";|a|b|c"},
        // ';' where the file's leaves too few fields and ';' enough: a
        // name "Olsen; Per" in a ',' file is not split there...
        tilfelle{"semikolon_gir_nok", "1;Olsen, Per;1;2;3;4", ',', 6,
                 ";|1|Olsen, Per|1|2|3|4"},
        tilfelle{"filens_gir_nok", "1026,Olsen; Per,10,10,11,11", ',', 6,
                 ",|1026|Olsen; Per|10|10|11|11"},
        // ... and the file's kept where neither gives enough.
        tilfelle{"ingen_gir_nok", "a,b;c", ',', 6, ",|a|b;c"}),
    [](const auto& i) { return std::string(i.param.navn); });

TEST(oppsett, plasseringene) {
  const oppsett siste;
  EXPECT_EQ(siste.behov(), 4U);
  EXPECT_EQ(siste.plasser(6), (std::array<std::size_t, 4>{2, 3, 4, 5}));
  const oppsett valgt({3, 4, 6, 8});
  EXPECT_EQ(valgt.behov(), 8U);
  EXPECT_EQ(valgt.plasser(10), (std::array<std::size_t, 4>{2, 3, 5, 7}));
}

// The heading outlives its line's text, which the next line overwrites.
TEST(oppsett, overskriften_igjen) {
  oppsett o;
  felter f;
  std::string linje = "Navn;P1;P2;P3;P4;;";
  (void)del_opp(linje, ';', &f);
  o.ta_overskrift(f, 5);
  linje.assign(linje.size(), 'x');
  EXPECT_EQ(o.overskrift(1), "P1");
  EXPECT_EQ(o.overskrift(4), "P4");
  EXPECT_EQ(o.overskrift(5), "");
  (void)del_opp(std::string_view("Navn;P1;P2;P3;P4;;"), ';', &f);
  EXPECT_TRUE(o.er_overskrift(f, 5));
  EXPECT_FALSE(o.er_overskrift(f, 6));
  (void)del_opp(std::string_view("Navn;P1;P2;P3;P5"), ';', &f);
  EXPECT_FALSE(o.er_overskrift(f, 5));
}

}  // namespace
