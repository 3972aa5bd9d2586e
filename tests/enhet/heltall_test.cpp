#include "heltall.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct felt {
  std::string tekst;
  tallart forventet;
  int tall = 0;
};

void PrintTo(const felt& f, std::ostream* os) {
  *os << testing::PrintToString(f.tekst);
}

class et_felt : public testing::TestWithParam<felt> {};

TEST_P(et_felt, leses_som_plasseringen) {
  const felt& f = GetParam();
  int tall = -99;
  ASSERT_EQ(les_heltall(f.tekst, tall), f.forventet);
  EXPECT_EQ(tall, f.forventet == tallart::tall ? f.tall : -99);
}

constexpr tallart ja = tallart::tall;
constexpr tallart nei = tallart::ikke_tall;
constexpr tallart utenfor = tallart::utenfor;

INSTANTIATE_TEST_SUITE_P(
    tabell, et_felt,
    testing::Values(
        felt{"12", ja, 12}, felt{"+7", ja, 7}, felt{"-5", ja, -5},
        felt{"0", ja, 0}, felt{"-0", ja, 0}, felt{"007", ja, 7},
        felt{"2147483647", ja, 2147483647},
        felt{"-2147483648", ja, -2147483647 - 1},
        felt{std::string(200, '0') + "42", ja, 42}, felt{"2147483648", utenfor},
        felt{"-2147483649", utenfor}, felt{"99999999999", utenfor},
        felt{"+99999999999", utenfor},
        // 2^64 + 5 and 2^63 must not wrap to 5 and 0.
        felt{"18446744073709551621", utenfor},
        felt{"9223372036854775808", utenfor}, felt{"", tallart::tomt},
        felt{"+", nei}, felt{"-", nei}, felt{"abc", nei}, felt{"1.5", nei},
        felt{"12,5", nei}, felt{"12abc", nei}, felt{"--3", nei},
        felt{"+-3", nei}, felt{"3-", nei}, felt{"1 2", nei}, felt{" 3", nei},
        // Digits past the range, then a letter: not a number at all.
        felt{"99999999999x", nei}, felt{"\xB2", nei},
        felt{std::string("1\0", 2), nei}));

}  // namespace
