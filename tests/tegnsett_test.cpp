/*
 * Checks both directions between Windows-1252, the single-byte form text has inside the program,
 * and the encodings outside it. Outgoing text passes through konverter with a table picked by
 * koding, or through til_utf16, and is compared with fixed strings and with iconv. Incoming bytes
 * pass through dekod, whose expected results stand in a table of cases. A dekoder carries bytes
 * from one call to the next, so every run starts with a new one and sets the end flag on its last
 * call only.
 */
#include "tegnsett.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>

namespace {

// The buffer is sized before the length is known, at four bytes for each byte of input and 16
// more, then cut to the count konverter returns.
std::string konvertert(const tegntabell& tabell, const std::string& tekst) {
  std::string ut(4 * tekst.size() + 16, '\0');
  ut.resize(konverter(tabell, tekst.data(), tekst.size(), &ut[0]));
  return ut;
}

// Long enough for whole blocks of ASCII on both sides of a letter.
const std::string tekst =
    "Skriv f\xF8rste resultat her: Her m\xE5 det forbedres \x80\x81";

// The letters become two bytes each, \x80 becomes the three of U+20AC, and the unassigned \x81 the
// three of U+FFFD.
TEST(tegnsett, utf8) {
  EXPECT_EQ(konvertert(tabell_for(koding::utf8), tekst),
            "Skriv f\xC3\xB8rste resultat her: Her m\xC3\xA5 det forbedres "
            "\xE2\x82\xAC\xEF\xBF\xBD");
}

// Every byte from 0x80 up as the C library's own converter has it; the
// five bytes Windows-1252 leaves unassigned, which it rejects, become
// U+FFFD.
TEST(tegnsett, utf8_som_iconv) {
  const iconv_t cd = iconv_open("UTF-8", "CP1252");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  // An int, since an unsigned char would wrap from 0xFF to 0 and the loop would not end.
  for (int b = 0x80; b <= 0xFF; ++b) {
    char inn = static_cast<char>(b);
    char ut[8] = {};
    char* pi = &inn;
    char* pu = ut;
    std::size_t ni = 1;
    std::size_t nu = sizeof ut;
    // iconv moves pu past what it wrote, so ut up to pu is the result: for 0x80, the three bytes
    // E2 82 AC.
    const bool kjent = iconv(cd, &pi, &ni, &pu, &nu) != static_cast<size_t>(-1);
    const std::string forventet =
        kjent ? std::string(ut, pu) : std::string("\xEF\xBF\xBD");
    EXPECT_EQ(konvertert(tabell_for(koding::utf8), std::string(1, inn)),
              forventet)
        << "byte " << b;
  }
  iconv_close(cd);
}

// What a Windows console is given: every byte as the C library's own
// converter has it in UTF-16, and U+FFFD for the five unassigned ones.
TEST(tegnsett, utf16_som_iconv) {
  const iconv_t cd = iconv_open("UTF-16LE", "CP1252");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 0x80; b <= 0xFF; ++b) {
    char inn = static_cast<char>(b);
    unsigned char ut[4] = {};
    char* pi = &inn;
    char* pu = reinterpret_cast<char*>(ut);
    std::size_t ni = 1;
    std::size_t nu = sizeof ut;
    const bool kjent = iconv(cd, &pi, &ni, &pu, &nu) != static_cast<size_t>(-1);
    // Low byte first: 0x80 gives AC 20, thus 0xAC | 0x20 << 8 = 0x20AC. The array is unsigned so
    // that 0xAC is not sign-extended.
    const char16_t forventet =
        kjent ? static_cast<char16_t>(ut[0] | ut[1] << 8) : u'\uFFFD';
    char16_t vist = 0;
    til_utf16(&inn, 1, &vist);
    EXPECT_EQ(vist, forventet) << "byte " << b;
  }
  iconv_close(cd);
}

// Even the unassigned \x81 must come through as it is, not as a replacement.
TEST(tegnsett, uendret) {
  EXPECT_EQ(konvertert(tabell_for(koding::cp1252), tekst), tekst);
}

// ANSI_X3.4-1968 is the name glibc gives ASCII, the character set of the plain C locale.
TEST(tegnsett, ascii_lokale_faar_utf8) {
  EXPECT_EQ(
      konvertert(tabell_for(koding_for_lokale("ANSI_X3.4-1968")), "\xE5\xF8"),
      "\xC3\xA5\xC3\xB8");
}

// Decoding: what the input buffer hands the reader, from bytes of each
// source.
struct dekoding {
  const char* navn;
  koding fra;
  // Where true, a mark at the start overrides fra: bom_utf8 begins as cp1252 and is still decoded
  // as UTF-8.
  bool med_bom;
  std::string inn;
  std::string ut;  // Windows-1252
};

// Found by GoogleTest through the argument's namespace, so a failure shows the case's name.
void PrintTo(const dekoding& d, std::ostream* os) { *os << d.navn; }

// Two reads, as the input buffer makes them: each into the same place, with
// the decoded text starting where the bytes held back are put.
std::string i_to_lesninger(const dekoding& t, std::size_t delt) {
  constexpr std::size_t foran = sizeof(dekoder::rest);
  dekoder d = ny_dekoder(t.fra, t.med_bom);
  std::string ut;
  char buf[foran + 64];
  const std::string biter[2] = {t.inn.substr(0, delt), t.inn.substr(delt)};
  for (int i = 0; i < 2; ++i) {
    std::memcpy(buf + foran, biter[i].data(), biter[i].size());
    // Taken before dekod changes antall_rest. Output may need the room of the bytes held back: if
    // EF BB is held and 5 follows, bom_avbrutt_cp1252 gives three bytes from a read of one, so
    // they must start two bytes earlier.
    char* const start = buf + foran - d.antall_rest;
    ut.append(start, dekod(d, buf + foran, biter[i].size(), i == 1, start));
  }
  return ut;
}

class dekodet : public testing::TestWithParam<dekoding> {};

TEST_P(dekodet, hel_og_delt_paa_hvert_sted) {
  const dekoding& t = GetParam();
  // i_to_lesninger copies each piece into 64 bytes without checking its size.
  ASSERT_LE(t.inn.size(), 64U);
  dekoder d = ny_dekoder(t.fra, t.med_bom);
  // The input's size is enough, as no character takes more bytes in Windows-1252 than in its
  // source.
  std::string hel(t.inn.size(), '\0');
  hel.resize(dekod(d, t.inn.data(), t.inn.size(), true, &hel[0]));
  EXPECT_EQ(hel, t.ut);
  // Both ends are included, so either read may be empty; at the last split the end flag comes with
  // no new bytes.
  for (std::size_t delt = 0; delt <= t.inn.size(); ++delt) {
    EXPECT_EQ(i_to_lesninger(t, delt), t.ut) << "split at " << delt;
  }
}

// UTF-16 input holds NUL bytes, at which a string made from the pointer alone would stop; n must
// match the literal's bytes.
std::string s(const char* bytes, std::size_t n) { return {bytes, n}; }

constexpr koding utf8 = koding::utf8;
constexpr koding cp1252 = koding::cp1252;
constexpr koding utf16le = koding::utf16le;

// In the results \x81 stands for what Windows-1252 cannot hold: one for a whole character, however
// long, but one for each byte of malformed UTF-8. Thus the arrow and the four-byte character in
// utf8_utenfor_cp1252 give two, and the six bytes of utf8_ugyldig give six. In UTF-16 a surrogate
// pair gives one, and so does each unpaired half. Literals are broken after an escape where a
// digit or a letter up to f follows, since \x would take it as part of the number.
INSTANTIATE_TEST_SUITE_P(
    tabell, dekodet,
    testing::Values(
        dekoding{"ascii", utf8, true, "1 2\r\n3\t4\n", "1 2\r\n3\t4\n"},
        dekoding{"utf8_bokstaver", utf8, true,
                 "1\xC3\xB8\xE2\x82\xAC"
                 "2",
                 "1\xF8\x80"
                 "2"},
        dekoding{"utf8_utenfor_cp1252", utf8, true,
                 "\xE2\x86\x92\xF0\x9F\x90\x9F"
                 "1",
                 "\x81\x81"
                 "1"},
        dekoding{"utf8_ugyldig", utf8, true, "\xFF\xC0\xAF\xED\xA0\x80",
                 "\x81\x81\x81\x81\x81\x81"},
        dekoding{"utf8_overlang", utf8, true,
                 "a\xE0\x80\xAF"
                 "b",
                 "a\x81\x81\x81"
                 "b"},
        dekoding{"utf8_avbrutt", utf8, true, "1\xE2\x82", "1\x81\x81"},
        dekoding{"no_break_space", utf8, true,
                 "1\xC2\xA0"
                 "2",
                 "1\xA0"
                 "2"},
        dekoding{"cp1252_som_det_er", cp1252, true, "\xF8\x81\x80\x1A",
                 "\xF8\x81\x80\x1A"},
        dekoding{"bom_utf8", cp1252, true,
                 "\xEF\xBB\xBF"
                 "1\xC3\xB8",
                 "1\xF8"},
        dekoding{"bom_avbrutt_cp1252", cp1252, true,
                 "\xEF\xBB"
                 "5",
                 "\xEF\xBB"
                 "5"},
        dekoding{"bom_avbrutt_utf8", utf8, true,
                 "\xEF\xBB"
                 "5",
                 "\x81\x81"
                 "5"},
        dekoding{"bom_alene_avbrutt", cp1252, true, "\xFE", "\xFE"},
        dekoding{"bom_bare_helt_foerst", utf8, true,
                 "x\n\xEF\xBB\xBF"
                 "5",
                 "x\n\x81"
                 "5"},
        dekoding{"andre_bom_er_et_tegn", utf8, true,
                 "\xEF\xBB\xBF\xEF\xBB\xBF"
                 "5",
                 "\x81"
                 "5"},
        dekoding{"utf16le", cp1252, true,
                 s("\xFF\xFE"
                   "1\0 \0\xF8\0\r\0\n\0",
                   12),
                 "1 \xF8\r\n"},
        dekoding{"utf16be", utf8, true,
                 s("\xFE\xFF\0"
                   "1\0\xF8\0 ",
                   8),
                 "1\xF8 "},
        dekoding{"utf16_surrogatpar", utf8, true,
                 s("\xFF\xFE\x3D\xD8\x1F\xDC"
                   "1\0",
                   8),
                 "\x81"
                 "1"},
        dekoding{"utf16_uparet", utf8, true,
                 s("\xFF\xFE\x3D\xD8"
                   "1\0\x1F\xDC",
                   8),
                 "\x81"
                 "1\x81"},
        dekoding{"utf16_odde_byte", utf8, true,
                 s("\xFF\xFE"
                   "1\0"
                   "2",
                   5),
                 "1\x81"},
        // U+041A holds the byte 0x1A; U+001A is Ctrl+Z.
        dekoding{"utf16_ctrl_z", utf8, true,
                 s("\xFF\xFE\x1A\x04"
                   "1\0\x1A\0",
                   8),
                 "\x81"
                 "1\x1A"},
        // A Windows console: no mark; look-alike digits and signs are none.
        dekoding{"konsoll", utf16le, false,
                 s("1\0\xF8\0\x15\xFF\x12\x22\xAC\x20\xFF\xFE", 12),
                 "1\xF8\x81\x81\x80\x81"}),
    [](const auto& i) { return i.param.navn; });

}  // namespace
