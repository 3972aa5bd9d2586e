/*
 * Checks how a file's kind is told from its opening bytes, and how many bytes must be at hand to
 * tell it. Each table row goes to both filart_for and filart_behov, so a row ties a verdict to the
 * need reported for the same bytes.
 */
#include "filart.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct tilfelle {
  const char* navn;
  std::string forste;
  filart art;
  std::size_t behov;  // how many bytes filart_for needs
};

// Found by argument-dependent lookup, so it must stay in the struct's namespace.
void PrintTo(const tilfelle& t, std::ostream* os) { *os << t.navn; }

class filarter : public testing::TestWithParam<tilfelle> {};

TEST_P(filarter, kjennes_igjen) {
  const tilfelle& t = GetParam();
  EXPECT_EQ(filart_for(t.forste), t.art);
  EXPECT_EQ(filart_behov(t.forste), t.behov);
}

// Where behov equals the length of forste, the verdict is settled; where it is larger, tekst is
// only provisional: "PK" needs 4 bytes, "PK;1;2;3;4" just its own 10.
const tilfelle tilfeller[] = {
    {"liste", "Ola;1;2;3;4\n", filart::tekst, 12},
    {"en_bokstav_er_nok", "O", filart::tekst, 1},
    {"ingenting_ennaa", "", filart::tekst, 8},
    {"zip", std::string("PK\x03\x04\x14\x00", 6), filart::zip, 6},
    {"tom_zip", "PK\x05\x06", filart::zip, 4},
    {"zip_halvveis", "PK", filart::tekst, 4},
    {"pk_i_en_liste", "PK;1;2;3;4", filart::tekst, 10},
    {"excel_97", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8),
     filart::ole2, 8},
    {"excel_97_halvveis", "\xD0\xCF\x11", filart::tekst, 8},
    {"pdf", "%PDF-1.7", filart::pdf, 8},
    {"png", "\x89PNG\r\n\x1A\n", filart::bilde, 8},
    {"jpeg", "\xFF\xD8\xFF\xE0", filart::bilde, 4},
    {"gif", "GIF89a", filart::bilde, 6},
    {"xml", "<?xml version", filart::xml, 13},
    {"flat_bok_uten_deklarasjon", "<office:document ", filart::xml, 17},
    {"xml_etter_merke_og_blanke", "\xEF\xBB\xBF\r\n <?xml", filart::xml, 11},
    {"xml_halvveis", "\xEF\xBB\xBF <?x", filart::tekst, 8},
    {"bare_blanke_ennaa", "  \n", filart::tekst, 4},
    {"annen_tagg", "<Ola>;1;2;3;4", filart::tekst, 13},
    {"utf16_med_merke", std::string("\xFF\xFEO\0", 4), filart::tekst, 4},
};

// GoogleTest needs each navn unique, of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(filart, filarter, testing::ValuesIn(tilfeller),
                         [](const auto& i) { return i.param.navn; });

}  // namespace
