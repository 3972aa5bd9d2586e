// Input no operator would type, and readers that go away: the program ends
// cleanly or keeps serving, and its output stays in proportion to its input.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dialog.h"

namespace {

using namespace dialog;

struct langt_token {
  const char* navn;
  char tegn;
  const char* grunn;
};

void PrintTo(const langt_token& t, std::ostream* os) { *os << t.navn; }

class langt : public testing::TestWithParam<langt_token> {};

TEST_P(langt, avvises_og_programmet_fortsetter) {
  const std::string token(1 << 20, GetParam().tegn);
  const kjoring k = kjor_program(token + " 9\n1 2 3 4\n");
  EXPECT_EQ(k.ut, banner() + forste + alle_fire + resultat +
                      "2 Flott innsats \n" + neste + forste + "\n");
  EXPECT_EQ(k.feil, "Ugyldig verdi \"" + token.substr(0, 32) +
                        "...\": " + GetParam().grunn +
                        "\nHoppet over resten av linjen: \"9\"\n" + avviste(1));
  EXPECT_EQ(k.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    tabell, langt,
    testing::Values(langt_token{"siffer", '7',
                                "tallet m\xC3\xA5 v\xC3\xA6re mellom "
                                "-2147483648 og 2147483647."},
                    langt_token{"bokstaver", 'x', "skriv et helt tall."}),
    [](const auto& i) { return i.param.navn; });

// Bytes of every kind, reproducibly: the program ends at the end of them,
// and says that it rejected some.
TEST(fiendtlig, tilfeldige_bytes) {
  std::uint64_t x = 88172645463325252ULL;
  std::string inn;
  for (int i = 0; i < (1 << 20); ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // Digits and blanks more often than chance, so some tokens are taken.
    const unsigned b = static_cast<unsigned>(x >> 56);
    inn += b < 96    ? static_cast<char>('0' + b % 10)
           : b < 160 ? " \n\t\r-+"[b % 6]
                     : static_cast<char>(b);
  }
  const kjoring k = kjor_program(inn);
  EXPECT_EQ(k.status, 1);
  EXPECT_LT(k.ut.size(), 100 * inn.size());
  EXPECT_NE(k.ut.find("Snittplasseringen"), std::string::npos);
  EXPECT_EQ(k.ut.substr(k.ut.size() - 1), "\n");
  EXPECT_EQ(k.feil.rfind("Ugyldig verdi \"", 0), 0U);
  const std::string slutt =
      " verdier ble avvist; resultatene etter den f\xC3\xB8rste kan "
      "h\xC3\xB8re til feil deltager.\n";
  ASSERT_GT(k.feil.size(), slutt.size());
  EXPECT_EQ(k.feil.substr(k.feil.size() - slutt.size()), slutt);
}

// Once output is lost, endless input is not read on for ever.
TEST(fiendtlig, endelos_inndata_til_full_disk) {
  const kjoring k =
      kjor({"/bin/sh", "-c", "yes 5 | timeout 60 \"$0\" >/dev/full; echo $?",
            program()},
           "", miljo("C.UTF-8"));
  EXPECT_EQ(k.ut, "1\n");  // not the timeout's 124
}

// The reader stops after a hundred bytes of an endless dialogue.
TEST(fiendtlig, leseren_gaar) {
  const kjoring k = kjor(
      {"/bin/sh", "-c",
       "(yes 5 | timeout 60 \"$0\"; echo \"status $?\" >&2) | head -c 100 | "
       "wc -c",
       program()},
      "", miljo("C.UTF-8"));
  EXPECT_EQ(k.ut, "100\n");
  EXPECT_EQ(k.feil, "status 141\n");  // SIGPIPE, not the timeout's 124
}

}  // namespace
