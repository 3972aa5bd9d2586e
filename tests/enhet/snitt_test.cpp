#include "snitt.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct tilfelle {
  int tall1, tall2, tall3, tall4;
  int snitt;
  std::string vurdering;
};

const std::string flott = "Flott innsats";
const std::string jevne = "P\xE5 det jevne";
const std::string forbedres = "Her m\xE5 det forbedres";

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

INSTANTIATE_TEST_SUITE_P(
    tabell, snitt_og_vurdering,
    testing::Values(
        tilfelle{10, 10, 10, 10, 10, flott},
        tilfelle{10, 10, 10, 11, 10, flott},  // 41 / 4 truncates
        tilfelle{10, 10, 10, 14, 11, jevne},
        tilfelle{30, 30, 30, 33, 30, jevne},
        tilfelle{30, 30, 30, 34, 31, forbedres},
        tilfelle{31, 31, 31, 31, 31, forbedres}, tilfelle{1, 2, 2, 2, 1, flott},
        tilfelle{0, 0, 0, 0, 0, flott},
        tilfelle{-5, 0, 0, 0, -1, flott},  // toward zero, not down
        tilfelle{-3, 0, 0, 0, 0, flott},
        tilfelle{-100, -100, -100, -100, -100, flott},
        tilfelle{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, forbedres},
        tilfelle{INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, flott},
        tilfelle{INT_MAX, INT_MAX, 0, 0, INT_MAX / 2, forbedres},
        tilfelle{INT_MIN, INT_MAX, 0, 0, 0, flott}));

}  // namespace
