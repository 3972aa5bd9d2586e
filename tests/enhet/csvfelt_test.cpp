#include "csvfelt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aarsak.h"

namespace {

// A record's fields joined by '|', and what its reading showed: "+;" for
// a ';' outside quotes, "+t" a tab, "+," a comma, "+apen" an open quote,
// "+uren" a closing quote followed by more than the separator.
std::string lest(const std::string& post, char skille) {
  felter f;
  const lesning l = del_opp(post, skille, &f);
  std::string ut;
  if (!l.apen) {
    for (std::size_t k = 0; k < f.antall(); ++k) {
      if (k > 0) ut += '|';
      ut += f.felt(k);
    }
  }
  if (l.holder(';')) ut += "+;";
  if (l.holder('\t')) ut += "+t";
  if (l.holder(',')) ut += "+,";
  if (l.apen) ut += "+apen";
  if (!l.ren && !l.apen) ut += "+uren";
  // The reading without the fields shows the same.
  const lesning uten = del_opp(post, skille, nullptr);
  for (const char c : {';', '\t', ','}) {
    EXPECT_EQ(uten.holder(c), l.holder(c)) << c;
  }
  EXPECT_EQ(uten.apen, l.apen);
  EXPECT_EQ(uten.ren, l.ren);
  return ut;
}

struct post {
  const char* navn;
  std::string tekst;
  char skille;
  std::string forventet;
};

void PrintTo(const post& p, std::ostream* os) {
  *os << testing::PrintToString(p.tekst);
}

class en_post : public testing::TestWithParam<post> {};

TEST_P(en_post, deles) {
  const post& p = GetParam();
  EXPECT_EQ(lest(p.tekst, p.skille), p.forventet);
}

INSTANTIATE_TEST_SUITE_P(
    tabell, en_post,
    testing::Values(
        post{"semikolon", "Ola;1;2", ';', "Ola|1|2+;"},
        post{"tomme_felt_beholdes", ";a;;", ';', "|a||+;"},
        post{"tom_post", "", ';', ""},
        post{"blanke_rundt_felt", " Ola \t; 1 ", ';', "Ola|1+;+t"},
        post{"tab_skiller_ikke_blank", "a\tb", '\t', "a|b+t"},
        post{"blanke_i_rekker", "  Ola  Nordmann\t 1  ", blankskille,
             "Ola|Nordmann|1+t"},
        post{"bare_blanke", "   ", blankskille, ""},
        // A quote at a field's start makes it quoted; "" in it is one ".
        post{"sitert", "\"a;b\";1", ';', "a;b|1+;"},
        post{"doble_sitattegn", "\"a \"\"b\"\" c\"", ';', "a \"b\" c"},
        post{"blanke_i_sitat_beholdes", " \"  a \" ;1", ';', "  a |1+;"},
        post{"tekst_etter_sitat", "\"a\" b;1", ';', "a b|1+;+uren"},
        post{"tomt_sitat", "\"\" 1 2", blankskille, "|1|2"},
        // After a ',' in a field split at ';' a quote hides what it
        // holds and is kept as it stands.
        post{"sitat_midt_i_felt", "A,\"x;y\";1", ';', "A,\"x;y\"|1+;+,"},
        post{"sitattegn_i_ord", "Ola\"s;1", ';', "Ola\"s|1+;"},
        // A quote opens after a blank only where blanks separate.
        post{"sitat_etter_blank", "Ola \"Kari Olsen\" 1", blankskille,
             "Ola|Kari Olsen|1"},
        post{"sitat_etter_blank_ellers_tegn", "Ola \"Kari;1", ';',
             "Ola \"Kari|1+;"},
        post{"uavsluttet", "\"Ola;1", ';', "+apen"},
        post{"uavsluttet_midt_i_felt", "A,\"x;1", ';', "+,+apen"},
        post{"skilletegn_i_sitat_teller_ikke", "\"a;b\tc,d\" 1", blankskille,
             "a;b\tc,d|1"}),
    [](const auto& i) { return i.param.navn; });

// Past 64 KiB a field's end keeps its low 16 bits alone: the bits above
// must come back for each field, after a field that spans several 64 KiB
// at once too, in a record read as it stands, in one copied for a quote,
// and in the fields kept once the record's text is gone.
TEST(felter, over_64_kib) {
  std::vector<std::string> ventet;
  for (int i = 0; i < 70000; ++i) ventet.push_back(i % 7 == 0 ? "" : "ab");
  ventet[40000] = std::string(200000, 'x');
  ventet.push_back("siste");
  for (const bool sitat : {false, true}) {
    std::string post;
    for (std::size_t k = 0; k < ventet.size(); ++k) {
      if (k > 0) post += ';';
      post += sitat && k == 3 ? "\"" + ventet[k] + "\"" : ventet[k];
    }
    felter f;
    (void)del_opp(post, ';', &f);
    ASSERT_EQ(f.antall(), ventet.size());
    for (std::size_t k = 0; k < ventet.size(); ++k) {
      ASSERT_EQ(f.felt(k), ventet[k]) << "field " << k << ", quote " << sitat;
    }
    EXPECT_EQ(f.felt(ventet.size()), "");
    const std::size_t n = ventet.size() - 1;
    f.behold(n);
    post.assign(post.size(), '?');
    ASSERT_EQ(f.antall(), n);
    for (std::size_t k = 0; k < n; ++k) {
      ASSERT_EQ(f.felt(k), ventet[k]) << "kept field " << k;
    }
    const felter kopi = f;
    f = felter();
    EXPECT_EQ(kopi.felt(40000), ventet[40000]);
    EXPECT_EQ(kopi.felt(n - 1), ventet[n - 1]);
  }
}

TEST(velg_skille, etter_hva_posten_holder_utenfor_sitater) {
  EXPECT_EQ(velg_skille("a,b;c\td"), ';');
  EXPECT_EQ(velg_skille("a,b\tc"), '\t');
  EXPECT_EQ(velg_skille("a,b"), ',');
  EXPECT_EQ(velg_skille("a b"), blankskille);
  EXPECT_EQ(velg_skille("\"a;b\" 1 2"), blankskille);
  EXPECT_EQ(velg_skille("\"a;b\",1"), ',');
  // No separator either way: the quote after a blank is open to the end.
  EXPECT_EQ(velg_skille("Ola \"Kari 1"), blankskille);
}

TEST(sitat_apent_etter, over_linjer) {
  EXPECT_FALSE(sitat_apent_etter("a;b", false));
  EXPECT_TRUE(sitat_apent_etter("a;\"b", false));
  EXPECT_FALSE(sitat_apent_etter("c\";d", true));
  EXPECT_TRUE(sitat_apent_etter("c\"\"d", true));
}

TEST(ma_siteres, det_leseren_ellers_leser_annerledes) {
  EXPECT_FALSE(ma_siteres("Ola Nordmann", ';'));
  EXPECT_FALSE(ma_siteres("Olsen, Per", ';'));
  EXPECT_TRUE(ma_siteres("Olsen; Per", ';'));
  EXPECT_TRUE(ma_siteres("Ola \"Fisk\"", ';'));
  EXPECT_TRUE(ma_siteres(" Ola", ';'));
  EXPECT_TRUE(ma_siteres("Ola\t", ';'));
  EXPECT_TRUE(ma_siteres("Olsen, Per", ','));
}

// Every cause and notice has the words its message says.
TEST(aarsak, hver_har_tekst) {
  for (int k = 0; k < antall_linjearter; ++k) {
    if (static_cast<linjeart>(k) == linjeart::plassering) continue;
    EXPECT_FALSE(tekst_for(static_cast<linjeart>(k)).foran.empty()) << k;
  }
  for (const tallart a :
       {tallart::ikke_tall, tallart::utenfor, tallart::tomt}) {
    EXPECT_FALSE(tekst_for(linjeart::plassering, a).foran.empty());
  }
  for (int k = 0; k < antall_merknader; ++k) {
    EXPECT_FALSE(tekst_for(static_cast<merknad>(k)).empty()) << k;
  }
}

}  // namespace
