#include "heltall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heltallstekster.h"

// Beside the struct, where GoogleTest looks for it.
void PrintTo(const heltallstekst& f, std::ostream* os) {
  *os << testing::PrintToString(f.tekst);
}

namespace {

class et_felt : public testing::TestWithParam<heltallstekst> {};

TEST_P(et_felt, leses_som_plasseringen) {
  const heltallstekst& f = GetParam();
  int tall = -99;
  ASSERT_EQ(les_heltall(f.tekst, tall), f.art);
  EXPECT_EQ(tall, f.art == tallart::tall ? f.tall : -99);
}

// A field is the whole text: what stands around a number is part of it.
std::vector<heltallstekst> felter() {
  constexpr tallart nei = tallart::ikke_tall;
  std::vector<heltallstekst> alle = heltallstekster();
  alle.insert(alle.end(),
              {{"tomt", "", tallart::tomt},
               {"desimalkomma", "12,5", nei},
               {"blank_mellom", "1 2", nei},
               {"blank_foran", " 3", nei},
               // Digits past the range, then a letter: not a number at all.
               {"for_mange_sifre_og_bokstav", "99999999999x", nei},
               {"hevet_to", "\xB2", nei},
               {"nul_etter", std::string("1\0", 2), nei}});
  return alle;
}

INSTANTIATE_TEST_SUITE_P(tabell, et_felt, testing::ValuesIn(felter()),
                         [](const auto& i) { return i.param.navn; });

}  // namespace
