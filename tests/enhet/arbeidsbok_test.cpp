// The sheets of the workbooks LibreOffice saved (.xlsx, .ods) from the
// sheets written by hand (.fods), each read row by row; and small flat
// workbooks written here for the cells' rules, the bounds and the faults.
#include "arbeidsbok.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lest_bok.h"

namespace {

// Checks what les_bok reports for a workbook: the book's own fault, and for each sheet its name,
// visibility, hidden columns, rows and fault. Input comes from saved fixtures under TESTDATA, from
// XML fragments that tabell, rad_av, celle and tall build and flat_bok wraps and writes to a
// temporary file, or from raw bytes where the file must not be a workbook. Expected rows are
// compared as semicolon-separated text with a row number and a hidden flag. One test goes below
// les_bok and drives apne_arbeidsbok and its sheet readers directly, since the order of reading is
// what it checks.
class arbeidsbok_test : public testing::Test {
 protected:
  void SetUp() override {
    // GoogleTest does not run a test's body when SetUp has skipped, so a build without the reader
    // reports these tests as skipped and not as failed.
    if (!leser_arbeidsbok) GTEST_SKIP() << "built without zlib or libxml2";
  }
};

// The text follows CSV quoting with semicolons: a cell holding a semicolon or a quote is quoted
// and its quotes doubled, while the comma in "Olsen, Kari" needs nothing. Empty cells at a row's
// end are dropped, so row 8 stops after its third place.
const std::vector<rad> medlemsrader = {
    {1, "Nr;Navn;Plass 1;Plass 2;Plass 3;Plass 4"},
    {2, "1023;Kåre Olsen;3;5;7;9"},
    {3, "1024;Åse Ødegård;12;30;7;0"},
    {4, "1025;\"Bjørn \"\"Sjøbjørn\"\" Sæther\";40;35;31;60"},
    {5, "1026;Ola Nordmann;1;2;3;4"},
    {6, "1027;Olsen, Kari;10;10;10;11"},
    {7, "1028;\"Fisk; Per\";20;21;20;20"},
    {8, "1029;Siri Dahl;9;9;9"},
};

// Must stay above fiksturer, which copies it: globals in one source file are initialised in the
// order they are defined.
const std::string overskrift = "Nr;Navn;Plass 1;Plass 2;Plass 3;Plass 4";

// A sheet as it is to read, whole and without a formula lacking its value.
struct forventet {
  std::string navn;
  bool synlig;
  // Column indexes counted from 0. In the skjult fixture 2 is Telefon, the third column.
  std::vector<std::size_t> skjulte;
  std::vector<rad> rader;
};

// One expectation stands for three saved files. It has no field for the format, so a difference
// between .fods, .ods and .xlsx shows as a failure.
struct fikstur {
  const char* navn;
  std::vector<forventet> arkene;
};

// Values are expected in one fixed form, not as the sheet displays them: a date as 14.03.2026, a
// percentage as 0.25, booleans as SANN and USANN. Empty cells inside a row keep their semicolons,
// so "1028;Siri Dahl;1;;;2" has two empty dates between the places. A formula's error code, such
// as #N/A, is text like any other. A hidden row is still given, with true as its third member, and
// a hidden sheet such as Arkiv is still listed.
const std::vector<fikstur> fiksturer = {
    {"medlemmer", {{"Medlemmer", true, {}, medlemsrader}}},
    {"sesong-datoer",
     {{"Sesong",
       true,
       {},
       {{1, "Sesongen 2026 – snittet av de fire siste plasseringene"},
        {2,
         "Nr;Navn;14.03.2026;11.04.2026;09.05.2026;06.06.2026;04.07.2026;"
         "01.08.2026;29.08.2026;12.09.2026;26.09.2026;03.10.2026"},
        {3, "1023;Kåre Olsen;3;5;7;9;4;6;;2;8;5"},
        {4, "1024;Åse Ødegård;12;;30;7;;;;1"},
        {5, "1025;Bjørn Sæther;40;35;31;60;42;33"},
        {6, "1026;Per Hansen"},
        {7, "1027;Hege Sørensen;;;;;;;4;;9;2"},
        {8, "1028;Siri Dahl;1;;;2;;;3;;;4"}}}}},
    {"skjult",
     {{"Medlemmer",
       true,
       {2},
       {{1, "Nr;Navn;Telefon;Plass 1;Plass 2;Plass 3;Plass 4"},
        {2, "1023;Kåre Olsen;912 34 567;3;5;7;9"},
        {3, "1024;Åse Ødegård;987 65 432;12;30;7;1", true},
        {4, "1025;Siri Dahl;41 22 33 44;9;9;9;2"}}}}},
    {"flere-ark",
     {{"Herrer",
       true,
       {},
       {{1, overskrift},
        {2, "1023;Kåre Olsen;3;5;7;9"},
        {3, "1025;Per Hansen;40;35;31;60"}}},
      {"Damer", true, {}, {{1, overskrift}, {2, "1024;Åse Ødegård;12;30;7;1"}}},
      {"Arkiv",
       false,
       {},
       {{1, overskrift}, {2, "1001;Gammel Medlem;1;1;1;1"}}},
      {"Junior", true, {}, {{1, overskrift}, {2, "1030;Lille Per;2;4;6;8"}}}}},
    {"formler",
     {{"Medlemmer",
       true,
       {},
       {{1, "Klubbmesterskapet 2026"},
        {2, overskrift},
        {3, "1023;Kåre Olsen;3;5;7;9"},
        {4, "1024;Åse Ødegård;12;30;#N/A;1"},
        {5, "1025;Per Hansen;40;#DIV/0!;31;40"}}}}},
    {"celletyper",
     {{"Celler",
       true,
       {},
       {{1, "Art;Verdi"},
        {2, "dato;15.03.2019"},
        {3, "måned;01.03.2019"},
        {4, "tid;10:30:00"},
        {5, "dato og tid;15.03.2019 18:45:30"},
        {6, "sann;SANN;USANN"},
        {7, "prosent;0.25"},
        {8, "valuta;30"},
        {9, "tall;39.9;-0.5;100000000000000000000"},
        {10, "linjer;Ola Nordmann"},
        {11, "rik tekst;Åse Ødegård;to  blanke"},
        {12, "gjentatt;7;7;7;;;;langt ute"},
        {13, "sitat;\"Fisk; Per\";\"\"\"Sjøbjørn\"\"\";\" blank foran\""}}}}},
};

// The ASSERT on the number of sheets leaves this function alone, not the test, so indexing below
// stays within both lists and the caller goes on to the next file.
void sammenlign(const lest_bok& b, const std::vector<forventet>& arkene) {
  EXPECT_EQ(b.feil, "");
  ASSERT_EQ(b.arkene.size(), arkene.size());
  for (std::size_t i = 0; i < arkene.size(); ++i) {
    SCOPED_TRACE(arkene[i].navn);
    EXPECT_EQ(b.arkene[i].navn, arkene[i].navn);
    EXPECT_EQ(b.arkene[i].synlig, arkene[i].synlig);
    EXPECT_EQ(b.arkene[i].skjulte, arkene[i].skjulte);
    EXPECT_EQ(b.arkene[i].rader, arkene[i].rader);
    // Holds for the formler fixture too: its formulas were saved with their results, and error
    // codes count as results.
    EXPECT_FALSE(b.arkene[i].uten_verdi);
    EXPECT_EQ(b.arkene[i].feil, "");
  }
}

TEST_F(arbeidsbok_test, arbeidsbokene_libreoffice_lagret) {
  for (const fikstur& f : fiksturer) {
    for (const char* slag : {".fods", ".ods", ".xlsx"}) {
      const std::string fil = std::string(f.navn) + slag;
      SCOPED_TRACE(fil);
      sammenlign(les_bok(std::string(TESTDATA) + "/" + fil), f.arkene);
    }
  }
}

// Pulls rows until neste gives false, then checks the reader's fault, so a sheet cut short by an
// error cannot pass for a whole one. The same arkrad is filled again on each turn, which is why
// its members are copied out.
std::vector<rad> rader_av(arkleser& l) {
  std::vector<rad> ut;
  arkrad r;
  while (l.neste(r)) ut.push_back({r.nummer, r.tekst, r.skjult});
  EXPECT_EQ(tekst_for(l.feil()), "");
  return ut;
}

// The sheets of one document read in any order, and side by side: each
// gives its own rows, whether its reader goes on from the one before or
// reads anew.
TEST_F(arbeidsbok_test, arkene_i_hvilken_som_helst_rekkefolge) {
  // These are the sheets at index 0, 2 and 3 of flere-ark. The hidden Arkiv keeps its place in the
  // numbering, and Damer at index 1 is skipped over without being read.
  const std::vector<rad> herrer = {{1, overskrift},
                                   {2, "1023;Kåre Olsen;3;5;7;9"},
                                   {3, "1025;Per Hansen;40;35;31;60"}};
  const std::vector<rad> arkiv = {{1, overskrift},
                                  {2, "1001;Gammel Medlem;1;1;1;1"}};
  const std::vector<rad> junior = {{1, overskrift},
                                   {2, "1030;Lille Per;2;4;6;8"}};
  // In both formats the sheets lie one after another in a single XML document, so reaching a sheet
  // means getting past those before it.
  for (const char* slag : {".fods", ".ods"}) {
    SCOPED_TRACE(slag);
    const std::string sti = std::string(TESTDATA) + "/flere-ark" + slag;
    // The workbook and its readers work from this descriptor, and the test closes it itself after
    // the last row is read.
    const int fd = open(sti.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    bokfeil f;
    const auto bok = apne_arbeidsbok(fd, f);
    ASSERT_NE(bok, nullptr);
    // The order covers going back (2 to 0), forward past unread sheets (0 to 3) and the same sheet
    // twice. The reader that les returns is a temporary that lives until the end of the statement,
    // long enough for rader_av to empty it.
    EXPECT_EQ(rader_av(*bok->les(2)), arkiv);
    EXPECT_EQ(rader_av(*bok->les(0)), herrer);
    EXPECT_EQ(rader_av(*bok->les(3)), junior);
    EXPECT_EQ(rader_av(*bok->les(3)), junior);
    // One read halfway while the next is read.
    const auto forste = bok->les(0);
    arkrad r;
    // Takes the header row only. The other reader then runs through sheet 2 to its end, and the
    // next call here must still give row 2 of sheet 0.
    ASSERT_TRUE(forste->neste(r));
    EXPECT_EQ(rader_av(*bok->les(2)), arkiv);
    ASSERT_TRUE(forste->neste(r));
    EXPECT_EQ(r.tekst, herrer[1].tekst);
    close(fd);
  }
}

// A flat workbook of the tables given, in a file of its own.
class flat_bok {
 public:
  // The table fragments go inside office:spreadsheet and the styles before office:body. The root
  // declares the namespace prefixes, so fragments can use them without declarations of their own.
  // The fragments are pasted in unescaped.
  explicit flat_bok(const std::string& tabeller, const std::string& stiler = "",
                    const std::string& rot = "office:document") {
    // mkstemp replaces the X's in place, so the name has to be a writable array, and it is copied
    // to sti_ only after the call.
    char navn[] = "/tmp/arbeidsbok-XXXXXX";
    const int fd = mkstemp(navn);
    // The fatal ASSERT macros cannot be used in a constructor, as they return from the function,
    // hence EXPECT.
    EXPECT_GE(fd, 0);
    sti_ = navn;
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + rot +
        " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
        " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
        " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
        " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
        " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
        " xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:"
        "xmlns:calcext:1.0\">" +
        stiler + "<office:body><office:spreadsheet>" + tabeller +
        "</office:spreadsheet></office:body></" + rot + ">";
    EXPECT_EQ(write(fd, xml.data(), xml.size()),
              static_cast<ssize_t>(xml.size()));
    close(fd);
  }
  // In flat_bok(...).les() the object lives to the end of the full expression, so the file is
  // there while it is read and gone before the result is checked.
  ~flat_bok() { std::remove(sti_.c_str()); }
  lest_bok les() const { return les_bok(sti_); }

 private:
  std::string sti_;
};

std::string tabell(const std::string& rader, const std::string& navn = "A") {
  return "<table:table table:name=\"" + navn + "\">" + rader + "</table:table>";
}

// Gives no value type, so the cell's value has to come from its paragraphs.
std::string celle(const std::string& innhold) {
  return "<table:table-cell>" + innhold + "</table:table-cell>";
}

// The opposite of celle: a value attribute and no paragraph. The extra attributes are pasted
// straight after a closing quote and must begin with a blank, as in rad_av.
std::string tall(const std::string& verdi, const std::string& attr = "") {
  return "<table:table-cell office:value-type=\"float\" office:value=\"" +
         verdi + "\"" + attr + "/>";
}

std::string rad_av(const std::string& celler, const std::string& attr = "") {
  return "<table:table-row" + attr + ">" + celler + "</table:table-row>";
}

// For documents of one sheet that should read without a fault. If the number of sheets is wrong it
// returns no rows, which avoids indexing an empty list and also fails the caller's comparison.
std::vector<rad> rader_i(const std::string& rader) {
  const lest_bok b = flat_bok(tabell(rader)).les();
  EXPECT_EQ(b.feil, "");
  if (b.arkene.size() != 1) return {};
  EXPECT_EQ(b.arkene[0].feil, "");
  return b.arkene[0].rader;
}

// The rules for a cell's text: paragraphs are joined by a blank, a line break or tab becomes one
// blank, and text:s gives as many as text:c says. A run of white space in the XML counts as one
// blank and is dropped at a paragraph's ends. Annotations and drawings inside the cell are not
// part of its value. A typed value goes before the paragraphs, except for an error cell, where the
// paragraph holds the code and office:value is just 0.
TEST_F(arbeidsbok_test, tekst_i_avsnittene) {
  struct tilfelle {
    const char* navn;
    std::string celle;
    std::string tekst;
  };
  // 39.99999999999999 has 16 significant digits; at 15 it rounds to 40. A duration is not wrapped
  // at a day, so PT36H stays 36:00:00.
  const tilfelle tilfeller[] = {
      {"avsnitt_med_blank_mellom", celle("<text:p>Ola</text:p><text:p>Nordmann</text:p>"),
       "Ola Nordmann"},
      {"linjeskift_og_tabulator",
       celle("<text:p>a<text:line-break/>b<text:tab/>c</text:p>"), "a b c"},
      {"blanke_med_antall", celle("<text:p>a<text:s text:c=\"3\"/>b</text:p>"),
       "a   b"},
      {"blank_og_s", celle("<text:p>a <text:s/>b</text:p>"), "a  b"},
      {"hvitt_i_xml_er_en_blank",
       celle("<text:p>\n  Ola \n  Nordmann\n</text:p>"), "Ola Nordmann"},
      {"span_og_lenke",
       celle("<text:p><text:span>Å</text:span>se <text:a>Ø</text:a>degård</text:p>"),
       "Åse Ødegård"},
      {"kommentar_og_tegning_er_ikke_verdien",
       celle("<office:annotation><text:p>merknad</text:p></office:annotation>"
             "<text:p>1023</text:p><draw:frame><text:p>bilde</text:p></draw:frame>"),
       "1023"},
      {"streng_verdi_foran_avsnittene",
       "<table:table-cell office:value-type=\"string\" office:string-value=\"ja\">"
       "<text:p>nei</text:p></table:table-cell>",
       "ja"},
      {"feilkode",
       "<table:table-cell table:formula=\"of:=NA()\" office:value-type=\"float\""
       " office:value=\"0\" calcext:value-type=\"error\"><text:p>#N/A</text:p>"
       "</table:table-cell>",
       "#N/A"},
      {"tall_ved_15_sifre", tall("39.99999999999999"), "40"},
      {"tall_som_vist_med_desimal",
       "<table:table-cell office:value-type=\"float\" office:value=\"30\">"
       "<text:p>30,0</text:p></table:table-cell>",
       "30"},
      {"tid_over_et_dogn",
       "<table:table-cell office:value-type=\"time\" office:time-value="
       "\"PT36H00M00S\"/>",
       "36:00:00"},
      {"dato_og_tid",
       "<table:table-cell office:value-type=\"date\" office:date-value="
       "\"2026-03-14T09:05:00\"/>",
       "14.03.2026 09:05:00"},
      {"usann",
       "<table:table-cell office:value-type=\"boolean\" office:boolean-value="
       "\"false\"/>",
       "USANN"},
  };
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    EXPECT_EQ(rader_i(rad_av(t.celle)), (std::vector<rad>{{1, t.tekst}}));
  }
}

// The first row is 1 and the million empty ones take 2 to 1000001, so the repeated pair lands on
// 1000002 and 1000003. In it the ones fill columns 1 and 2, 9997 empty cells follow, and the 2
// stands in column 10000, hence 9998 semicolons. The last empty block would run to row 2048575,
// past the sheet's bound of 1048576, but raises no fault because it holds nothing.
TEST_F(arbeidsbok_test, gjentatte_rader_og_celler) {
  // A sheet's empty trailing rows and a wide empty cell cost nothing; a
  // repeat that holds something is given each time.
  EXPECT_EQ(
      rader_i(rad_av(celle("<text:p>a</text:p>")) +
              "<table:table-row table:number-rows-repeated=\"1000000\">"
              "<table:table-cell table:number-columns-repeated=\"16384\"/>"
              "</table:table-row>" +
              rad_av(tall("1", " table:number-columns-repeated=\"2\"") +
                         "<table:table-cell table:number-columns-repeated="
                         "\"9997\"/>" +
                         tall("2"),
                     " table:number-rows-repeated=\"2\"") +
              "<table:table-row table:number-rows-repeated=\"1048572\">"
              "<table:table-cell table:number-columns-repeated=\"16384\"/>"
              "</table:table-row>"),
      (std::vector<rad>{{1, "a"},
                        {1000002, "1;1" + std::string(9998, ';') + "2"},
                        {1000003, "1;1" + std::string(9998, ';') + "2"}}));
}

// A cell covered by a merge keeps its column but loses its text, giving "tittel;;3". Collapsed and
// filtered rows are both given as hidden. The empty collapsed row 4 is not given but is counted,
// so the last row is 5.
TEST_F(arbeidsbok_test, sammenslatte_skjulte_og_filtrerte) {
  EXPECT_EQ(rader_i("<table:table-column table:number-columns-repeated=\"2\"/>" +
                    rad_av("<table:table-cell table:number-columns-spanned=\"2\""
                           " office:value-type=\"string\"><text:p>tittel</text:p>"
                           "</table:table-cell><table:covered-table-cell "
                           "office:value-type=\"string\"><text:p>skjult</text:p>"
                           "</table:covered-table-cell>" +
                           tall("3")) +
                    rad_av(tall("1"), " table:visibility=\"collapse\"") +
                    rad_av(tall("2"), " table:visibility=\"filter\"") +
                    rad_av("", " table:visibility=\"collapse\"") +
                    rad_av(tall("4"))),
            (std::vector<rad>{{1, "tittel;;3"},
                              {2, "1", true},
                              {3, "2", true},
                              {5, "4"}}));
  // The first column has index 0 and is seen; the repeat hides 1, 2 and 3; 4 is seen; the one
  // inside table-columns is 5. Grouped columns thus count on in the same sequence.
  const lest_bok b =
      flat_bok(tabell("<table:table-column/><table:table-column "
                      "table:visibility=\"collapse\" "
                      "table:number-columns-repeated=\"3\"/><table:table-column/>"
                      "<table:table-columns><table:table-column table:visibility="
                      "\"collapse\"/></table:table-columns>" +
                      rad_av(tall("1"))))
          .les();
  ASSERT_EQ(b.arkene.size(), 1u);
  EXPECT_EQ(b.arkene[0].skjulte, (std::vector<std::size_t>{1, 2, 3, 5}));
}

// A sheet is hidden through the style its table names, so the style's mere presence must change
// nothing. The empty sheet in the middle is still listed and does not shift the one after it.
TEST_F(arbeidsbok_test, arkene_og_om_de_vises) {
  const lest_bok b =
      flat_bok(tabell(rad_av(tall("1")), "Første") + tabell("", "Skjult") +
                   tabell(rad_av(tall("3")), "Tredje"),
               "<office:automatic-styles><style:style style:name=\"ta1\" "
               "style:family=\"table\"><style:table-properties "
               "table:display=\"false\"/></style:style></office:automatic-styles>")
          .les();
  ASSERT_EQ(b.arkene.size(), 3u);
  EXPECT_EQ(b.arkene[0].navn, "Første");
  EXPECT_EQ(b.arkene[1].navn, "Skjult");
  EXPECT_EQ(b.arkene[2].rader, (std::vector<rad>{{1, "3"}}));
  // The style is not named by a table: every one is seen.
  EXPECT_TRUE(b.arkene[1].synlig);
  // Here the first table does name ta1, and display="false" takes effect. The second names no
  // style and is seen, although the hiding style exists in the same document.
  const lest_bok skjult =
      flat_bok("<table:table table:name=\"S\" table:style-name=\"ta1\"/>" +
                   tabell(rad_av(tall("1")), "V"),
               "<office:automatic-styles><style:style style:name=\"ta1\" "
               "style:family=\"table\"><style:table-properties "
               "table:display=\"false\"/></style:style></office:automatic-styles>")
          .les();
  ASSERT_EQ(skjult.arkene.size(), 2u);
  EXPECT_FALSE(skjult.arkene[0].synlig);
  EXPECT_TRUE(skjult.arkene[1].synlig);
}

// The missing result leaves an empty cell in its place, so 3 stays in the third column. It is
// reported by a flag on the sheet, not as a fault.
TEST_F(arbeidsbok_test, formel_uten_verdi_er_en_tom_celle) {
  const lest_bok b = flat_bok(tabell(rad_av(
                                  tall("1") +
                                  "<table:table-cell table:formula=\"of:=1+1\"/>" +
                                  tall("3"))))
                         .les();
  ASSERT_EQ(b.arkene.size(), 1u);
  EXPECT_EQ(b.arkene[0].rader, (std::vector<rad>{{1, "1;;3"}}));
  EXPECT_TRUE(b.arkene[0].uten_verdi);
}

TEST_F(arbeidsbok_test, grensene) {
  struct tilfelle {
    const char* navn;
    std::string rader;
    std::vector<rad> gitt;  // the rows before the fault
    std::string feil;
  };
  // Fills all rows but the last allowed one, so the next row is 1048576 and the one after it is
  // past the bound.
  const std::string tom_rad =
      "<table:table-row table:number-rows-repeated=\"1048575\"/>";
  // Repeats are weighed before anything is given: 10 cells times 1000001 rows is 10000010, over 10
  // million, and not one row comes out. Two paragraphs of 600000 bytes pass 1048576 together
  // though neither does alone. For the text of a whole sheet, 2001 bytes times 600000 rows is
  // 1200600000, over the 1073741824 of 1 GiB, while its rows and cells are within their bounds.
  const tilfelle tilfeller[] = {
      {"kolonne_16385",
       rad_av(tall("1")) +
           rad_av("<table:table-cell table:number-columns-repeated=\"16384\"/>" +
                  tall("2")),
       {{1, "1"}},
       "arbeidsboken er for stor (over 16384 kolonner)"},
      {"gjentatt_celle_forbi_siste_kolonne",
       rad_av(tall("1", " table:number-columns-repeated=\"16385\"")),
       {},
       "arbeidsboken er for stor (over 16384 kolonner)"},
      {"rad_1048577",
       tom_rad + rad_av(tall("1")) + rad_av(tall("2")),
       {{1048576, "1"}},
       "arbeidsboken er for stor (over 1048576 rader)"},
      {"gjentatt_rad_forbi_siste",
       rad_av(tall("1"), " table:number-rows-repeated=\"1048577\""),
       {},
       "arbeidsboken er for stor (over 1048576 rader)"},
      {"over_10_millioner_celler",
       rad_av(tall("1", " table:number-columns-repeated=\"10\""),
              " table:number-rows-repeated=\"1000001\""),
       {},
       "arbeidsboken er for stor (over 10 millioner celler)"},
      {"celle_over_1_mib",
       rad_av(celle("<text:p>" + std::string(600000, 'x') + "</text:p><text:p>" +
                    std::string(600000, 'y') + "</text:p>")),
       {},
       "arbeidsboken er for stor (en celle med over 1 MiB tekst)"},
      {"over_1_gib_tekst_med_gjentak",
       rad_av(celle("<text:p>a<text:s text:c=\"2000\"/></text:p>"),
              " table:number-rows-repeated=\"600000\""),
       {},
       "arbeidsboken er for stor (over 1 GiB tekst)"},
      {"blanke_over_1_mib",
       rad_av(celle("<text:p>a<text:s text:c=\"2000000\"/></text:p>")),
       {},
       "arbeidsboken er for stor (en celle med over 1 MiB tekst)"},
  };
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    const lest_bok b = flat_bok(tabell(t.rader)).les();
    ASSERT_EQ(b.arkene.size(), 1u);
    EXPECT_EQ(b.arkene[0].rader, t.gitt);
    EXPECT_EQ(b.arkene[0].feil, t.feil);
    // The fault is the sheet's, but the kind is expected on the book's result as well.
    EXPECT_EQ(b.art, bokfeil::art::for_stor);
  }
}

// The bounds include their last value: 1048575 empty rows and 16383 empty cells put the 1 in the
// very last cell of the largest sheet.
TEST_F(arbeidsbok_test, akkurat_innenfor_grensene) {
  const lest_bok b =
      flat_bok(tabell("<table:table-row table:number-rows-repeated=\"1048575\"/>" +
                      rad_av("<table:table-cell table:number-columns-repeated="
                             "\"16383\"/>" +
                             tall("1"))))
          .les();
  ASSERT_EQ(b.arkene.size(), 1u);
  EXPECT_EQ(b.arkene[0].feil, "");
  EXPECT_EQ(b.arkene[0].rader,
            (std::vector<rad>{{1048576, std::string(16383, ';') + "1"}}));
}

TEST_F(arbeidsbok_test, ikke_en_arbeidsbok) {
  struct tilfelle {
    const char* navn;
    std::string innhold;
    bokfeil::art art;
  };
  // A file whose start does not show a workbook is ikke_bok, and so is a well-formed
  // office:document holding text and no spreadsheet. Once the root is an office:document, a
  // cut-off tag or a DTD is a fault in the XML instead.
  const tilfelle tilfeller[] = {
      {"tekst", "Nr;Navn\n1;Ola\n", bokfeil::art::ikke_bok},
      {"annen_xml", "<?xml version=\"1.0\"?><liste><rad/></liste>",
       bokfeil::art::ikke_bok},
      {"tekstdokument",
       "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:"
       "office:1.0\"><office:body><office:text/></office:body></office:document>",
       bokfeil::art::ikke_bok},
      {"tom", "", bokfeil::art::ikke_bok},
      {"avkortet",
       "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:"
       "office:1.0\"><office:body><office:spread",
       bokfeil::art::xml},
      {"dtd",
       "<?xml version=\"1.0\"?><!DOCTYPE office:document [<!ENTITY x \"y\">]>"
       "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:"
       "office:1.0\"/>",
       bokfeil::art::xml},
  };
  for (const tilfelle& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    char navn[] = "/tmp/arbeidsbok-XXXXXX";
    const int fd = mkstemp(navn);
    ASSERT_GE(fd, 0);
    // Written directly because flat_bok would wrap the content in a valid workbook.
    ASSERT_EQ(write(fd, t.innhold.data(), t.innhold.size()),
              static_cast<ssize_t>(t.innhold.size()));
    close(fd);
    const lest_bok b = les_bok(navn);
    std::remove(navn);
    EXPECT_EQ(b.art, t.art);
    EXPECT_TRUE(b.arkene.empty());
  }
}

TEST_F(arbeidsbok_test, ugyldig_xml_i_en_flat_bok) {
  // A flat workbook's sheets are listed by a pass over the whole: its
  // fault is found there.
  const lest_bok b =
      flat_bok(tabell(rad_av(tall("1")) + rad_av(tall("2")) + "<table:table-row>"
                      "<table:table-cell></table:table-row>"))
          .les();
  // The two good rows before the bad tag are not given either: with no sheet listed there is no
  // reader to give them.
  ASSERT_EQ(b.arkene.size(), 0u);
  EXPECT_EQ(b.art, bokfeil::art::xml);
  EXPECT_EQ(b.feil, "ugyldig XML");
}

// A plain TEST, without the fixture, so it also runs in a build that cannot read workbooks. A
// fresh bokfeil means no fault and gives an empty text; the part's name and its colon appear only
// when del is filled in.
TEST(tekst_for, delen_foran_teksten) {
  bokfeil f;
  EXPECT_EQ(tekst_for(f), "");
  f.hva = bokfeil::art::xml;
  f.del = "xl/worksheets/sheet1.xml";
  f.tekst = "ugyldig XML";
  EXPECT_EQ(tekst_for(f), "xl/worksheets/sheet1.xml: ugyldig XML");
  f.del.clear();
  f.hva = bokfeil::art::for_stor;
  f.tekst = "arbeidsboken er for stor";
  EXPECT_EQ(tekst_for(f), "arbeidsboken er for stor");
}

}  // namespace
