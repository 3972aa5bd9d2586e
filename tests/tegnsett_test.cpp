#include "tegnsett.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string konvertert(const tegntabell& tabell, const std::string& tekst) {
  std::string ut(4 * tekst.size() + 16, '\0');
  ut.resize(konverter(tabell, tekst.data(), tekst.size(), &ut[0]));
  return ut;
}

// Long enough for whole blocks of ASCII on both sides of a letter.
const std::string tekst =
    "Skriv f\xF8rste resultat her: Her m\xE5 det forbedres \x80\x81";

TEST(tegnsett, utf8) {
  EXPECT_EQ(konvertert(tabell_utf8(), tekst),
            "Skriv f\xC3\xB8rste resultat her: Her m\xC3\xA5 det forbedres "
            "\xE2\x82\xAC\xEF\xBF\xBD");
}

TEST(tegnsett, uendret) {
  EXPECT_EQ(konvertert(tabell_uendret(), tekst), tekst);
}

TEST(tegnsett, ascii_lokale_faar_utf8) {
  EXPECT_EQ(konvertert(tabell_for_lokale("ANSI_X3.4-1968"), "\xE5\xF8"),
            "\xC3\xA5\xC3\xB8");
}

}  // namespace
