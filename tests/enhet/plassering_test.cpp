#include "plassering.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dekoder.h"
#include "heltallstekster.h"

namespace {

struct token {
  const char* navn;
  std::string inn;
  tallart forventet;
  int tall = 0;
};

void PrintTo(const token& t, std::ostream* os) {
  *os << testing::PrintToString(t.inn);
}

class en_plassering : public testing::TestWithParam<token> {};

// Each token is followed by a second line, which must be left unread when
// the token is taken and reached when it is rejected.
TEST_P(en_plassering, tas_eller_avvises_hel) {
  const token& t = GetParam();
  std::istringstream inn(t.inn + "\n7\n");
  int tall = -99;
  vist_tekst vist;
  lesing l;
  l.maate = lesemaate::strom;
  ASSERT_EQ(les_plassering(inn, l, tall, vist), t.forventet);
  if (t.forventet == tallart::tall) {
    EXPECT_EQ(tall, t.tall);
  } else {
    vist_tekst rest;
    forkast_linje(inn, l, rest);
  }
  ASSERT_EQ(les_plassering(inn, l, tall, vist), tallart::tall);
  EXPECT_EQ(tall, 7);
  EXPECT_EQ(les_plassering(inn, l, tall, vist), std::nullopt);
}

// The whole-number texts as tokens, and the token reader's own: blanks
// around a token, more tokens on its line, bytes of the input's encoding.
std::vector<token> tokener() {
  std::vector<token> alle;
  for (const heltallstekst& h : heltallstekster()) {
    alle.push_back({h.navn, h.tekst, h.art, h.tall});
  }
  constexpr tallart nei = tallart::ikke_tall;
  alle.insert(alle.end(), {{"blanke_rundt", " \t\r\v\f 3\r", tallart::tall, 3},
                           {"tusenskille", "1,000", nei},
                           {"nul_etter", std::string("4\0", 2), nei},
                           {"bokstav_foer_tall", "x 1 2 3 4", nei},
                           {"ugyldig_tekst_foran", "\uFFFD5", nei},
                           {"hardt_mellomrom", "5\u00A05", nei}});
  return alle;
}

INSTANTIATE_TEST_SUITE_P(tabell, en_plassering, testing::ValuesIn(tokener()),
                         [](const auto& i) { return i.param.navn; });

// Rejected tokens are shown as characters, decoded from the input's
// encoding as the input buffer decodes them: at most 32, each that
// Windows-1252 lacks as '?'.
struct visning {
  const char* navn;
  std::string token;
  koding fra;
  std::string vist;
};

void PrintTo(const visning& v, std::ostream* os) { *os << v.navn; }

class vist_som : public testing::TestWithParam<visning> {};

std::string gjentatt(const std::string& tegn, std::size_t n) {
  std::string ut;
  for (std::size_t i = 0; i < n; ++i) ut += tegn;
  return ut;
}

TEST_P(vist_som, tegn) {
  const visning& v = GetParam();
  const std::string bytes = v.token + "\n";
  std::string tekst(dekoder::rom_for_dekodet(bytes.size()), '\0');
  tekst.resize(dekoder(v.fra, gjenkjenning::ingen)
                   .dekod(bytes.data(), bytes.size(), true,
                          rom(&tekst[0], tekst.size())));
  std::istringstream inn(tekst);
  int tall = 0;
  vist_tekst vist;
  lesing l;
  ASSERT_EQ(les_plassering(inn, l, tall, vist), tallart::ikke_tall);
  EXPECT_EQ(vist, v.vist);
}

constexpr koding utf8 = koding::utf8;
constexpr koding cp1252 = koding::cp1252;

INSTANTIATE_TEST_SUITE_P(
    tabell, vist_som,
    testing::Values(
        visning{"utf8_bokstaver", "1øæŠ", utf8, "1øæŠ"},
        visning{"styretegn", "a\x1b[2J\xC2\x85", utf8, "a?[2J?"},
        visning{"ugyldig_utf8", "\xFF\xC0\xAF\xED\xA0\x80x", utf8, "??????x"},
        visning{"mangler_i_cp1252", "€→1中", utf8, "€?1?"},
        visning{"cp1252", "\xF8\x81\x80", cp1252, "ø?€"},
        visning{"lange_tegn_telles_som_ett", "ø" + std::string(40, 'x'), utf8,
                "ø" + std::string(31, 'x') + "..."},
        // Characters of three and four bytes, 32 and more of them.
        visning{"32_tegn_paa_tre_byte", gjentatt("€", 32), utf8,
                gjentatt("€", 32)},
        visning{"over_32_tegn_paa_tre_byte", gjentatt("€", 40), utf8,
                gjentatt("€", 32) + "..."},
        visning{"32_tegn_paa_fire_byte", gjentatt("🎣", 32), utf8,
                std::string(32, '?')},
        visning{"33_tegn_paa_fire_byte", gjentatt("🎣", 32) + "x", utf8,
                std::string(32, '?') + "..."},
        visning{"mange_tegn_paa_fire_byte", gjentatt("🎣", 50), utf8,
                std::string(32, '?') + "..."},
        // Leading zeros counted as characters, beyond the bytes kept.
        visning{"nuller_foran_tegn", std::string(40, '0') + "€", utf8,
                std::string(32, '0') + "..."},
        visning{"nuller_og_tegn_paa_32", std::string(31, '0') + "€", utf8,
                std::string(31, '0') + "€"},
        // Blanks that are none, and a hyphen that shows nothing.
        visning{"usynlige",
                "1\xA0"
                "2\xAD"
                "3",
                cp1252, "1?2?3"},
        visning{"kontroll_og_ubrukte", std::string("\x7F\x8D\x8F\x90\x9D\0", 6),
                cp1252, "??????"},
        visning{"paa_32_byte", std::string(32, 'x'), cp1252,
                std::string(32, 'x')}),
    [](const auto& i) { return i.param.navn; });

// Input read to its end: the placements it gives, then the end.
struct inndata {
  const char* navn;
  std::string inn;
  std::vector<int> tall;
  lesemaate maate = lesemaate::strom;
};

void PrintTo(const inndata& i, std::ostream* os) { *os << i.navn; }

class plassering : public testing::TestWithParam<inndata> {};

TEST_P(plassering, tall_og_saa_slutt) {
  const inndata& i = GetParam();
  std::istringstream inn(i.inn);
  int tall = 0;
  vist_tekst vist;
  lesing l;
  l.maate = i.maate;
  for (int forventet : i.tall) {
    ASSERT_EQ(les_plassering(inn, l, tall, vist), tallart::tall);
    EXPECT_EQ(tall, forventet);
  }
  EXPECT_EQ(les_plassering(inn, l, tall, vist), std::nullopt);
}

const inndata hele[] = {
    {"flere_paa_en_linje", "1 2\t3  4\r\n", {1, 2, 3, 4}},
    {"slutt_uten_token", " \n\t ", {}},
    // A row of a spreadsheet saved as CSV; a comma is no separator.
    {"semikolon", "3;5; 7 ;9;\n", {3, 5, 7, 9}},
    // Typed, ';;' is one blank: a person sees what was taken.
    {"semikolon_i_terminal",
     "3;5; 7 ;;9;\n",
     {3, 5, 7, 9},
     lesemaate::terminal},
};

// A file's lines read to their end, in the reader's own words: each
// placement, "tom" for an empty value, "over" for a value past a row's
// fourth, "x" for another rejected token, and after a rejection what its
// dropped line held, in parentheses. A stream unless maate says otherwise.
struct linjer {
  const char* navn;
  std::string inn;
  std::string sett;
  lesemaate maate = lesemaate::strom;
};

void PrintTo(const linjer& l, std::ostream* os) { *os << l.navn; }

class felt_i_fil : public testing::TestWithParam<linjer> {};

// Text handed out a character at a time, as a pipe that delivers a byte a
// read does: nothing before the next is at hand, and nothing is kept
// behind it.
class tegnvis : public std::streambuf {
 public:
  explicit tegnvis(std::string tekst) : tekst_(std::move(tekst)) {}

 protected:
  int_type underflow() override {
    if (neste_ == tekst_.size()) return traits_type::eof();
    char* const c = &tekst_[neste_++];
    setg(c, c, c + 1);
    return traits_type::to_int_type(*c);
  }

 private:
  std::string tekst_;
  std::size_t neste_ = 0;
};

std::string lest_slik(std::streambuf& kilde, lesemaate maate) {
  std::istream inn(&kilde);
  lesing l;
  l.maate = maate;
  std::string sett;
  int tall = 0;
  vist_tekst vist;
  for (std::optional<tallart> u;
       (u = les_plassering(inn, l, tall, vist)) || !ved_slutt(inn);) {
    if (!sett.empty()) sett += ' ';
    if (u == tallart::tall) {
      sett += std::to_string(tall);
      continue;
    }
    sett += u == tallart::tomt ? "tom" : !u ? "over" : "x";
    vist_tekst rest;
    if (forkast_linje(inn, l, rest)) sett += " (" + std::string(rest) + ")";
  }
  return sett;
}

// All at hand, and a character at a time: the same reading.
TEST_P(felt_i_fil, leses_slik) {
  std::stringbuf hel(GetParam().inn);
  EXPECT_EQ(lest_slik(hel, GetParam().maate), GetParam().sett);
  tegnvis stykkevis(GetParam().inn);
  EXPECT_EQ(lest_slik(stykkevis, GetParam().maate), GetParam().sett);
}

const linjer filer[] = {
    // One empty cell must not shift every later participant.
    {"tom_celle", "1;2;;4\n5;6;7;8\n", "1 2 tom (4) 5 6 7 8"},
    {"bare_blanke_mellom", "1; \t;2\n", "1 tom (2)"},
    {"fjerde_felt_tomt", "1;2;3;;\n4\n", "1 2 3 tom 4"},
    // Fields are counted, not values.
    {"to_verdier_i_ett_felt", "1 2;;3 4\n", "1 2 tom (3 4)"},
    // An empty column A, empty cells past the fourth, a row of nothing, an
    // empty last cell: no value is missing.
    {"foer_foerste_verdi", ";3;5;7;9\n;; 1\n", "3 5 7 9 1"},
    {"etter_fjerde_felt", "3;5;7;9;;\n1;2;3;4;;5\n", "3 5 7 9 1 2 3 4 5"},
    {"bare_semikolon", ";;;\n ; ;\r\n1\n", "1"},
    {"tom_siste_celle", "1;2;3;\n4\n", "1 2 3 4"},
    // Each line counts its fields anew, after CR too.
    {"ny_linje_nytt_felt", "1;\n;2\n1;;\r2;;3", "1 2 1 tom 2 tom (3)"},
    {"etter_avvist_token", "x;1\n;;2\n1;x;;4\n", "x (1) 2 1 x (4)"},
};

constexpr lesemaate uavklart = lesemaate::uavklart;

// A file or a pipe whose first line with a value has another after a ';'
// or a tab is read as rows; any other as a stream.
const linjer rader[] = {
    {"tom_siste_celle", "3;5;7;9\r\n12;30;7;\r\n40;35;31;60\r\n",
     "3 5 7 9 12 30 7 tom 40 35 31 60", uavklart},
    {"blanke_foer_linjeslutt", "1;2;3; \t\n4;5;6;7\n", "1 2 3 tom 4 5 6 7",
     uavklart},
    {"kort_rad", "1;2\n3;4;5;6\n", "1 2 tom 3 4 5 6", uavklart},
    {"kort_siste_rad_uten_linjeslutt", "1;2;3;4\n5;6;7", "1 2 3 4 5 6 7 tom",
     uavklart},
    {"tabulatorer", "1\t2\t3\t4\n5\t\t7\t8\n", "1 2 3 4 5 tom (7?8)", uavklart},
    {"etter_fjerde", "1;2;3;4;5;;6\n1;2;3;4;;\n", "1 2 3 4 over (5;;6) 1 2 3 4",
     uavklart},
    // The first line's empty fields before its first value fix where the
    // placements start; a value before there is one of the four.
    {"kolonne_a_tom", ";3;5;7;9\n;;\n;;3;5;7;9\n1;3;5;7;9\n",
     "3 5 7 9 tom (3;5;7;9) 1 3 5 7 over (9)", uavklart},
    {"avvist_verdi", "1;x;3;4\n5;6;7;8\n", "1 x (3;4) 5 6 7 8", uavklart},
    {"to_verdier_i_ett_felt", "1;2 3\n", "1 2 3 tom", uavklart},
    // Two separators after the first value: an empty value in rows, and
    // the rest of the line, or a stream's, dropped.
    {"to_skilletegn", "1\t;3;4\n5;6;7;8\n", "1 tom (3;4) 5 6 7 8", uavklart},
    {"to_semikolon_i_strom", "1 ;; \n2 3\n", "1 tom 2 3", uavklart},
    // A first value rejected: the rest of its line decides all the same.
    {"avvist_foerste_verdi", "x;1;2\n5\t\t7\n", "x (1;2) 5 tom (7)", uavklart},
    {"avvist_foerste_verdi_i_strom", "x 1;2\n5\t\t7\n", "x (1;2) 5 7",
     uavklart},
    // One value a line, or blanks between them: a stream. What stands
    // before the second value decides, wherever a ';' comes after it.
    {"en_verdi_med_semikolon", "3;\n5;\n7\t\n9;;\n", "3 5 7 9 tom", uavklart},
    {"blanke_og_tabulatorer", "1 2 3 4 5\n6\t\t7\n", "1 2 3 4 5 6 7", uavklart},
    {"skilletegn_etter_andre_verdi", "1 2\t\t3\n", "1 2 3", uavklart},
    {"terminal", "1\t\t2;;3\n4;", "1 2 3 4", lesemaate::terminal},
};

INSTANTIATE_TEST_SUITE_P(rader, felt_i_fil, testing::ValuesIn(rader),
                         [](const auto& i) { return i.param.navn; });

INSTANTIATE_TEST_SUITE_P(tabell, felt_i_fil, testing::ValuesIn(filer),
                         [](const auto& i) { return i.param.navn; });

// The rest of a line after a rejected token: whether it held anything but
// blanks, and how the message shows it.
struct rest {
  const char* navn;
  std::string inn;  // the line after the token
  bool hoppet;
  std::string vist;
};

void PrintTo(const rest& r, std::ostream* os) { *os << r.navn; }

class linjerest : public testing::TestWithParam<rest> {};

TEST_P(linjerest, forkastes_og_vises) {
  const rest& r = GetParam();
  std::istringstream inn(r.inn + "7\n");
  vist_tekst vist;
  lesing l;
  ASSERT_EQ(forkast_linje(inn, l, vist), r.hoppet);
  if (r.hoppet) {
    EXPECT_EQ(std::string(vist), r.vist);
  }
  int tall = 0;
  ASSERT_EQ(les_plassering(inn, l, tall, vist), tallart::tall);
  EXPECT_EQ(tall, 7);
}

const rest rester[] = {
    {"ingenting", "\n", false, ""},
    {"bare_blanke", " \t; \r\n", false, ""},
    {"tall", " 3 4\n", true, "3 4"},
    {"trimmes", " ;\t3\t4 ; \r", true, "3?4"},
    {"ett_tegn", "x\n", true, "x"},
    {"paa_32", " " + std::string(32, 'y') + " \n", true, std::string(32, 'y')},
    {"over_32", std::string(33, 'y') + "\n", true,
     std::string(32, 'y') + "..."},
    {"blanke_etter_32", std::string(32, 'y') + std::string(9, ' ') + "\n", true,
     std::string(32, 'y')},
    {"tegn_paa_fire_byte", "🎣 " + std::string(31, 'y') + " 🎣\n", true,
     "? " + std::string(30, 'y') + "..."},
    {"tegn_paa_to_byte", std::string(31, 'y') + "ø\n", true,
     std::string(31, 'y') + "ø"},
};

INSTANTIATE_TEST_SUITE_P(tabell, linjerest, testing::ValuesIn(rester),
                         [](const auto& i) { return i.param.navn; });

INSTANTIATE_TEST_SUITE_P(tabell, plassering, testing::ValuesIn(hele),
                         [](const auto& i) { return i.param.navn; });

}  // namespace
