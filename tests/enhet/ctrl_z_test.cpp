#include "ctrl_z.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A piece of text with a Ctrl+Z, the pieces read after it, and what is
// made of them.
struct slutt {
  const char* navn;
  std::string bit;
  std::string resten;  // read after the piece, if it was not the last
  std::size_t foer;    // the text taken before the Ctrl+Z
  bool tekst_etter;
  bool paa_linjen;
};

void PrintTo(const slutt& s, std::ostream* os) { *os << s.navn; }

class ctrl_z_i_fil : public testing::TestWithParam<slutt> {};

TEST_P(ctrl_z_i_fil, ender_og_ser_etter_tekst) {
  const slutt& s = GetParam();
  ctrl_z_slutt z(true);
  EXPECT_EQ(z.foer_slutten(s.bit.data(), s.bit.size(), false), s.foer);
  ASSERT_TRUE(z.venter());
  if (!z.resten_i_biten()) {
    (void)z.finn_tekst(s.resten.data(), s.resten.data() + s.resten.size(),
                       true);
  }
  EXPECT_FALSE(z.venter());
  EXPECT_EQ(z.tekst_etter(), s.tekst_etter);
  EXPECT_EQ(z.paa_linjen(), s.paa_linjen);
}

INSTANTIATE_TEST_SUITE_P(
    tabell, ctrl_z_i_fil,
    testing::Values(slutt{"bare_blanke_etter", "1 2\x1a \t",
                          std::string(" \0\x1a\n", 4), 3, false, false},
                    slutt{"tekst_paa_linjen", "1 2\x1a 5", "", 3, true, true},
                    slutt{"tekst_i_neste_bit", "12\x1a", " 5\n", 2, true, true},
                    slutt{"tekst_paa_ny_linje", "12\x1a\r\n", "5", 2, true,
                          false}),
    [](const auto& i) { return i.param.navn; });

// Text without one passes whole; typed at a terminal, the rest is never
// waited for.
TEST(ctrl_z, uten_og_i_terminal) {
  ctrl_z_slutt fil(true);
  EXPECT_EQ(fil.foer_slutten("1 2 3", 5, false), 5U);
  EXPECT_FALSE(fil.venter());
  ctrl_z_slutt terminal(false);
  EXPECT_EQ(terminal.foer_slutten("1\x1a 2", 4, false), 1U);
  EXPECT_FALSE(terminal.venter());
}

}  // namespace
