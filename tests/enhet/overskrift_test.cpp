/*
 * Checks how a split line is classed as a kind of heading or none, and whether it is a title. The
 * table's lines are split at ';' and judged with their last four fields as the placements. The
 * title test hands its fields straight to er_tittel, with a flag that is true for the lines split
 * at ';' and false for those split at blanks.
 */
#include "overskrift.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct linje {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* navn;
  std::string tekst;
  overskriftsart forventet;
};

void PrintTo(const linje& l, std::ostream* os) { *os << l.navn; }

class en_overskrift : public testing::TestWithParam<linje> {};

// The placements are the last four fields.
TEST_P(en_overskrift, kjennes) {
  const linje& l = GetParam();
  felter f;
  (void)del_opp(l.tekst, ';', &f);
  const std::size_t n = f.antall();
  // The count is unsigned: with three fields n - 4 would wrap to a huge index, so the test stops
  // here first.
  ASSERT_GE(n, 4U);
  // Indexes count from 0: "Ola;1;2;3;4" has n = 5 and gives {1, 2, 3, 4}, leaving field 0 as the
  // name.
  EXPECT_EQ(som_overskrift(f, n, {n - 4, n - 3, n - 2, n - 1}), l.forventet);
}

INSTANTIATE_TEST_SUITE_P(
    tabell, en_overskrift,
    testing::Values(
        linje{"ord", "Navn;Plass 1;Plass 2;Plass 3;Plass 4",
              overskriftsart::ord},
        linje{"ord_stor_og_kolon", "MEDLEMSNR:;Fornavn;1;2;3;4",
              overskriftsart::ord},
        linje{"ord_med_punktum", "Nr.;x;1;2;3;4", overskriftsart::ord},
        linje{"titler", "Plass 1;Plass 2;Plass 3;Plass 4",
              overskriftsart::titler},
        linje{"titler_store", "R1;R2;R3;R4", overskriftsart::titler},
        linje{"titler_like", "Ola;DNF;DNF;DNF;DNF", overskriftsart::ingen},
        linje{"titler_uten_bokstav", "Ola;-;-;-;-", overskriftsart::ingen},
        linje{"stigende_aar", ";2023;2024;2025;2026", overskriftsart::stigende},
        // Years after a name: a season's heading by its dates.
        linje{"stigende_med_navn", "Ola;2023;2024;2025;2026",
              overskriftsart::datoer},
        linje{"ikke_stigende", ";1;2;3;3", overskriftsart::ingen},
        linje{"medlem", "Ola;1;2;3;4", overskriftsart::ingen},
        // Every field after the first a date or a year: a season's.
        linje{"datoer",
              "Ut\xC3\xB8ver;14.03.2026;11.04.26;2026-05-09;2026/06/06",
              overskriftsart::datoer},
        linje{"datoer_og_tall", "Ola;14.03.2026;11.04.2026;09.05.2026;4",
              overskriftsart::ingen}),
    [](const auto& i) { return std::string(i.param.navn); });

TEST(tittel, tekst_i_ett_felt_eller_uten_skille_og_tall) {
  felter f;
  (void)del_opp(std::string_view("Medlemsliste MFL 2026;;;;;"), ';', &f);
  EXPECT_TRUE(er_tittel(f, true));
  (void)del_opp(std::string_view("Medlemsliste for MFL"), blankskille, &f);
  EXPECT_TRUE(er_tittel(f, false));
  (void)del_opp(std::string_view("Ola Nordmann 1 2"), blankskille, &f);
  // Split at blanks, the numbers 1 and 2 are what set this line apart from the title above.
  EXPECT_FALSE(er_tittel(f, false));
  (void)del_opp(std::string_view("Ola;Kari"), ';', &f);
  // No number here either, but two fields hold text.
  EXPECT_FALSE(er_tittel(f, true));
}

}  // namespace
