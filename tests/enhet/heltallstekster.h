// Texts of whole numbers and what each is: a table that the field reader
// of the list and the token reader of the dialogue must both read alike.
#ifndef SNITTPLASSERING_TESTS_HELTALLSTEKSTER_H
#define SNITTPLASSERING_TESTS_HELTALLSTEKSTER_H

#include <string>
#include <vector>

#include "heltall.h"

struct heltallstekst {
  const char* navn;
  std::string tekst;
  tallart art;
  int tall = 0;  // where art is tallart::tall
};

inline std::vector<heltallstekst> heltallstekster() {
  constexpr tallart ja = tallart::tall;
  constexpr tallart nei = tallart::ikke_tall;
  constexpr tallart utenfor = tallart::utenfor;
  return {
      {"tolv", "12", ja, 12},
      {"pluss_sju", "+7", ja, 7},
      {"minus_fem", "-5", ja, -5},
      {"null", "0", ja, 0},
      {"minus_null", "-0", ja, 0},
      {"nuller_foran", "007", ja, 7},
      {"storste", "2147483647", ja, 2147483647},
      {"minste", "-2147483648", ja, -2147483647 - 1},
      {"to_hundre_nuller_foran", std::string(200, '0') + "42", ja, 42},
      {"en_over_storste", "2147483648", utenfor},
      {"en_under_minste", "-2147483649", utenfor},
      {"elleve_sifre", "99999999999", utenfor},
      {"elleve_sifre_med_pluss", "+99999999999", utenfor},
      // 2^64 + 5 and 2^63 must not wrap to 5 and 0.
      {"to_i_64_pluss_5", "18446744073709551621", utenfor},
      {"to_i_63", "9223372036854775808", utenfor},
      {"bokstaver", "abc", nei},
      {"desimalpunktum", "1.5", nei},
      {"tall_og_bokstaver", "12abc", nei},
      {"to_minus", "--3", nei},
      {"pluss_og_minus", "+-3", nei},
      {"minus_etter", "3-", nei},
      {"bare_pluss", "+", nei},
      {"bare_minus", "-", nei},
  };
}

#endif
