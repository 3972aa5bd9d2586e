#include "tegngjetting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A line as Windows-1252 reads it among UTF-8, and the set its letters
// name.
struct linje {
  const char* navn;
  std::string tekst;
  const char* ventet;  // "mac", "cp850", or "" for none
};

void PrintTo(const linje& l, std::ostream* os) { *os << l.navn; }

class bokstavene : public testing::TestWithParam<linje> {};

TEST_P(bokstavene, gir_tegnsettet) {
  const linje& l = GetParam();
  const std::optional<koding> k = tegnsett_etter_bokstavene(l.tekst);
  const std::string navn = !k                    ? ""
                           : *k == koding::mac   ? "mac"
                           : *k == koding::cp850 ? "cp850"
                                                 : "annet";
  EXPECT_EQ(navn, l.ventet);
}

INSTANTIATE_TEST_SUITE_P(
    tabell, bokstavene,
    testing::Values(
        // Mac Roman's "Kåre Ødegård": 0x8C, 0xAF; code page 850 reads
        // 0x8C as î alone.
        linje{"mac", "K\u0152re \u00AF" "deg\u0152rd", "mac"},
        // Code page 850's "Åse Ødegård", 0x8F, 0x9D, 0x86: Mac Roman reads
        // è, ù and Ü, as many letters, none Norwegian.
        linje{"cp850", "\u008Fse \u009D" "deg\u2020rd", "cp850"},
        // A letter of Windows-1252, read as UTF-8 or not, is its own.
        linje{"windows_1252", "\u008Fse \u009D" "deg\u00E5rd", ""},
        linje{"en_bokstav", "Ola\u0090", ""},
        // Its quotation marks are no letters, though code page 850 has
        // æ and Æ there.
        linje{"sitattegn", "Ola \u2018" "Fisken\u2019 \u201CH\u201D", ""},
        // Dashes, letters of both, and no Norwegian one: a tie.
        linje{"likt", "Ola \u2013 Per \u2014 Kari", ""},
        // As many Norwegian letters in both (Mac å at 0x8C, code page 850
        // å at 0x86): the one with more letters, Mac Roman's ü at 0x9F.
        linje{"flest_bokstaver", "\u0152 \u2020 \u0178", "mac"},
        // Two letters of one set only: code page 850's ƒ at 0x9F is none.
        linje{"bare_den_ene", "\u0178\u0178", "mac"}),
    [](const auto& i) { return std::string(i.param.navn); });

TEST(har_ukjent_tegn, fffd_og_de_fem_utildelte) {
  EXPECT_TRUE(har_ukjent_tegn("Ola \uFFFD"));
  for (const char* c : {"\u0081", "\u008D", "\u008F", "\u0090", "\u009D"}) {
    EXPECT_TRUE(har_ukjent_tegn(std::string("A") + c + ";1")) << c;
  }
  EXPECT_FALSE(har_ukjent_tegn("Ola? \u0085 \u00C5se"));
}

}  // namespace
