#include "utkoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

std::string kodet(koding til, const std::string& tekst) {
  std::string ut(rom_for_kodet(tekst.size()), '\0');
  ut.resize(kod(til, tekst.data(), tekst.size(), rom(&ut[0], ut.size())));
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
const std::string tekst = "Skriv første resultat her: Her må det forbedres €";

TEST(utkoding, utf8_uendret) { EXPECT_EQ(kodet(koding::utf8, tekst), tekst); }

TEST(utkoding, cp1252) {
  EXPECT_EQ(kodet(koding::cp1252, tekst),
            "Skriv f\xF8rste resultat her: Her m\xE5 det forbedres \x80");
}

// Every character of Windows-1252 from 0x80 up, as the C library's own
// converter has it in UTF-8, encoded back to its byte, and to UTF-16 for
// a Windows console as the converter has it there.
TEST(utkoding, som_iconv) {
  const iconv_t til_utf8 = iconv_open("UTF-8", "CP1252");
  const iconv_t til_utf16 = iconv_open("UTF-16LE", "CP1252");
  ASSERT_NE(til_utf8, reinterpret_cast<iconv_t>(-1));
  ASSERT_NE(til_utf16, reinterpret_cast<iconv_t>(-1));
  const auto omkodet = [](iconv_t cd, char b, std::string& ut) {
    char* pi = &b;
    char bytes[8] = {};
    char* pu = bytes;
    std::size_t ni = 1;
    std::size_t nu = sizeof bytes;
    if (iconv(cd, &pi, &ni, &pu, &nu) == static_cast<size_t>(-1)) return false;
    ut.assign(bytes, pu);
    return true;
  };
  for (int b = 0x80; b <= 0xFF; ++b) {
    const char byte = static_cast<char>(b);
    std::string utf8;
    std::string utf16;
    if (!omkodet(til_utf8, byte, utf8)) continue;  // unassigned
    ASSERT_TRUE(omkodet(til_utf16, byte, utf16));
    EXPECT_EQ(kodet(koding::cp1252, utf8), std::string(1, byte)) << b;
    EXPECT_EQ(kodet_utf16le(utf8), utf16) << b;
  }
  iconv_close(til_utf8);
  iconv_close(til_utf16);
}

// UTF-8 text, as a member list is held, for each kind of device: names in
// any script kept where the device can show them, '?' where it cannot.
const std::string navn =
    "\xC5\x81ukasz \xC4\x8C\xC3\xA1hppes \xC3\x9E\xC3\xB3r \xE2\x82\xAC "
    "\xF0\x9F\x8E\xA3 og litt ASCII etter";

TEST(utkoding, hver_enhet) {
  EXPECT_EQ(kodet(koding::utf8, navn), navn);
  EXPECT_EQ(kodet(koding::cp1252, navn),
            "?ukasz ?\xE1hppes \xDE\xF3r \x80 ? og litt ASCII etter");
  EXPECT_EQ(kodet(koding::latin1, navn),
            "?ukasz ?\xE1hppes \xDE\xF3r ? ? og litt ASCII etter");
}

TEST(utkoding, konsoll_med_surrogatpar) {
  // Appended to what the string holds.
  std::u16string u16 = u">";
  kod_utf16(navn.data(), navn.size(), u16);
  EXPECT_EQ(u16,
            u">\u0141ukasz \u010C\u00E1hppes \u00DE\u00F3r \u20AC "
            u"\U0001F3A3 og litt ASCII etter");
}

}  // namespace
