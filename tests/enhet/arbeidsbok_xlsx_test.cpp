// Office Open XML workbooks written here (zipskriver.h) and by lag_bok:
// cells by their type and style, sparse rows, the sheets and their
// visibility, and the faults of a broken or hostile workbook, each with
// the rows read before it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "arbeidsbok.h"
#include "lest_bok.h"
#include "prosess.h"
#include "zipskriver.h"

namespace {

using zipskriving::arkiv;
using zipskriving::del;
using zipskriving::zipdel;

// Builds workbooks in memory and checks what les_bok makes of them. bok turns sheet fragments into
// a list of zip parts, arkiv packs the list into bytes, and les_arkiv puts those in a temporary
// file and reads it back. Tests that need a broken or unusual book change the part list between
// bok and arkiv, and they rely on its order: workbook, relationships, then the sheets. Faults are
// expected on the book when its sheets cannot be listed, otherwise on the sheet, after the rows
// read before them. The last test has the program LAG_BOK write the files instead.
lest_bok les_arkiv(const std::string& bytes) {
  midlertidig_fil fil(bytes);
  return les_bok(fil.sti);
}

const std::string hode =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// Begins with a blank because it is pasted straight after an element's name. The r prefix is
// needed for the r:id that ties a sheet to its relationship.
const std::string hovedrom =
    " xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships\"";
const std::string relrom =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The strings are pasted into the XML unescaped, so a name or state must already be valid inside
// an attribute.
struct arkdel {
  std::string navn;
  std::string xml;  // sheetData's rows, or the whole sheet if it starts '<?'
  std::string tilstand;  // state=, where given
};

// A workbook of the sheets given, with sharedStrings.xml and styles.xml
// where their XML is given, and workbookPr as pr says.
std::vector<zipdel> bok(const std::vector<arkdel>& arkene,
                        const std::string& delte = "",
                        const std::string& stiler = "",
                        const std::string& pr = "") {
  std::string ark;
  std::string rel;
  std::vector<zipdel> deler;
  for (std::size_t i = 0; i < arkene.size(); ++i) {
    // One number ties the three places together: sheet 0 gets sheetId 1, rId1 and the part
    // worksheets/sheet1.xml. The expected fault texts below depend on that part name.
    const std::string n = std::to_string(i + 1);
    ark += "<sheet name=\"" + arkene[i].navn + "\" sheetId=\"" + n +
           "\" r:id=\"rId" + n + "\"" +
           (arkene[i].tilstand.empty() ? ""
                                       : " state=\"" + arkene[i].tilstand + "\"") +
           "/>";
    rel += "<Relationship Id=\"rId" + n + "\" Type=\"" + relrom +
           "worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    const std::string& x = arkene[i].xml;
    // rfind with position 0 tests whether the string starts with "<?". A whole sheet is used as it
    // stands, which lets a test put cols before sheetData.
    deler.push_back(del("xl/worksheets/sheet" + n + ".xml",
                        x.rfind("<?", 0) == 0
                            ? x
                            : hode + "<worksheet" + hovedrom + "><sheetData>" +
                                  x + "</sheetData></worksheet>"));
  }
  // The relationships to the shared strings and the styles are written even when those parts are
  // not, so most books here also check that a reader copes without them.
  rel += "<Relationship Id=\"rIdS\" Type=\"" + relrom +
         "sharedStrings\" Target=\"sharedStrings.xml\"/>";
  // An absolute target, where the others are relative to xl/. Both forms have to lead to the right
  // part.
  rel += "<Relationship Id=\"rIdT\" Type=\"" + relrom +
         "styles\" Target=\"/xl/styles.xml\"/>";
  // Put in front afterwards, so that the workbook is part 0, its relationships part 1 and the
  // first sheet part 2. Tests below replace or erase parts by these positions.
  deler.insert(deler.begin(),
               del("xl/workbook.xml", hode + "<workbook" + hovedrom + ">" + pr +
                                          "<sheets>" + ark +
                                          "</sheets></workbook>"));
  deler.insert(deler.begin() + 1,
               del("xl/_rels/workbook.xml.rels",
                   hode +
                       "<Relationships xmlns=\"http://schemas.openxmlformats.org/"
                       "package/2006/relationships\">" +
                       rel + "</Relationships>"));
  // Added after the sheets, so a sheet's text cells refer to strings that come later in the
  // archive. Reading the parts in file order would not do.
  if (!delte.empty()) {
    deler.push_back(del("xl/sharedStrings.xml",
                        hode + "<sst" + hovedrom + ">" + delte + "</sst>"));
  }
  if (!stiler.empty()) {
    deler.push_back(del("xl/styles.xml", hode + "<styleSheet" + hovedrom +
                                             ">" + stiler + "</styleSheet>"));
  }
  return deler;
}

class xlsx_test : public testing::Test {
 protected:
  void SetUp() override {
    // The reader is optional in a build; without it these tests count as skipped.
    if (!leser_arbeidsbok) GTEST_SKIP() << "built without zlib or libxml2";
  }
};

// A cell's s= is an index into cellXfs: 0 is general, 1 a date (14), 2 a time (164), 3 date and
// time (22), 4 one decimal (165) and 5 a spelled-out date (166). Formats 14 and 22 are built in
// and have no numFmt entry. The xf in cellStyleXfs must not be counted: with it every index would
// shift by one, and s="1" would find general instead of a date.
const std::string stiler =
    "<numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"hh:mm\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"0.0\"/>"
    "<numFmt numFmtId=\"166\" formatCode=\"[$-414]d\\.\\ mmmm\\ yyyy\"/>"
    "</numFmts><cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
    "<cellXfs count=\"6\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"
    "<xf numFmtId=\"164\"/><xf numFmtId=\"22\"/><xf numFmtId=\"165\"/>"
    "<xf numFmtId=\"166\"/></cellXfs>";

TEST_F(xlsx_test, cellene_etter_type_og_stil) {
  struct tilfelle {
    const char* navn;
    std::string celle;  // in row 1, column A
    std::string tekst;
  };
  // Day 46095 is 14.03.2026 in the 1900 system, and the fraction is the time: 0.4375 times 24 is
  // 10.5 hours, 10:30:00. Day 60 gives 29.02.1900, a day the calendar lacks but the system counts.
  // A number shows as a date only if its style says so and it is not negative; style 99 is outside
  // the list of six, so 46095 stays a number. A plain cell whose value is not a number is given as
  // text.
  const tilfelle tilfeller[] = {
      {"tall", "<c r=\"A1\"><v>39.99999999999999</v></c>", "40"},
      {"tall_med_en_desimal_vist", "<c r=\"A1\" s=\"4\"><v>30</v></c>", "30"},
      {"desimal", "<c r=\"A1\" t=\"n\"><v>39.9</v></c>", "39.9"},
      {"delt_tekst", "<c r=\"A1\" t=\"s\"><v>1</v></c>", "\"Fisk; Per\""},
      {"delt_rik_tekst_uten_uttale", "<c r=\"A1\" t=\"s\"><v>2</v></c>",
       "Åse Ødegård"},
      {"delt_tekst_med_linjeskift", "<c r=\"A1\" t=\"s\"><v>3</v></c>",
       "Ola Nordmann"},
      {"innebygd_rik_tekst",
       "<c r=\"A1\" t=\"inlineStr\"><is><r><t>Kå</t></r><r><rPr/><t>re</t></r>"
       "</is></c>",
       "Kåre"},
      {"sann", "<c r=\"A1\" t=\"b\"><v>1</v></c>", "SANN"},
      {"usann", "<c r=\"A1\" t=\"b\"><v>0</v></c>", "USANN"},
      {"feilkode", "<c r=\"A1\" t=\"e\"><f>NA()</f><v>#N/A</v></c>", "#N/A"},
      {"formel_med_tekst", "<c r=\"A1\" t=\"str\"><f>A2&amp;\"x\"</f><v>ax</v></c>",
       "ax"},
      {"formel_med_tall", "<c r=\"A1\"><f>1+2</f><v>3</v></c>", "3"},
      {"dato", "<c r=\"A1\" s=\"1\"><v>46095</v></c>", "14.03.2026"},
      {"dato_i_eget_format", "<c r=\"A1\" s=\"5\"><v>46095</v></c>",
       "14.03.2026"},
      {"tid", "<c r=\"A1\" s=\"2\"><v>0.4375</v></c>", "10:30:00"},
      {"dato_og_tid", "<c r=\"A1\" s=\"3\"><v>46095.5</v></c>",
       "14.03.2026 12:00:00"},
      {"den_29_februar_1900", "<c r=\"A1\" s=\"1\"><v>60</v></c>", "29.02.1900"},
      {"negativ_dato_er_et_tall", "<c r=\"A1\" s=\"1\"><v>-3</v></c>", "-3"},
      {"stil_utenfor_listen", "<c r=\"A1\" s=\"99\"><v>46095</v></c>", "46095"},
      {"iso_dato", "<c r=\"A1\" t=\"d\"><v>2026-03-14T10:00:00</v></c>",
       "14.03.2026 10:00:00"},
      {"tekst_der_tall_ventes", "<c r=\"A1\"><v>ti</v></c>", "ti"},
      {"escape_for_tegn", "<c r=\"A1\" t=\"s\"><v>4</v></c>", "a_b c"},
  };
  // Cells refer to these by position from 0. In entry 2 the runs are joined and the phonetic rPh
  // is left out. In entry 4 _x005F_ is an escaped underscore and _x000D_ a carriage return, which
  // becomes a blank like the line break in entry 3, so the text is "a_b c".
  const std::string delte =
      "<si><t>Nr</t></si><si><t>Fisk; Per</t></si>"
      "<si><r><t>Åse </t></r><r><rPr><b/></rPr><t>Ødegård</t></r>"
      "<rPh sb=\"0\" eb=\"1\"><t>ウソ</t></rPh></si>"
      "<si><t xml:space=\"preserve\">Ola\nNordmann</t></si>"
      "<si><t>a_x005F_b_x000D_c</t></si>";
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    const lest_bok b = les_arkiv(arkiv(
        bok({{"Ark1", "<row r=\"1\">" + t.celle + "</row>", ""}}, delte, stiler)));
    // The fault is printed here because a book that could not be opened has no sheet to carry it.
    ASSERT_EQ(b.arkene.size(), 1u) << b.feil;
    EXPECT_EQ(b.arkene[0].feil, "");
    EXPECT_EQ(b.arkene[0].rader, (std::vector<rad>{{1, t.tekst}}));
  }
}

// The two systems lie 1462 days apart: 44633 + 1462 = 46095, the same 14.03.2026 as in the 1900
// system. Day 0 is a real date here, the first of January 1904.
TEST_F(xlsx_test, dato_i_1904_systemet) {
  const lest_bok b = les_arkiv(
      arkiv(bok({{"Ark1", "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>44633</v></c>"
                          "<c r=\"B1\" s=\"1\"><v>0</v></c></row>",
                  ""}},
                "", stiler, "<workbookPr date1904=\"1\"/>")));
  ASSERT_EQ(b.arkene.size(), 1u);
  EXPECT_EQ(b.arkene[0].rader,
            (std::vector<rad>{{1, "14.03.2026;01.01.1904"}}));
}

// Column letters place the cells, so C2 and F2 give ";;3;;;6". The row without a number follows 2
// and is 3; its E4 sets the column to the fifth, while the 4 in it does not move the row. Cells
// given out of order are sorted into place, so B10 before A10 reads "1;2". XFD is column 16384,
// with 16383 semicolons before it.
TEST_F(xlsx_test, radene_og_cellene_ved_referansene) {
  const lest_bok b = les_arkiv(arkiv(bok(
      {{"Ark1",
        "<row r=\"2\"><c r=\"C2\"><v>3</v></c><c r=\"F2\"><v>6</v></c></row>"
        // No references: each counts on from the one before.
        "<row><c><v>1</v></c><c><v>2</v></c><c r=\"E4\"><v>5</v></c><c><v>6</v></c></row>"
        "<row r=\"7\" hidden=\"1\"><c r=\"A7\"><v>1</v></c></row>"
        "<row r=\"8\" hidden=\"1\"/>"
        "<row r=\"9\"><c r=\"A9\" s=\"0\"/><c r=\"B9\"><f>1+1</f></c>"
        "<c r=\"C9\" t=\"str\"><f>\"\"</f><v></v></c></row>"
        "<row r=\"10\"><c r=\"B10\"><v>2</v></c><c r=\"A10\"><v>1</v></c></row>"
        "<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>",
        ""}})));
  ASSERT_EQ(b.arkene.size(), 1u);
  EXPECT_EQ(b.arkene[0].feil, "");
  // Comes from row 9, where B9 has a formula and no value. The row itself is not given, since
  // nothing in it has text, so the flag is the one trace it leaves.
  EXPECT_TRUE(b.arkene[0].uten_verdi);
  EXPECT_EQ(b.arkene[0].rader,
            (std::vector<rad>{{2, ";;3;;;6"},
                              {3, "1;2;;;5;6"},
                              {7, "1", true},
                              {10, "1;2"},
                              {1048576, std::string(16383, ';') + "1"}}));
}

TEST_F(xlsx_test, skjulte_kolonner_for_forste_rad) {
  // The sheet is passed whole because cols stands before sheetData, and the hidden columns must be
  // known before the first row is given.
  const lest_bok b = les_arkiv(arkiv(
      bok({{"Ark1",
            hode + "<worksheet" + hovedrom +
                "><cols><col min=\"1\" max=\"1\" width=\"9\"/>"
                "<col min=\"5\" max=\"6\" hidden=\"1\"/>"
                "<col min=\"3\" max=\"3\" hidden=\"true\"/>"
                "<col min=\"16000\" max=\"99999\" hidden=\"1\"/></cols>"
                "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                "</sheetData></worksheet>",
            ""}})));
  ASSERT_EQ(b.arkene.size(), 1u);
  // min and max count from 1, the expected indexes from 0, so 5 to 6 becomes 4 and 5, and 3
  // becomes 2. The result is in ascending order though the XML is not.
  std::vector<std::size_t> skjulte = {2, 4, 5};
  // The range 16000 to 99999 is cut at the last column, 16384, so the indexes run from 15999 to
  // 16383.
  for (std::size_t k = 15999; k < 16384; ++k) skjulte.push_back(k);
  EXPECT_EQ(b.arkene[0].skjulte, skjulte);
}

TEST_F(xlsx_test, arkene_i_bokens_rekkefolge) {
  // Not const, since the second half of the test swaps out the first two parts.
  std::vector<zipdel> deler =
      bok({{"Herrer", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", ""},
           {"Arkiv", "", "hidden"},
           {"Gjemt", "", "veryHidden"},
           {"Damer", "<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>", "visible"}});
  const lest_bok b = les_arkiv(arkiv(deler));
  ASSERT_EQ(b.arkene.size(), 4u);
  const char* navn[] = {"Herrer", "Arkiv", "Gjemt", "Damer"};
  // Both hidden and veryHidden count as not seen; a missing state means the same as visible.
  // Hidden sheets stay in the list and keep their place, so Damer is at index 3.
  const bool synlig[] = {true, false, false, true};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(b.arkene[i].navn, navn[i]);
    EXPECT_EQ(b.arkene[i].synlig, synlig[i]);
  }
  EXPECT_EQ(b.arkene[3].rader, (std::vector<rad>{{1, "2"}}));

  // A chart sheet is no list: it is left out.
  deler[0] = del(
      "xl/workbook.xml",
      hode + "<workbook" + hovedrom +
          "><sheets><sheet name=\"Diagram\" sheetId=\"9\" r:id=\"rIdD\"/>"
          "<sheet name=\"Herrer\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
  // The chart sheet is known by its relationship's type. The other target has to be resolved, with
  // its "." and ".." taken out, to xl/worksheets/sheet1.xml before the part can be found.
  deler[1] = del("xl/_rels/workbook.xml.rels",
                 hode +
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/"
                     "package/2006/relationships\"><Relationship Id=\"rIdD\" "
                     "Type=\"" + relrom + "chartsheet\" Target=\"chartsheets/"
                     "sheet1.xml\"/><Relationship Id=\"rId1\" Type=\"" + relrom +
                     "worksheet\" Target=\"./worksheets/../worksheets/sheet1.xml\"/>"
                     "</Relationships>");
  const lest_bok d = les_arkiv(arkiv(deler));
  // The chart's target has no part in the archive, and leaving it out must not raise a fault for
  // that. Sheets 2 to 4 are still in the archive but no longer named by the workbook, so they are
  // not listed.
  ASSERT_EQ(d.arkene.size(), 1u);
  EXPECT_EQ(d.arkene[0].navn, "Herrer");
  EXPECT_EQ(d.arkene[0].rader, (std::vector<rad>{{1, "1"}}));
}

TEST_F(xlsx_test, feil_i_et_ark_etter_radene_for_den) {
  struct tilfelle {
    const char* navn;
    std::string rader;
    std::vector<rad> gitt;
    bokfeil::art art;
    std::string feil;
  };
  // Two whole rows ahead of each fault. They must come out as they are, whatever follows them.
  const std::string to = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                         "<row r=\"2\"><c r=\"A2\"><v>2</v></c></row>";
  const std::vector<rad> gitt = {{1, "1"}, {2, "2"}};
  // Row numbers must rise: a second row 2 is refused, not merged with the first. XFE is column
  // 16385, one past XFD, and 1048577 is one row past the last. The shared string fails because
  // this book has no shared strings at all. Passing a bound is for_stor, while a broken structure
  // or reference is xml; both texts begin with the part they were found in.
  const tilfelle tilfeller[] = {
      {"ugyldig_xml", to + "<row r=\"3\"><c r=\"A3\"><v>3</c></row>", gitt,
       bokfeil::art::xml, "xl/worksheets/sheet1.xml: ugyldig XML"},
      {"rad_bakover", to + "<row r=\"2\"><c r=\"A2\"><v>3</v></c></row>", gitt,
       bokfeil::art::xml, "xl/worksheets/sheet1.xml: ugyldig radnummer"},
      {"ugyldig_referanse", to + "<row r=\"3\"><c r=\"3A\"><v>3</v></c></row>",
       gitt, bokfeil::art::xml,
       "xl/worksheets/sheet1.xml: ugyldig cellereferanse"},
      {"delt_tekst_som_ikke_finnes",
       to + "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>7</v></c></row>", gitt,
       bokfeil::art::xml, "xl/worksheets/sheet1.xml: ugyldig delt tekst"},
      {"kolonne_forbi_xfd", to + "<row r=\"3\"><c r=\"XFE3\"><v>3</v></c></row>",
       gitt, bokfeil::art::for_stor,
       "xl/worksheets/sheet1.xml: arbeidsboken er for stor (over 16384 "
       "kolonner)"},
      {"rad_forbi_1048576",
       to + "<row r=\"1048577\"><c r=\"A1048577\"><v>3</v></c></row>", gitt,
       bokfeil::art::for_stor,
       "xl/worksheets/sheet1.xml: arbeidsboken er for stor (over 1048576 "
       "rader)"},
  };
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    const lest_bok b = les_arkiv(arkiv(bok({{"Ark1", t.rader, ""}})));
    ASSERT_EQ(b.arkene.size(), 1u) << b.feil;
    EXPECT_EQ(b.arkene[0].rader, t.gitt);
    EXPECT_EQ(b.arkene[0].art, t.art);
    EXPECT_EQ(b.arkene[0].feil, t.feil);
  }
}

TEST_F(xlsx_test, nesting_forbi_grensen) {
  // None of the 300 elements is closed, so the document is also cut short. The depth bound of 256
  // is met first, and the kind must therefore be for_stor and not xml.
  std::string dypt;
  for (int i = 0; i < 300; ++i) dypt += "<is>";
  const lest_bok b = les_arkiv(arkiv(bok({{"Ark1",
                                            "<row r=\"1\"><c r=\"A1\"><v>1</v>"
                                            "</c></row><row r=\"2\"><c>" +
                                                dypt,
                                            ""}})));
  ASSERT_EQ(b.arkene.size(), 1u);
  EXPECT_EQ(b.arkene[0].rader, (std::vector<rad>{{1, "1"}}));
  EXPECT_EQ(b.arkene[0].art, bokfeil::art::for_stor);
  EXPECT_EQ(b.arkene[0].feil,
            "xl/worksheets/sheet1.xml: arbeidsboken er for stor (XML nestet "
            "dypere enn 256)");
}

TEST_F(xlsx_test, bokens_egne_feil) {
  struct tilfelle {
    const char* navn;
    std::string bytes;
    bokfeil::art art;
    std::string feil;
  };
  std::vector<zipdel> uten_ark =
      bok({{"Ark1", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", ""}});
  // Removes the first sheet's part, which follows the workbook and its relationships. Both still
  // name it.
  uten_ark.erase(uten_ark.begin() + 2);
  // The sheet is sound and holds just a number; the fault lies in the shared strings.
  std::vector<zipdel> ugyldige_delte =
      bok({{"Ark1", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", ""}},
          "<si><t>a</si>");
  // These books fail before a sheet can be listed. A zip without the parts of a workbook is
  // ikke_bok, and so is an OpenDocument text, told by its mimetype. The last one starts with a
  // zip's local header signature but has no directory at its end, which is reported as a truncated
  // file.
  const tilfelle tilfeller[] = {
      {"ugyldig_workbook_xml",
       arkiv({del("xl/workbook.xml", "<workbook><sheets>")}), bokfeil::art::xml,
       "xl/workbook.xml: ugyldig XML"},
      {"en_annen_zip", arkiv({del("dokument.txt", "hei")}),
       bokfeil::art::ikke_bok,
       "en zip-fil som ikke er en arbeidsbok leses ikke; pakk ut listen i "
       "den, eller lagre den fra regnearket som .xlsx eller CSV"},
      {"et_tekstdokument",
       arkiv({del("mimetype", "application/vnd.oasis.opendocument.text", 0),
              del("content.xml", "<x/>")}),
       bokfeil::art::ikke_bok,
       "en zip-fil som ikke er en arbeidsbok leses ikke; pakk ut listen i "
       "den, eller lagre den fra regnearket som .xlsx eller CSV"},
      {"zip_uten_katalog", std::string("PK\x03\x04", 4) + std::string(40, '\0'),
       bokfeil::art::zip, "zip-filen er avkortet"},
  };
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    const lest_bok b = les_arkiv(t.bytes);
    EXPECT_EQ(b.art, t.art);
    EXPECT_EQ(b.feil, t.feil);
    EXPECT_TRUE(b.arkene.empty());
  }
  const lest_bok mangler = les_arkiv(arkiv(uten_ark));
  // The workbook's list alone decides which sheets there are. A missing part is then the fault of
  // that one sheet, and the book still opens.
  ASSERT_EQ(mangler.arkene.size(), 1u);
  EXPECT_EQ(mangler.arkene[0].feil,
            "xl/worksheets/sheet1.xml: mangler i arbeidsboken");
  const lest_bok delte = les_arkiv(arkiv(ugyldige_delte));
  ASSERT_EQ(delte.arkene.size(), 1u);
  // The fault names the part that is broken, not the sheet being read. It comes before the sheet's
  // rows, although its one cell does not refer to a shared string.
  EXPECT_EQ(delte.arkene[0].feil, "xl/sharedStrings.xml: ugyldig XML");
  EXPECT_TRUE(delte.arkene[0].rader.empty());
}

TEST_F(xlsx_test, ods_kjent_paa_mimetype_eller_innholdet) {
  // Uses the root of an .ods file's content.xml, office:document-content, where a flat workbook
  // has office:document.
  const std::string innhold =
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:"
      "opendocument:xmlns:office:1.0\" xmlns:table=\"urn:oasis:names:tc:"
      "opendocument:xmlns:table:1.0\"><office:body><office:spreadsheet>"
      "<table:table table:name=\"Ark\"><table:table-row><table:table-cell "
      "office:value-type=\"float\" office:value=\"7\"/></table:table-row>"
      "</table:table></office:spreadsheet></office:body>"
      "</office:document-content>";
  for (const bool mimetype : {true, false}) {
    SCOPED_TRACE(mimetype ? "mimetype" : "content.xml");
    std::vector<zipdel> deler = {del("content.xml", innhold)};
    // Without the mimetype part the content is what shows that this is a spreadsheet. The result
    // must be the same both ways.
    if (mimetype) {
      deler.insert(deler.begin(),
                   del("mimetype",
                       "application/vnd.oasis.opendocument.spreadsheet", 0));
    }
    const lest_bok b = les_arkiv(arkiv(deler));
    ASSERT_EQ(b.arkene.size(), 1u) << b.feil;
    EXPECT_EQ(b.arkene[0].navn, "Ark");
    EXPECT_EQ(b.arkene[0].rader, (std::vector<rad>{{1, "7"}}));
  }
}

// content.xml's CRC is known at its end: the last sheet's reader reads
// on to it, and names the fault after its rows.
TEST_F(xlsx_test, ods_med_feil_crc) {
  std::string tabeller;
  for (const char* navn : {"En", "To"}) {
    tabeller += std::string("<table:table table:name=\"") + navn +
                "\"><table:table-row><table:table-cell office:value-type="
                "\"float\" office:value=\"7\"/></table:table-row>"
                "</table:table>";
  }
  zipdel innhold = del(
      "content.xml",
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:"
      "opendocument:xmlns:office:1.0\" xmlns:table=\"urn:oasis:names:tc:"
      "opendocument:xmlns:table:1.0\"><office:body><office:spreadsheet>" +
          tabeller +
          "</office:spreadsheet></office:body></office:document-content>");
  // The XML stays whole, so nothing but the comparison of checksums at the part's end can reveal
  // this.
  ++innhold.crc;
  const lest_bok b = les_arkiv(arkiv(
      {del("mimetype", "application/vnd.oasis.opendocument.spreadsheet", 0),
       innhold}));
  // Its sheets are listed by a pass that stops at the spreadsheet's end,
  // and reads the rest without its XML: the fault is found there first.
  EXPECT_EQ(b.feil, "content.xml: skadet (kontrollsummen stemmer ikke)");
}

// lag_bok's workbooks: large empty parts, a formula saved without its
// value, and the hostile ones.
TEST_F(xlsx_test, lag_boks_arbeidsboker) {
  struct tilfelle {
    const char* navn;
    std::vector<std::string> valg;
    std::vector<rad> rader;
    bokfeil::art art;  // the sheet's, or the book's where it has none
    std::string feil;  // how the fault's text begins
    bool uten_verdi;
  };
  // What lag_bok's input below should read back as. The options that just reshape the file must
  // not alter it, not even with a million empty rows or 10000 columns.
  const std::vector<rad> rader = {{1, "Navn;P1;P2;P3;P4"},
                                  {2, "Åse Ødegård;12;30;7;9"},
                                  {3, "Kåre;1;;3"}};
  const std::string ark = "xl/worksheets/sheet1.xml: ";
  // How much comes out depends on when the fault is met. A wrong checksum shows at the part's end,
  // after the three rows. The DTD stands before them, so none are given. Cutting the file to 600
  // bytes loses the directory at its end, and the book itself fails.
  const tilfelle tilfeller[] = {
      {"vanlig", {}, rader, bokfeil::art::ingen, "", false},
      {"delte_tekster", {"--delte"}, rader, bokfeil::art::ingen, "", false},
      {"en_million_tomme_rader", {"--tomme-rader=1000000"}, rader,
       bokfeil::art::ingen, "", false},
      {"10000_kolonner", {"--kolonner=10000"}, rader, bokfeil::art::ingen, "",
       false},
      {"bombe", {"--bombe"}, {}, bokfeil::art::for_stor,
       ark + "arbeidsboken er for stor", false},
      // Its blanks follow the rows: the bound on a text between elements
      // may meet them first.
      {"bombe_i_forhold", {"--bombe=100"}, rader, bokfeil::art::for_stor,
       ark + "arbeidsboken er for stor", false},
      {"feil_crc", {"--feil-crc"}, rader, bokfeil::art::zip,
       ark + "skadet (kontrollsummen stemmer ikke)", false},
      {"entitet", {"--entitet"}, {}, bokfeil::art::xml,
       ark + "ugyldig XML (en DTD leses ikke)", false},
      {"avkortet", {"--avkort=600"}, {}, bokfeil::art::zip,
       "zip-filen er avkortet", false},
  };
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    // Made without content: it supplies a path for lag_bok to write to, and removes the file after
    // each case.
    midlertidig_fil fil;
    std::vector<std::string> argv{LAG_BOK};
    argv.insert(argv.end(), t.valg.begin(), t.valg.end());
    argv.push_back(fil.sti);
    const kjoring k =
        kjor(argv, "Navn;P1;P2;P3;P4\nÅse Ødegård;12;30;7;9\nKåre;1;;3\n", {});
    ASSERT_EQ(k.status, 0) << k.feil;
    const lest_bok b = les_bok(fil.sti);
    // A book that failed has no sheet to index, so its own kind and whole text are compared and
    // the rest is passed over.
    if (b.arkene.empty()) {
      EXPECT_EQ(b.art, t.art);
      EXPECT_EQ(b.feil, t.feil);
      continue;
    }
    ASSERT_EQ(b.arkene.size(), 1u);
    EXPECT_EQ(b.arkene[0].rader, t.rader);
    EXPECT_EQ(b.arkene[0].art, t.art);
    // Compares the beginning alone, as the bound that stops a bomb may vary. For a case with an
    // empty text this holds whatever the fault says, so it is the comparison of art above that
    // shows there was none.
    EXPECT_EQ(b.arkene[0].feil.substr(0, t.feil.size()), t.feil);
    EXPECT_EQ(b.arkene[0].uten_verdi, t.uten_verdi);
  }
  midlertidig_fil fil;
  // lag_bok writes the second cell as a formula without a result. It reads as empty and, being
  // last, is dropped from the row, so the flag is what tells that something is missing.
  const kjoring k = kjor({LAG_BOK, fil.sti}, "Navn;Sum\nÅse;=SUM(B1:B3)\n", {});
  ASSERT_EQ(k.status, 0) << k.feil;
  const lest_bok b = les_bok(fil.sti);
  ASSERT_EQ(b.arkene.size(), 1u);
  EXPECT_EQ(b.arkene[0].rader,
            (std::vector<rad>{{1, "Navn;Sum"}, {2, "Åse"}}));
  EXPECT_TRUE(b.arkene[0].uten_verdi);
}

}  // namespace
