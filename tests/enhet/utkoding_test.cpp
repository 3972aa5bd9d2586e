#include "utkoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

std::string kodet(const tegntabell& tabell, const std::string& tekst) {
  std::string ut(rom_for_kodet(tekst.size()), '\0');
  ut.resize(kod(tabell, tekst.data(), tekst.size(), rom(&ut[0], ut.size())));
  return ut;
}

// The UTF-16 units as little-endian bytes, as iconv gives them.
std::string kodet_utf16le(const std::string& tekst) {
  std::u16string u16;
  kod_utf16(tekst.data(), tekst.size(), u16);
  std::string ut;
  for (const char16_t u : u16) {
    ut += static_cast<char>(u & 0xFF);
    ut += static_cast<char>(u >> 8);
  }
  return ut;
}

// Long enough for whole blocks of ASCII on both sides of a letter.
const std::string tekst =
    "Skriv f\xF8rste resultat her: Her m\xE5 det forbedres \x80\x81";

TEST(utkoding, utf8) {
  EXPECT_EQ(kodet(tabell_utf8(), tekst),
            "Skriv f\xC3\xB8rste resultat her: Her m\xC3\xA5 det forbedres "
            "\xE2\x82\xAC\xEF\xBF\xBD");
}

TEST(utkoding, cp1252_uendret) {
  EXPECT_EQ(kodet(tabell_cp1252(), tekst), tekst);
}

// Every byte from 0x80 up as the C library's own converter has it, in
// UTF-8 for a terminal and in UTF-16 for a Windows console; the five bytes
// Windows-1252 leaves unassigned, which it rejects, become U+FFFD.
TEST(utkoding, som_iconv) {
  const struct {
    const char* til;
    std::string ukjent;  // U+FFFD
    std::string (*kod)(const std::string&);
  } maal[] = {
      {"UTF-8", "\xEF\xBF\xBD",
       [](const std::string& t) { return kodet(tabell_utf8(), t); }},
      {"UTF-16LE", "\xFD\xFF", kodet_utf16le},
  };
  for (const auto& m : maal) {
    const iconv_t cd = iconv_open(m.til, "CP1252");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << m.til;
    for (int b = 0x80; b <= 0xFF; ++b) {
      char inn = static_cast<char>(b);
      char ut[8] = {};
      char* pi = &inn;
      char* pu = ut;
      std::size_t ni = 1;
      std::size_t nu = sizeof ut;
      const bool kjent =
          iconv(cd, &pi, &ni, &pu, &nu) != static_cast<size_t>(-1);
      EXPECT_EQ(m.kod(std::string(1, inn)),
                kjent ? std::string(ut, pu) : m.ukjent)
          << m.til << ", byte " << b;
    }
    iconv_close(cd);
  }
}

}  // namespace

namespace {

// UTF-8 text, as a member list is held, for each kind of device: names in
// any script kept where the device can show them, '?' where it cannot.
const std::string navn =
    "\xC5\x81ukasz \xC4\x8C\xC3\xA1hppes \xC3\x9E\xC3\xB3r \xE2\x82\xAC "
    "\xF0\x9F\x8E\xA3 og litt ASCII etter";

std::string fra_utf8(koding til, const std::string& tekst) {
  std::string ut(rom_for_kodet(tekst.size()), '\0');
  ut.resize(
      kod_fra_utf8(til, tekst.data(), tekst.size(), rom(&ut[0], ut.size())));
  return ut;
}

TEST(utkoding_fra_utf8, hver_enhet) {
  EXPECT_EQ(fra_utf8(koding::utf8, navn), navn);
  EXPECT_EQ(fra_utf8(koding::cp1252, navn),
            "?ukasz ?\xE1hppes \xDE\xF3r \x80 ? og litt ASCII etter");
  EXPECT_EQ(fra_utf8(koding::latin1, navn),
            "?ukasz ?\xE1hppes \xDE\xF3r ? ? og litt ASCII etter");
}

TEST(utkoding_fra_utf8, konsoll_med_surrogatpar) {
  // Appended to what the string holds.
  std::u16string u16 = u">";
  kod_utf16_fra_utf8(navn.data(), navn.size(), u16);
  EXPECT_EQ(u16,
            u">\u0141ukasz \u010C\u00E1hppes \u00DE\u00F3r \u20AC "
            u"\U0001F3A3 og litt ASCII etter");
}

}  // namespace
