#include "xmltilfeller.h"

#include <gtest/gtest.h>

#include "prosess.h"
#include "utf16.h"

namespace xml {

namespace {

const std::string deklarasjon = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string gjentatt(const std::string& s, std::size_t n) {
  std::string ut;
  for (std::size_t i = 0; i < n; ++i) ut += s;
  return ut;
}

// n nested elements <e>, each start on a line of its own in the events.
std::string nestet(std::size_t n) {
  return gjentatt("<e>", n) + gjentatt("</e>", n);
}

// An element with n attributes a0="0" ..., and its start as written out.
std::string med_attributter(std::size_t n, std::string& start) {
  std::string tag = "<a";
  start = "start a";
  for (std::size_t i = 0; i < n; ++i) {
    const std::string k = std::to_string(i);
    tag += " a" + k + "=\"" + k + "\"";
    start += " a" + k + "=\"" + k + "\"";
  }
  return tag + "/>";
}

// Namespace declarations xmlns:pN, from fra up to til.
std::string erklaeringer(std::size_t fra, std::size_t til) {
  std::string ut;
  for (std::size_t i = fra; i < til; ++i)
    ut += " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) +
          "\"";
  return ut;
}

const std::size_t mib = 1 << 20;

}  // namespace

std::vector<tilfelle> tilfeller() {
  std::vector<tilfelle> t = {
      // A default namespace, a prefix, an attribute in none, one undone.
      {"navnerom",
       deklarasjon +
           "<r xmlns=\"urn:a\" xmlns:p=\"urn:p\" id=\"1\">"
           "<p:c p:x=\"2\" y=\"3\"/><d xmlns=\"\">e</d><p:f/></r>",
       {},
       "start {urn:a}r id=\"1\"\n"
       "start {urn:p}c {urn:p}x=\"2\" y=\"3\"\n"
       "slutt {urn:p}c\n"
       "start d\n"
       "tekst \"e\"\n"
       "slutt d\n"
       "start {urn:p}f\n"
       "slutt {urn:p}f\n"
       "slutt {urn:a}r\n"
       "feil ingen\n"},
      {"udeklarert_prefiks", "<r><p:c/></r>", {},
       "start r\nfeil ugyldig linje 1\n"},
      {"udeklarert_prefiks_paa_attributt", "<r p:x=\"1\"/>", {},
       "feil ugyldig linje 1\n"},
      // The five entities and character references, decimal, hexadecimal
      // and with leading zeros, read in values and in text; a value's tab
      // and line end as spaces.
      {"referanser",
       "<a x=\"&lt;&amp;&gt;&quot;&apos;\" y=\"&#65;&#x42;&#0067;&#xE5;\" "
       "z=\"a&#38;b&amp;amp;\" w=\"1\t2\n3\">"
       "&lt;&#229;&#x4E2D;&amp;amp;</a>",
       {},
       "start a x=\"<&>\\\"'\" y=\"ABCå\" z=\"a&b&amp;\" w=\"1 2 3\"\n"
       "tekst \"<å中&amp;\"\n"
       "slutt a\n"
       "feil ingen\n"},
      // Read a byte at a time as well: letters of two, three and four
      // bytes split across reads, one text across an element's end.
      {"tekst_og_bokstaver",
       "<a>før<b>midt</b>etter æøå 中 𐀀</a>", {},
       "start a\ntekst \"før\"\nstart b\ntekst \"midt\"\nslutt b\n"
       "tekst \"etter æøå 中 𐀀\"\nslutt a\nfeil ingen\n"},
      {"cdata", "<a>x<![CDATA[<y>&amp;]]]]><![CDATA[>]]>z</a>", {},
       "start a\ntekst \"x<y>&amp;]]>z\"\nslutt a\nfeil ingen\n"},
      {"tomme_elementer", "<a><b/><c></c><d x=\"\"/></a>", {},
       "start a\nstart b\nslutt b\nstart c\nslutt c\nstart d x=\"\"\n"
       "slutt d\nslutt a\nfeil ingen\n"},
      // Whitespace between elements is text; beside the root it is not.
      {"mellomrom", deklarasjon + "\n<a>\n  <b/>\r\n</a>\n\n", {},
       "start a\ntekst \"\\n  \"\nstart b\nslutt b\ntekst \"\\n\"\n"
       "slutt a\nfeil ingen\n"},
      {"kommentarer_og_instruksjoner",
       "<?pi foran?><!-- <x a=\"1\"> --><a><!-- & < -->t<?pi inni?>u</a>"
       "<!-- etter -->",
       {},
       "start a\ntekst \"tu\"\nslutt a\nfeil ingen\n"},
      {"utf8_med_bom", "\xEF\xBB\xBF" + deklarasjon + "<a>å</a>", {},
       "start a\ntekst \"å\"\nslutt a\nfeil ingen\n"},
      {"utf16",
       utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
             "<a x=\"ø\">æ\xE2\x82\xAC</a>",
             true),
       {},
       "start a x=\"ø\"\ntekst \"æ€\"\nslutt a\nfeil ingen\n"},
      // A text the fault cuts off is not written out.
      {"ikke_velformet", "<a>\n<b>\n</a>", {},
       "start a\ntekst \"\\n\"\nstart b\nfeil ugyldig linje 3\n"},
      {"avkuttet", "<a>\n<b>tekst", {},
       "start a\ntekst \"\\n\"\nstart b\nfeil ugyldig linje 2\n"},
      {"tomt", "", {}, "feil ugyldig linje 1\n"},
      {"to_rotelementer", "<a/><b/>", {},
       "start a\nslutt a\nfeil ugyldig linje 1\n"},
      // Billion laughs: refused at the DOCTYPE, nothing expanded.
      {"dtd_med_entiteter",
       deklarasjon +
           "<!DOCTYPE l [\n"
           "<!ENTITY l0 \"ha\">\n"
           "<!ENTITY l1 \"&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;\">\n"
           "<!ENTITY l2 \"&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;\">\n"
           "<!ENTITY l3 \"&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;\">\n"
           "]>\n<l>&l3;</l>",
       {},
       "feil dtd linje 2\n"},
      {"ekstern_entitet",
       "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>",
       {},
       "feil dtd linje 1\n"},
      {"ekstern_dtd",
       "<!DOCTYPE a SYSTEM \"http://example.invalid/a.dtd\"><a/>", {},
       "feil dtd linje 1\n"},
      {"udeklarert_entitet", "<a>\n&e;</a>", {},
       "start a\nfeil ugyldig linje 2\n"},
      {"udeklarert_entitet_i_verdi", "<a>\n<b x=\"&e;\"/></a>", {},
       "start a\nfeil ugyldig linje 2\n"},
      // The source fails at once, and after the root's start.
      {"kilden_feiler_straks", "<a/>", {"-k", "0"},
       "feil kilden_feilet linje 0\n", false},
      {"kilden_feiler", "<a>" + std::string(200, 'x') + "</a>", {"-k", "100"},
       "start a\nfeil kilden_feilet linje 1\n", false},
      {"mottakeren_stopper", "<a><b/><c/></a>", {"-s", "2"},
       "start a\nstart b\nfeil stoppet linje 1\n"},
  };

  // Nesting to its bound, and one past.
  std::string ned, opp;
  for (int i = 0; i < 256; ++i) {
    ned += "start e\n";
    opp += "slutt e\n";
  }
  t.push_back({"dybde_256", nestet(256), {}, ned + opp + "feil ingen\n"});
  t.push_back({"dybde_257", nestet(257), {}, ned + "feil for_dyp linje 1\n"});

  // Attributes to their bound, and one past; namespace declarations are
  // not among them.
  std::string start;
  std::string tusen = med_attributter(1000, start);
  t.push_back({"attributter_1000",
               "<r" + erklaeringer(0, 200) + ">" + tusen + "</r>",
               {},
               "start r\n" + start + "\nslutt a\nslutt r\nfeil ingen\n"});
  std::string over = med_attributter(1001, start);
  t.push_back({"attributter_1001", "<r>" + over + "</r>", {},
               "start r\nfeil for_mange_attributter linje 1\n"});
  // Namespace declarations in force, to their bound and one past.
  t.push_back({"navnerom_256",
               "<r" + erklaeringer(0, 200) + "><c" + erklaeringer(200, 256) +
                   "/></r>",
               {},
               "start r\nstart c\nslutt c\nslutt r\nfeil ingen\n"});
  t.push_back({"navnerom_257",
               "<r" + erklaeringer(0, 200) + "><c" + erklaeringer(200, 257) +
                   "/></r>",
               {},
               "start r\nfeil for_mange_attributter linje 1\n"});

  // Text to its bound and one past, the last across a reference; an
  // attribute's value one past.
  t.push_back({"tekst_1_mib", "<a>" + std::string(mib, 'x') + "</a>", {},
               "start a\ntekst <1048576 bytes>\nslutt a\nfeil ingen\n",
               false});
  t.push_back({"tekst_over_1_mib",
               "<a>" + std::string(mib - 1, 'x') + "&amp;y</a>", {},
               "start a\nfeil for_lang_tekst linje 1\n", false});
  // Comments and instructions to 64 KiB as written, their ends among
  // them, and one past.
  const std::size_t k = std::size_t{64} * 1024;
  for (std::size_t over : {0, 1}) {
    const std::string ventet = over ? "start a\nfeil for_lang_tekst linje 1\n"
                                    : "start a\nslutt a\nfeil ingen\n";
    const std::string navn = over ? "_over_64_kib" : "_64_kib";
    t.push_back({"kommentar" + navn,
                 "<a><!--" + std::string(k - 3 + over, 'x') + "--></a>", {},
                 ventet, false});
    t.push_back({"instruksjon" + navn,
                 "<a><?pi " + std::string(k - 5 + over, 'x') + "?></a>", {},
                 ventet, false});
  }
  t.push_back({"verdi_over_1_mib",
               "<r><a x=\"" + std::string(mib + 1, 'x') + "\"/></r>", {},
               "start r\nfeil for_lang_tekst linje 1\n", false});
  return t;
}

void sjekk(const plattform& p, const tilfelle& t) {
  midlertidig_fil fil(t.dokument);
  std::vector<std::vector<std::string>> kjoringer = {t.valg};
  if (t.byte_for_byte) {
    kjoringer.push_back(t.valg);
    kjoringer.back().insert(kjoringer.back().begin(), "-1");
  }
  for (const auto& valg : kjoringer) {
    SCOPED_TRACE(valg.empty() ? "" : valg.front());
    std::vector<std::string> argv = p.kommando;
    argv.insert(argv.end(), valg.begin(), valg.end());
    argv.push_back(fil.sti);
    const kjoring k = kjor(argv, "", p.miljo);
    EXPECT_EQ(k.ut, t.ventet);
    EXPECT_EQ(k.feil, "");
    EXPECT_EQ(k.status, 0);
  }
}

}  // namespace xml
