#include "dekoder.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "tegnvalg.h"
#include "utf16.h"
#include "utf8.h"

namespace {

// Decoding: what the input buffer hands the reader, from bytes of each
// source.
struct dekoding {
  const char* navn;
  koding fra;
  gjenkjenning g;
  std::string inn;
  std::string ut;
  // Where ut holds a character made of invalid input.
  std::vector<std::size_t> ugyldige = {};
};

void PrintTo(const dekoding& d, std::ostream* os) { *os << d.navn; }

// One piece decoded from a heap buffer of its own bytes into one of
// exactly the room the decoder asks, so that AddressSanitizer sees a byte
// read or written past either. The room is filled with a byte no row
// expects first, so that text the decoder did not write cannot pass for
// its output.
// The offsets of invalid input are added to ugyldige, past the text before.
std::string dekod_bit(dekoder& d, const std::string& bit, bool siste,
                      std::vector<std::size_t>* ugyldige = nullptr,
                      std::size_t foer = 0) {
  const std::unique_ptr<char[]> inn(new char[bit.size()]);
  bit.copy(inn.get(), bit.size());
  const std::size_t plass = dekoder::rom_for_dekodet(bit.size());
  const std::unique_ptr<char[]> ut(new char[plass]);
  std::fill_n(ut.get(), plass, '#');
  const std::size_t n =
      d.dekod(inn.get(), bit.size(), siste, rom(ut.get(), plass));
  if (ugyldige != nullptr) {
    for (const std::size_t i : d.ugyldige()) ugyldige->push_back(foer + i);
  }
  return {ut.get(), n};
}

// Decoded in two pieces, the second the last.
std::string i_to_lesninger(const dekoding& t, std::size_t delt,
                           std::vector<std::size_t>& ugyldige) {
  dekoder d(t.fra, t.g);
  const std::string foer =
      dekod_bit(d, t.inn.substr(0, delt), false, &ugyldige);
  return foer + dekod_bit(d, t.inn.substr(delt), true, &ugyldige, foer.size());
}

class dekodet : public testing::TestWithParam<dekoding> {};

TEST_P(dekodet, hel_og_delt_paa_hvert_sted) {
  const dekoding& t = GetParam();
  ASSERT_LE(t.inn.size(), 64U);
  dekoder d(t.fra, t.g);
  std::vector<std::size_t> ugyldige;
  EXPECT_EQ(dekod_bit(d, t.inn, true, &ugyldige), t.ut);
  EXPECT_EQ(ugyldige, t.ugyldige);
  for (std::size_t delt = 0; delt <= t.inn.size(); ++delt) {
    ugyldige.clear();
    EXPECT_EQ(i_to_lesninger(t, delt, ugyldige), t.ut) << "split at " << delt;
    EXPECT_EQ(ugyldige, t.ugyldige) << "split at " << delt;
  }
}

std::string s(const char* bytes, std::size_t n) { return {bytes, n}; }

constexpr koding utf8 = koding::utf8;
constexpr koding cp1252 = koding::cp1252;
constexpr koding utf16le = koding::utf16le;
constexpr gjenkjenning ingen = gjenkjenning::ingen;
constexpr gjenkjenning bom = gjenkjenning::bom;
constexpr gjenkjenning fil = gjenkjenning::bom_utf16;
constexpr gjenkjenning fil_en_byte = gjenkjenning::bom_utf16_utf8;

// Every character is kept, whatever the encoding read; U+FFFD (EF BF BD)
// stands for invalid input.
#define FFFD "\xEF\xBF\xBD"

INSTANTIATE_TEST_SUITE_P(
    tabell, dekodet,
    testing::Values(
        dekoding{"ascii", utf8, bom, "1 2\r\n3\t4\n", "1 2\r\n3\t4\n"},
        dekoding{"utf8_bokstaver", utf8, bom, "1ø€2", "1ø€2"},
        dekoding{"utf8_utenfor_cp1252", utf8, bom, "→🐟1", "→🐟1"},
        dekoding{"utf8_ugyldig",
                 utf8,
                 bom,
                 "\xFF\xC0\xAF\xED\xA0\x80",
                 FFFD FFFD FFFD FFFD FFFD FFFD,
                 {0, 3, 6, 9, 12, 15}},
        dekoding{"utf8_overlang",
                 utf8,
                 bom,
                 "a\xE0\x80\xAF"
                 "b",
                 "a" FFFD FFFD FFFD "b",
                 {1, 4, 7}},
        dekoding{"utf8_avbrutt", utf8, bom, "1\xE2\x82", "1" FFFD FFFD, {1, 4}},
        dekoding{"no_break_space", utf8, bom, "1\u00A02", "1\u00A02"},
        // Its five unassigned bytes are invalid in Windows-1252.
        dekoding{"cp1252_som_det_er",
                 cp1252,
                 bom,
                 "\xF8\x81\x80\x1A",
                 "ø" FFFD "€\x1A",
                 {2}},
        dekoding{"cp1252_ugyldige",
                 cp1252,
                 bom,
                 "a\x8D\x8F\x90\x9D\x9E",
                 "a" FFFD FFFD FFFD FFFD "ž",
                 {1, 4, 7, 10}},
        // Mac Roman, Excel for Mac's: every letter Norwegian uses, and the
        // euro sign where Mac OS 8.5 put it.
        dekoding{"mac", koding::mac, bom,
                 "K\x8Cre \x81se \xAF"
                 "deg\x8Crd \xBE\xAE\xBF \x8E\x9F\xDB\xD5",
                 "Kåre Åse Ødegård æÆø éü€’"},
        // Latin-1's C1 controls are the controls they are, no letters of
        // Windows-1252; a mark still names its encoding.
        dekoding{"latin1", koding::latin1, bom, "\xC5se\x80\x9F\xFF\x1A",
                 "Åse\xC2\x80\xC2\x9Fÿ\x1A"},
        dekoding{"latin1_med_merke", koding::latin1, bom,
                 "\xEF\xBB\xBF\xC3\x85se", "Åse"},
        dekoding{"bom_utf8", cp1252, bom,
                 "\xEF\xBB\xBF"
                 "1\xC3\xB8",
                 "1ø"},
        dekoding{"bom_avbrutt_cp1252", cp1252, bom,
                 "\xEF\xBB"
                 "5",
                 "ï»5"},
        dekoding{"bom_avbrutt_utf8",
                 utf8,
                 bom,
                 "\xEF\xBB"
                 "5",
                 FFFD FFFD "5",
                 {0, 3}},
        dekoding{"bom_alene_avbrutt", cp1252, bom, "\xFE", "þ"},
        // U+FEFF past the start is nothing, in every encoding that has it.
        dekoding{"bom_senere_er_intet", utf8, bom,
                 "x\n\xEF\xBB\xBF"
                 "5",
                 "x\n"
                 "5"},
        dekoding{"andre_bom_er_intet", utf8, bom,
                 "\xEF\xBB\xBF\xEF\xBB\xBF"
                 "5",
                 ""
                 "5"},
        dekoding{"utf16le", cp1252, bom,
                 s("\xFF\xFE"
                   "1\0 \0\xF8\0\r\0\n\0",
                   12),
                 "1 ø\r\n"},
        dekoding{"utf16be", utf8, bom,
                 s("\xFE\xFF\0"
                   "1\0\xF8\0 ",
                   8),
                 "1ø "},
        dekoding{"utf16_surrogatpar", utf8, bom,
                 s("\xFF\xFE\x3D\xD8\x1F\xDC"
                   "1\0",
                   8),
                 "🐟1"},
        dekoding{"utf16_uparet",
                 utf8,
                 bom,
                 s("\xFF\xFE\x3D\xD8"
                   "1\0\x1F\xDC",
                   8),
                 FFFD "1" FFFD,
                 {0, 4}},
        dekoding{"utf16_odde_byte",
                 utf8,
                 bom,
                 s("\xFF\xFE"
                   "1\0"
                   "2",
                   5),
                 "1" FFFD,
                 {1}},
        // A line end one byte off, where a byte was added before it: the
        // line's text is invalid, and the byte order found again. The unit
        // the added byte made (U+6258, U+5800 and U+6200 here) is a
        // character like any other.
        dekoding{"utf16le_linjeslutt_forskjovet",
                 cp1252,
                 bom,
                 s("\xFF\xFE"
                   "a\0X"
                   "b\0\n\0"
                   "c\0",
                   11),
                 "a\u6258\nc",
                 {4}},
        dekoding{"utf16be_linjeslutt_forskjovet",
                 cp1252,
                 bom,
                 s("\xFE\xFF\0"
                   "aX\0"
                   "b\0\r\0\n\0"
                   "c",
                   13),
                 "a\u5800\u6200\r\nc",
                 {7}},
        // U+041A holds the byte 0x1A; U+001A is Ctrl+Z.
        dekoding{"utf16_ctrl_z", utf8, bom,
                 s("\xFF\xFE\x1A\x04"
                   "1\0\x1A\0",
                   8),
                 "К1\x1A"},
        // A Windows console: no mark; look-alike digits and signs are
        // characters of their own.
        dekoding{"konsoll", utf16le, ingen,
                 s("1\0\xF8\0\x15\xFF\x12\x22\xAC\x20\xFF\xFE", 12),
                 "1ø\uFF15\u2212€"},
        dekoding{"bom_inne_i_utf8", utf8, fil,
                 "1\xEF\xBB\xBF"
                 "2",
                 "12"},
        dekoding{"bom_inne_i_utf16le", cp1252, fil,
                 s("\xFF\xFE"
                   "1\0\xFF\xFE"
                   "2\0",
                   8),
                 "12"},
        dekoding{"bom_inne_i_utf16be", cp1252, fil,
                 s("\xFE\xFF\0"
                   "1\xFE\xFF\0"
                   "2",
                   8),
                 "12"},
        // The other byte order's mark is U+FFFE, no character to drop.
        dekoding{"omvendt_bom_i_utf16", cp1252, fil,
                 s("\xFF\xFE\xFE\xFF"
                   "1\0",
                   6),
                 "\xEF\xBF\xBE"
                 "1"},
        // Without a mark: NULs at one parity are UTF-16.
        dekoding{"utf16le_uten_bom", cp1252, fil, s("3\0 \0\xE5\0", 6), "3 å"},
        dekoding{"utf16be_uten_bom", utf8, fil,
                 s("\0"
                   "3\0 \0\xE5",
                   6),
                 "3 å"},
        // One in eight of the high bytes may be something else: Ł is
        // U+0141.
        dekoding{"utf16le_uten_bom_en_av_aatte", cp1252, fil,
                 utf16("Kari Nordmann Łukasz;1", true).substr(2),
                 "Kari Nordmann Łukasz;1"},
        dekoding{"to_nul_er_ikke_utf16", cp1252, fil,
                 s("\0\0"
                   "1",
                   3),
                 s("\0\0"
                   "1",
                   3)},
        dekoding{"nul_bare_ved_bom", cp1252, bom, s("3\0", 2), s("3\0", 2)},
        // Where both may be, each byte beyond ASCII that starts a valid
        // UTF-8 sequence is read with it, any other as one of the
        // single-byte set: Windows-1252 where the default is UTF-8.
        dekoding{"utf8_uten_bom", cp1252, fil_en_byte,
                 "P\xC3\xA5meldte \xC3\xB8", "Påmeldte ø"},
        dekoding{"cp1252_og_utf8", cp1252, fil_en_byte, "P\xE5meldte \xC3\xB8",
                 "Påmeldte ø"},
        dekoding{"cp1252_avbrutt_utf8", cp1252, fil_en_byte, "1\xC3", "1Ã"},
        dekoding{"utf8_bare_med_en_byte", cp1252, fil, "P\xC3\xA5", "PÃ¥"},
        // \xC3\x85 is both a valid UTF-8 letter and two Windows-1252 ones:
        // UTF-8 wins.
        dekoding{"aa_forst_er_utf8", cp1252, fil_en_byte, "\xC3\x85se \xE5",
                 "Åse å"},
        // A byte Windows-1252 leaves unassigned is U+FFFD there, not
        // invalid input: every byte is a character of the set.
        // Read so, nothing is invalid: the offsets mark what a reader may
        // have read wrong, each byte Windows-1252 reads as no letter (an
        // unassigned one as its C1 control) and U+FFFD.
        dekoding{"utf8_og_cp1252_i_utf8", utf8, fil_en_byte,
                 "K\xE5re \xC3\xB8\x80\x81", "Kåre ø€\u0081", {8, 11}},
        dekoding{"per_sekvens_merket", utf8, fil_en_byte,
                 "a\xD7\xF7\xE9\x8F\xEF\xBF\xBD\xC9", "a×÷é\u008F" FFFD "É",
                 {1, 3, 7, 9}},
        dekoding{"utf8_og_cp1252_euro", utf8, fil_en_byte,
                 "\xC3\x85se \xE5\xE2\x82\xAC", "Åse å€"},
        // Judged on the whole sequence, not its first byte.
        dekoding{"utf8_brutt_i_tredje_byte", utf8, fil_en_byte,
                 "1\xE2\x82"
                 "x",
                 "1â‚x", {3}},
        dekoding{"utf8_avbrutt_av_slutten", utf8, fil_en_byte, "1\xE2\x82",
                 "1â‚", {3}},
        // A mark says UTF-8, and the rest is still read by the sequence:
        // two files joined with cat, in both orders, the mark in the middle
        // dropped.
        dekoding{"utf8_bom_og_cp1252", utf8, fil_en_byte, "\xEF\xBB\xBF\xE5",
                 "å"},
        dekoding{"utf8_med_bom_og_cp1252_skjoet", utf8, fil_en_byte,
                 "\xEF\xBB\xBF"
                 "K\xC3\xA5re\nBj\xF8rn\n",
                 "Kåre\nBjørn\n"},
        dekoding{"cp1252_og_utf8_med_bom_skjoet", utf8, fil_en_byte,
                 "Bj\xF8rn\n\xEF\xBB\xBF"
                 "K\xC3\xA5re\n",
                 "Bjørn\nKåre\n"},
        // UTF-16 is never read as UTF-8, though a unit's low byte may look
        // like a lead byte: U+B8C3 is C3 B8 in little-endian order.
        dekoding{"utf16le_ikke_utf8", cp1252, fil_en_byte,
                 s("\xFF\xFE"
                   "K\0\xC3\xB8;\0\xE5\0",
                   10),
                 "K\uB8C3;å"},
        dekoding{"utf16le_ikke_utf8_i_utf8", utf8, fil_en_byte,
                 s("\xFF\xFE"
                   "K\0\xC3\xB8;\0\xE5\0",
                   10),
                 "K\uB8C3;å"},
        dekoding{"utf16le_uten_bom_ikke_utf8", utf8, fil_en_byte,
                 s("K\0a\0r\0i\0 \0N\0o\0r\0\xC3\xB8;\0\xE5\0", 22),
                 "Kari Nor\uB8C3;å"}),
    [](const auto& i) { return i.param.navn; });

// Names in any script, as a member list holds them.
INSTANTIATE_TEST_SUITE_P(
    til_utf8, dekodet,
    testing::Values(
        dekoding{"utf8_beholdes", utf8, bom, "Łukasz Čáhppes 🎣",
                 "Łukasz Čáhppes 🎣"},
        dekoding{"utf8_ugyldig", utf8, bom, "K\xE5re", "K" FFFD "re", {1}},
        dekoding{"cp1252", cp1252, bom, "K\xE5re \x80\x81", "Kåre €" FFFD, {9}},
        dekoding{"mac", koding::mac, bom, "\x81se \xDB", "Åse €"},
        dekoding{"cp850", koding::cp850, bom,
                 "\x8Fse \x9D"
                 "deg\x86rd \x91\x92\x9B\xD5",
                 "Åse Ødegård æÆøı"},
        dekoding{"utf16_utenfor_bmp", cp1252, fil,
                 s("\xFF\xFE\x3C\xD8\xA3\xDF"
                   "1\0\x41\x01",
                   10),
                 "🎣1Ł"},
        dekoding{"utf16_uparet",
                 cp1252,
                 fil,
                 s("\xFE\xFF\xD8\x3D\0"
                   "1",
                   6),
                 FFFD "1",
                 {0}},
        dekoding{"per_sekvens", utf8, fil_en_byte,
                 "\xEF\xBB\xBF"
                 "Bj\xF8rn \xC5\x81ukasz\xEF\xBB\xBF \x9F",
                 "Bjørn Łukasz Ÿ", {15}}),
    [](const auto& i) { return i.param.navn; });

// Code page 850's table is the one the system's iconv reads: every byte.
TEST(dekoder, cp850_som_iconv) {
  const iconv_t cd = iconv_open("UTF-32LE", "CP850");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    GTEST_SKIP() << "iconv has no CP850 here";
  }
  for (int b = 0; b < 256; ++b) {
    char inn = static_cast<char>(b);
    unsigned char ut[4] = {};
    char* p = &inn;
    std::size_t igjen = 1;
    char* q = reinterpret_cast<char*>(ut);
    std::size_t plass = sizeof ut;
    ASSERT_NE(iconv(cd, &p, &igjen, &q, &plass), static_cast<std::size_t>(-1))
        << "byte " << b;
    const char32_t u = ut[0] | ut[1] << 8 | ut[2] << 16;
    dekoder d(koding::cp850, ingen);
    const std::string tekst = dekod_bit(d, std::string(1, inn), true);
    const char* t = tekst.data();
    EXPECT_EQ(les_utf8(t), u) << "byte " << b;
  }
  iconv_close(cd);
}

// UTF-16 without a mark is judged on the input's first 64 bytes, or all
// of it where it ends sooner, however they arrive: decoded a byte at a
// time, each piece but the last short of the end, no text comes before
// those bytes, unless no bytes still to come could make it UTF-16 (a NUL
// at both parities, or five bytes that are not NUL at both), and the text
// is the whole input's.
struct utf16_start {
  const char* navn;
  std::string inn;
  koding lest;
  std::size_t avgjort;  // the bytes at hand when the first text comes
  std::string ut;       // empty: as the input decoded whole
};

void PrintTo(const utf16_start& t, std::ostream* os) { *os << t.navn; }

class utf16_uten_bom : public testing::TestWithParam<utf16_start> {};

TEST_P(utf16_uten_bom, avgjort_av_de_forste_bytene) {
  const utf16_start& t = GetParam();
  dekoder hel(koding::cp1252, fil_en_byte);
  const std::string tekst = dekod_bit(hel, t.inn, true);
  EXPECT_EQ(hel.kodingen(), t.lest);
  if (!t.ut.empty()) {
    EXPECT_EQ(tekst, t.ut);
  }

  dekoder d(koding::cp1252, fil_en_byte);
  std::string bytevis;
  std::size_t avgjort = 0;
  for (std::size_t i = 0; i < t.inn.size(); ++i) {
    bytevis += dekod_bit(d, t.inn.substr(i, 1), i + 1 == t.inn.size());
    if (avgjort == 0 && !bytevis.empty()) avgjort = i + 1;
  }
  EXPECT_EQ(bytevis, tekst);
  EXPECT_EQ(d.kodingen(), t.lest);
  EXPECT_EQ(avgjort, t.avgjort);
}

// 32 units, four of whose high bytes are not NUL, then more.
const std::string fire_av_32 =
    utf16("\u0141ukasz \u0106wik\u0142a\u015B;1;2;3;4\nOla;5;6;7;8\n", true)
        .substr(2);

INSTANTIATE_TEST_SUITE_P(
    tabell, utf16_uten_bom,
    testing::Values(
        // One NUL at offset 1 of an 8-bit file: settled at its end.
        utf16_start{"en_nul", s("1\0;2;3;4;5\n", 11), koding::cp1252, 11,
                    s("1\0;2;3;4;5\n", 11)},
        // UTF-16LE that opens with a character whose high byte is not NUL.
        utf16_start{"utf16le_med_kinesisk_foerst",
                    utf16("\u4E2D;1;2;3;4\n", true).substr(2), koding::utf16le,
                    20, "\u4E2D;1;2;3;4\n"},
        utf16_start{"utf16be", utf16("Kari;1;2;3;4\n", false).substr(2),
                    koding::utf16be, 26, "Kari;1;2;3;4\n"},
        // One high byte in eight that is not NUL is still UTF-16; a fifth
        // among the first 32 (here the unit at offset 28) settles it as it
        // comes.
        utf16_start{
            "en_av_aatte", fire_av_32, koding::utf16le, 64,
            "\u0141ukasz \u0106wik\u0142a\u015B;1;2;3;4\nOla;5;6;7;8\n"},
        utf16_start{"fem_av_32",
                    fire_av_32.substr(0, 18) + "B\x01" + fire_av_32.substr(18),
                    koding::cp1252, 30, ""},
        utf16_start{"nul_paa_begge_sider",
                    s("\0\0"
                      "12",
                      4),
                    koding::cp1252, 2,
                    s("\0\0"
                      "12",
                      4)},
        utf16_start{"fem_uten_nul", "1 2 3 4 5\n6 7 8 9\n", koding::cp1252, 10,
                    "1 2 3 4 5\n6 7 8 9\n"},
        utf16_start{"to_bytes", s("K\0", 2), koding::utf16le, 2, "K"},
        utf16_start{"en_byte", "x", koding::cp1252, 1, "x"}),
    [](const auto& i) { return i.param.navn; });

// The locale's own multibyte encoding where it is neither UTF-8 nor a
// single-byte set: EUC-JP, one to three bytes a character, split at every
// place as above. ctest's setup test lokaler makes the locale, in the
// folder LOCPATH names.
class dekodet_i_euc_jp : public dekodet {
 protected:
  void SetUp() override {
    if (std::setlocale(LC_CTYPE, "ja_JP.EUC-JP") == nullptr) {
      GTEST_SKIP() << "no ja_JP.EUC-JP locale (LOCPATH is set by ctest, "
                      "whose setup test lokaler makes it)";
    }
  }
  void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

TEST_P(dekodet_i_euc_jp, hel_og_delt_paa_hvert_sted) {
  const dekoding& t = GetParam();
  for (std::size_t delt = 0; delt <= t.inn.size(); ++delt) {
    std::vector<std::size_t> ugyldige;
    EXPECT_EQ(i_to_lesninger(t, delt, ugyldige), t.ut) << "split at " << delt;
    EXPECT_TRUE(ugyldige.empty()) << "split at " << delt;
  }
}

constexpr koding lokale = koding::lokale;

INSTANTIATE_TEST_SUITE_P(
    tabell, dekodet_i_euc_jp,
    testing::Values(
        // å and ø are three bytes each (JIS X 0212).
        dekoding{"bokstaver", lokale, fil,
                 "1\x8F\xAB\xA9 \x8F\xA9\xCC"
                 "2",
                 "1å ø2"},
        // A kanji (two bytes) and a half-width katakana (8E and one).
        dekoding{"utenfor_cp1252", lokale, fil,
                 "\xC6\xFC\x8E\xB1"
                 "3",
                 "日ｱ3"},
        // The locale's own invalid bytes pass as U+FFFD, not marked.
        dekoding{"avbrutt_ved_slutten", lokale, fil, "4\x8F\xAB",
                 "4" FFFD FFFD},
        dekoding{"ugyldig_byte", lokale, fil,
                 "\xFF"
                 "5",
                 FFFD "5"}),
    [](const auto& i) { return i.param.navn; });

// An encoding the user names is read from a file or a pipe, its mark
// still naming its own; a terminal keeps its locale's, a console UTF-16.
TEST(inndekoder, navngitt_tegnsett_der_det_gjelder) {
  EXPECT_EQ(inndekoder(enhet::fil_eller_ror, koding::mac).kodingen(),
            koding::mac);
  EXPECT_EQ(inndekoder(enhet::fil_eller_ror).kodingen(), lokalets_koding());
  EXPECT_EQ(inndekoder(enhet::terminal, koding::mac).kodingen(),
            lokalets_koding());
  EXPECT_EQ(inndekoder(enhet::konsoll, koding::mac).kodingen(),
            koding::utf16le);

  dekoder d = inndekoder(enhet::fil_eller_ror, koding::mac);
  const std::string merket = "\xEF\xBB\xBF\xC3\xB8";
  std::string ut(dekoder::rom_for_dekodet(merket.size()), '\0');
  ut.resize(
      d.dekod(merket.data(), merket.size(), true, rom(&ut[0], ut.size())));
  EXPECT_EQ(ut, "\xC3\xB8");
  EXPECT_EQ(d.kodingen(), koding::utf8);
}

}  // namespace
