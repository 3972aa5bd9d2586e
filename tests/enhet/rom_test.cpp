#include "rom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ascii.h"
#include "dekoder.h"
#include "utkoding.h"

namespace {

// A heap buffer of exactly n bytes, so that AddressSanitizer sees a byte
// read or written past it.
std::unique_ptr<char[]> buffer(std::size_t n, char fyll = '#') {
  std::unique_ptr<char[]> b(new char[n]);
  std::fill_n(b.get(), n, fyll);
  return b;
}

std::unique_ptr<char[]> kopi(const std::string& s) {
  std::unique_ptr<char[]> b = buffer(s.size());
  s.copy(b.get(), s.size());
  return b;
}

TEST(rom, slakken_er_utenfor_teksten) {
  char buf[rom_for(5)];
  rom r(buf, sizeof buf);
  EXPECT_EQ(ledig(r), 5U);
  legg_til(r, 'a');
  legg_til(r, "bc", 2);
  EXPECT_EQ(ledig(r), 2U);
  // A block of eight, two of them text: the rest lands in the slack.
  legg_blokk(r, "de######", 8, 2);
  EXPECT_EQ(ledig(r), 0U);
  EXPECT_EQ(std::string(buf, 5), "abcde");
}

// Every length up to three blocks, with the first byte beyond ASCII at
// every place or nowhere: the ASCII before it is copied, into exactly the
// room its text needs.
TEST(kopier_ascii, i_rom_akkurat_for_teksten) {
  for (std::size_t n = 0; n <= 48; ++n) {
    for (std::size_t hoy = 0; hoy <= n; ++hoy) {
      std::string tekst(n, 'x');
      if (hoy < n) tekst[hoy] = '\xE5';
      const auto inn = kopi(tekst);
      const std::size_t plass = rom_for(hoy);
      const auto ut = buffer(plass);
      rom r(ut.get(), plass);
      EXPECT_EQ(kopier_ascii(inn.get(), inn.get() + n, r), hoy)
          << n << " bytes, the first beyond ASCII at " << hoy;
      EXPECT_EQ(r.neste(), ut.get() + hoy);
      EXPECT_EQ(std::string(ut.get(), hoy), tekst.substr(0, hoy));
    }
  }
}

// The longest text the encoder can give, four bytes for each byte of
// text (an LF as UTF-16's CR LF), among runs of ASCII of every length,
// fits its room; text of nothing else fills it exactly.
TEST(kod, lengste_tekst_fyller_rommet) {
  const auto utf16le = [](const std::string& ascii) {
    std::string ut;
    for (const char c : ascii) {
      if (c == '\n') ut += std::string("\r\0", 2);
      ut += c;
      ut += '\0';
    }
    return ut;
  };
  for (std::size_t ascii = 0; ascii <= 33; ++ascii) {
    const std::string tekst =
        "\n" + std::string(ascii, 'x') + "\n\n" + std::string(ascii, 'y');
    const auto inn = kopi(tekst);
    const std::size_t plass = rom_for_kodet(tekst.size());
    const auto ut = buffer(plass);
    const std::size_t m =
        kod(koding::utf16le, inn.get(), tekst.size(), rom(ut.get(), plass));
    EXPECT_EQ(std::string(ut.get(), m), utf16le(tekst)) << ascii << " ASCII";
  }
  const std::string linjeslutt(20, '\n');
  const auto inn = kopi(linjeslutt);
  const std::size_t plass = rom_for_kodet(linjeslutt.size());
  const auto ut = buffer(plass);
  EXPECT_EQ(
      kod(koding::utf16le, inn.get(), linjeslutt.size(), rom(ut.get(), plass)),
      plass - rom::slakk);
}

// The longest text a piece can decode to: the bytes held back from the
// piece before, and every byte of its own, each a character. Here a UTF-8
// sequence that the next piece shows to be none, each of its bytes a
// letter of Windows-1252 in UTF-8; and Mac Roman, three bytes of UTF-8
// for each byte.
TEST(dekod, holdte_og_nye_byte_fyller_rommet) {
  for (std::size_t n = 1; n <= 40; ++n) {
    dekoder d(koding::cp1252, gjenkjenning::bom_utf16_utf8);
    const std::string forste = "1\xF0\x9F\x92";
    const std::string andre(n, 'x');
    std::string tekst;
    for (const std::string* bit : {&forste, &andre}) {
      const auto inn = kopi(*bit);
      const std::size_t plass = dekoder::rom_for_dekodet(bit->size());
      const auto ut = buffer(plass);
      const std::size_t m =
          d.dekod(inn.get(), bit->size(), bit == &andre, rom(ut.get(), plass));
      tekst.append(ut.get(), m);
    }
    EXPECT_EQ(tekst, "1ðŸ’" + andre) << n;

    const std::string euro(n, '\xDB');
    const auto inn = kopi(euro);
    const std::size_t plass = dekoder::rom_for_dekodet(n);
    const auto ut = buffer(plass);
    const std::size_t m = dekoder(koding::mac, gjenkjenning::ingen)
                              .dekod(inn.get(), n, true, rom(ut.get(), plass));
    std::string ventet;
    for (std::size_t i = 0; i < n; ++i) ventet += "€";
    EXPECT_EQ(std::string(ut.get(), m), ventet) << n;
  }
}

// Each bound is checked in every build: a room one byte short of what is
// asked, or text past a room's end, ends the program with one line that
// says so, before a byte past the buffer is written.
TEST(rom_sjekket, for_lite_rom_stanser) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  const std::string tekst = "Kjøpt: 40 stenger og 12 snører";
  const auto inn = kopi(tekst);
  const std::size_t n = tekst.size();
  EXPECT_DEATH(
      {
        const std::size_t plass = dekoder::rom_for_dekodet(n) - 1;
        const auto ut = buffer(plass);
        dekoder(koding::cp1252, gjenkjenning::ingen)
            .dekod(inn.get(), n, true, rom(ut.get(), plass));
      },
      "intern feil: skrevet forbi enden av et buffer");
  EXPECT_DEATH(
      {
        const std::size_t plass = rom_for_kodet(n) - 1;
        const auto ut = buffer(plass);
        kod(koding::cp1252, inn.get(), n, rom(ut.get(), plass));
      },
      "intern feil: skrevet forbi enden av et buffer");
  EXPECT_DEATH(
      {
        const auto ascii = kopi("40 stenger");
        const std::size_t plass = rom_for(3);
        const auto ut = buffer(plass);
        rom r(ut.get(), plass);
        kopier_ascii(ascii.get(), ascii.get() + 4, r);
      },
      "intern feil: skrevet forbi enden av et buffer");
  EXPECT_DEATH(
      {
        char ut[rom_for(1)];
        rom r(ut, sizeof ut);
        legg_til(r, 'a');
        legg_til(r, 'b');
      },
      "intern feil: skrevet forbi enden av et buffer");
  EXPECT_DEATH(
      {
        char ut[rom_for(1)];
        rom r(ut, sizeof ut);
        legg_til(r, "ab", 2);
      },
      "intern feil: skrevet forbi enden av et buffer");
  EXPECT_DEATH(
      {
        char ut[rom_for(1)];
        rom r(ut, sizeof ut);
        legg_blokk(r, "abcd", 4, 2);
      },
      "intern feil: skrevet forbi enden av et buffer");
}

}  // namespace
