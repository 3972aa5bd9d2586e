/*
 * Feeds four ints to snitt_av and passes the average it returns, not the expected one, on to
 * vurdering, so each table row checks the rounding and the verdict limits together.
 */
#include "snitt.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct tilfelle {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* navn;
  int tall1, tall2, tall3, tall4;
  int snitt;
  std::string vurdering;
};

// The rows pin the limits: 10 and below gives flott, 11 to 30 jevne, 31 and up forbedres.
const std::string flott = "Flott innsats";
const std::string jevne = "På det jevne";
const std::string forbedres = "Her må det forbedres";

// Found by argument-dependent lookup, so it must stay in tilfelle's namespace.
void PrintTo(const tilfelle& t, std::ostream* os) {
  *os << t.tall1 << ' ' << t.tall2 << ' ' << t.tall3 << ' ' << t.tall4;
}

class snitt_og_vurdering : public testing::TestWithParam<tilfelle> {};

TEST_P(snitt_og_vurdering, stemmer) {
  const tilfelle& t = GetParam();
  const int snitt = snitt_av(t.tall1, t.tall2, t.tall3, t.tall4);
  EXPECT_EQ(snitt, t.snitt);
  EXPECT_EQ(vurdering(snitt), t.vurdering);
}

// Four times INT_MAX does not fit an int, so the sum needs a wider type; INT_MIN + INT_MAX is -1,
// which divided by 4 gives 0.
INSTANTIATE_TEST_SUITE_P(
    tabell, snitt_og_vurdering,
    testing::Values(
        tilfelle{"ti", 10, 10, 10, 10, 10, flott},
        tilfelle{"kuttes", 10, 10, 10, 11, 10, flott},  // 41 / 4 truncates
        tilfelle{"over_ti", 10, 10, 10, 14, 11, jevne},
        tilfelle{"tretti", 30, 30, 30, 33, 30, jevne},
        tilfelle{"over_tretti", 30, 30, 30, 34, 31, forbedres},
        tilfelle{"trettien", 31, 31, 31, 31, 31, forbedres},
        tilfelle{"en_og_toere", 1, 2, 2, 2, 1, flott},
        tilfelle{"null", 0, 0, 0, 0, 0, flott},
        // Toward zero, not down.
        tilfelle{"negativ_kuttes_mot_null", -5, 0, 0, 0, -1, flott},
        tilfelle{"negativ_under_en", -3, 0, 0, 0, 0, flott},
        tilfelle{"negative", -100, -100, -100, -100, -100, flott},
        tilfelle{"storste", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
                 forbedres},
        tilfelle{"minste", INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, flott},
        tilfelle{"to_storste", INT_MAX, INT_MAX, 0, 0, INT_MAX / 2, forbedres},
        tilfelle{"minste_og_storste", INT_MIN, INT_MAX, 0, 0, 0, flott}),
    [](const auto& i) { return i.param.navn; });

}  // namespace
