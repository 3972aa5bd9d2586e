#include "tegnsett.h"

#include <gtest/gtest.h>
#include <iconv.h>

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

// Every byte from 0x80 up as the C library's own converter has it; the
// five bytes Windows-1252 leaves unassigned, which it rejects, become
// U+FFFD.
TEST(tegnsett, utf8_som_iconv) {
  const iconv_t cd = iconv_open("UTF-8", "CP1252");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 0x80; b <= 0xFF; ++b) {
    char inn = static_cast<char>(b);
    char ut[8] = {};
    char* pi = &inn;
    char* pu = ut;
    std::size_t ni = 1;
    std::size_t nu = sizeof ut;
    const bool kjent = iconv(cd, &pi, &ni, &pu, &nu) != static_cast<size_t>(-1);
    const std::string forventet =
        kjent ? std::string(ut, pu) : std::string("\xEF\xBF\xBD");
    EXPECT_EQ(konvertert(tabell_utf8(), std::string(1, inn)), forventet)
        << "byte " << b;
  }
  iconv_close(cd);
}

TEST(tegnsett, uendret) {
  EXPECT_EQ(konvertert(tabell_uendret(), tekst), tekst);
}

TEST(tegnsett, ascii_lokale_faar_utf8) {
  EXPECT_EQ(konvertert(tabell_for_lokale("ANSI_X3.4-1968"), "\xE5\xF8"),
            "\xC3\xA5\xC3\xB8");
}

// What a Windows console hands over: letters Windows-1252 has as its bytes,
// look-alike digits and signs as a byte no number holds.
TEST(tegnsett, fra_konsoll) {
  const std::u16string inn = u"1\u00F8\uFF15\u2212\u20AC\U0001F41F\r\n\r";
  std::string ut(inn.size(), '\0');
  ut.resize(fra_konsoll(inn.data(), inn.size(), &ut[0]));
  EXPECT_EQ(ut, "1\xF8\x81\x81\x80\x81\n\r");
}

}  // namespace
