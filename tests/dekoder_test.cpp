/*
 * Decodes each table row in one call, then in two calls cut at every place from before the first
 * byte to after the last, and expects the same Windows-1252 text each time. A character, a
 * surrogate pair or a byte order mark is thus cut in its middle too. What the decoder holds back
 * from the first call must come out in the second, so both calls go to the same decoder.
 */
#include "dekoder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Decoding: what the input buffer hands the reader, from bytes of each
// source.
struct dekoding {
  // Ends the generated test's name, so it must be unique among the rows and hold only letters,
  // digits and underscores.
  const char* navn;
  koding fra;
  // With true, a mark at the very start overrules fra and is left out of ut: bom_utf8 starts as
  // cp1252, yet EF BB BF 31 C3 B8 gives 31 F8.
  bool med_bom;
  std::string inn;
  std::string ut;  // Windows-1252
};

// GoogleTest calls this to show a failed row, by its name instead of its raw bytes.
void PrintTo(const dekoding& d, std::ostream* os) { *os << d.navn; }

// Decoded in two pieces, the second the last. The room for the text is
// filled with a byte no row expects first, so that text the decoder did
// not write cannot pass for its output.
std::string i_to_lesninger(const dekoding& t, std::size_t delt) {
  dekoder d(t.fra, t.med_bom);
  std::string ut;
  const std::string biter[2] = {t.inn.substr(0, delt), t.inn.substr(delt)};
  for (int i = 0; i < 2; ++i) {
    // A call can write more than it is given, by what was held before it. Cut "1\xE2\x82" after
    // E2: that byte may still begin a euro sign and is held, and the last call, given one byte,
    // must write two 0x81.
    std::string tekst(biter[i].size() + dekoder::maks_holdt, '#');
    tekst.resize(d.dekod(biter[i].data(), biter[i].size(), i == 1, &tekst[0]));
    ut += tekst;
  }
  return ut;
}

class dekodet : public testing::TestWithParam<dekoding> {};

TEST_P(dekodet, hel_og_delt_paa_hvert_sted) {
  const dekoding& t = GetParam();
  // A row of n bytes is decoded n + 2 times, 66 at this limit.
  ASSERT_LE(t.inn.size(), 64U);
  std::string hel(t.inn.size() + dekoder::maks_holdt, '#');
  hel.resize(dekoder(t.fra, t.med_bom)
                 .dekod(t.inn.data(), t.inn.size(), true, &hel[0]));
  EXPECT_EQ(hel, t.ut);
  // Both ends count: at t.inn.size() the last piece is empty, and that call must still give up
  // what is held.
  for (std::size_t delt = 0; delt <= t.inn.size(); ++delt) {
    EXPECT_EQ(i_to_lesninger(t, delt), t.ut) << "split at " << delt;
  }
}

// The length is given because UTF-16 text holds NULs, where a string made from the bare literal
// would end. It leaves out the literal's own closing NUL.
std::string s(const char* bytes, std::size_t n) { return {bytes, n}; }

constexpr koding utf8 = koding::utf8;
constexpr koding cp1252 = koding::cp1252;
constexpr koding utf16le = koding::utf16le;

// In the expected text 0x81 marks what could not be converted: one for a whole character that
// Windows-1252 lacks, such as the four bytes F0 9F 90 9F, but one for each byte of invalid or
// unfinished UTF-8. In UTF-16 a surrogate pair gives one, and so does a lone half or an odd last
// byte. Literals are split where a digit follows an escape, which would otherwise take it in.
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
