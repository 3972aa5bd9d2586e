// Writes an Office Open XML workbook (.xlsx) from plain text, so that the
// tests and the bench make workbooks without LibreOffice:
//
//   lag_bok [OPTION...] OUT.xlsx [SHEET.txt...]
//
// Each SHEET.txt is one sheet, in order (none: standard input, one sheet);
// OUT.xlsx is - for standard output. A line is a row, ';' between its
// cells. A cell that is a number (-12, 3.5, 1e3) is written as a number,
// one that starts with '=' as a formula with no stored value, an empty one
// not at all (rows are sparse, as Excel writes them), any other as text.
// A cell in double quotes ("" for a quote) is text whatever it holds, and
// may hold ';'. The entries are deflated by zlib with their real CRCs.
//
//   --ark=NAME         the next sheet's name (given once a sheet; Ark1,
//                      Ark2... for those not named); more names than
//                      files add empty sheets
//   --delte            text in the shared strings (xl/sharedStrings.xml),
//                      not inline in the cells
//   --tomme-rader=N    N empty rows after the input's, each a row element
//                      without cells, as a writer leaves rows that carry
//                      only a format
//   --kolonner=N       each row's cells up to column N, those past the
//                      input's empty but for a style
//   --bombe[=MIB]      the first sheet padded with MIB MiB of blanks
//                      (default 300): past 256 MiB inflated it passes the
//                      size bound, below it only the 200:1 ratio's
//   --feil-crc         the first sheet's CRC off by one, in its local
//                      header and in the directory
//   --entitet          the first sheet's XML declares nested entities in
//                      a DOCTYPE and uses them in a cell of its first row
//   --avkort=N         the file cut short after its first N bytes
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "zipskriver.h"

namespace {

using zipskriving::deflater;
using zipskriving::zipdel;

const char* const hode =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char* const hovedrom =
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const relrom =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

[[noreturn]] void stopp(const std::string& hva) {
  std::cerr << "lag_bok: " << hva << '\n';
  std::exit(2);
}

std::string kolonne(std::size_t n) {  // 1 is A
  std::string navn;
  for (; n > 0; n = (n - 1) / 26)
    navn.insert(navn.begin(), static_cast<char>('A' + (n - 1) % 26));
  return navn;
}

// Text as XML character data or an attribute's value; control characters
// XML cannot hold are left out.
std::string xml(const std::string& tekst) {
  std::string ut;
  for (const char c : tekst) {
    switch (c) {
      case '&': ut += "&amp;"; break;
      case '<': ut += "&lt;"; break;
      case '>': ut += "&gt;"; break;
      case '"': ut += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n')
          ut += c;
    }
  }
  return ut;
}

bool tall(const std::string& s) {
  std::size_t i = 0;
  const auto sifre = [&s, &i]() {
    const std::size_t fra = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > fra;
  };
  if (i < s.size() && s[i] == '-') ++i;
  if (!sifre()) return false;
  if (i < s.size() && s[i] == '.' && (++i, !sifre())) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!sifre()) return false;
  }
  return i == s.size();
}

struct celle {
  std::string tekst;
  bool sitert = false;
};

std::vector<celle> celler(const std::string& linje) {
  std::vector<celle> ut(1);
  for (std::size_t i = 0; i < linje.size(); ++i) {
    const char c = linje[i];
    if (c == ';') {
      ut.emplace_back();
    } else if (c == '"' && ut.back().tekst.empty() && !ut.back().sitert) {
      ut.back().sitert = true;
      for (++i; i < linje.size(); ++i) {
        if (linje[i] != '"') {
          ut.back().tekst += linje[i];
        } else if (i + 1 < linje.size() && linje[i + 1] == '"') {
          ut.back().tekst += '"';
          ++i;
        } else {
          break;
        }
      }
    } else {
      ut.back().tekst += c;
    }
  }
  return ut;
}

struct valg {
  std::vector<std::string> navn;
  bool delte = false;
  std::size_t tomme_rader = 0;
  std::size_t kolonner = 0;
  std::size_t bombe = 0;  // MiB of blanks
  bool feil_crc = false;
  bool entitet = false;
  long long avkort = -1;
};

// An entry's bytes deflated as they are written, with their CRC and size.
struct del_under_skriving {
  explicit del_under_skriving(std::string navn, int strategi)
      : d(Z_DEFAULT_COMPRESSION, strategi) {
    ferdig.navn = std::move(navn);
  }
  void operator+=(const std::string& s) {
    buf += s;
    if (buf.size() >= (1u << 20)) tom();
  }
  void tom() {
    ferdig.crc = zipskriving::crc_av(buf, ferdig.crc);
    ferdig.utpakket += buf.size();
    d.skriv(buf);
    buf.clear();
  }
  zipdel slutt() {
    tom();
    ferdig.data = d.slutt();
    return std::move(ferdig);
  }
  deflater d;
  std::string buf;
  zipdel ferdig;
};

// The shared strings, each once, in the order first met.
struct delte_strenger {
  std::size_t indeks(const std::string& s) {
    ++antall;
    const auto [i, ny] = indekser.emplace(s, liste.size());
    if (ny) liste.push_back(s);
    return i->second;
  }
  std::map<std::string, std::size_t> indekser;
  std::vector<std::string> liste;
  std::size_t antall = 0;
};

std::string tekstelement(const std::string& s) {
  const bool blanke =
      !s.empty() && (s.front() == ' ' || s.back() == ' ' ||
                     s.find_first_of("\t\n") != std::string::npos);
  return std::string(blanke ? "<t xml:space=\"preserve\">" : "<t>") + xml(s) +
         "</t>";
}

zipdel ark_xml(std::size_t nummer, std::istream& inn, const valg& v,
               delte_strenger& delte) {
  const bool forste = nummer == 1;
  del_under_skriving ut("xl/worksheets/sheet" + std::to_string(nummer) + ".xml",
                        forste && v.bombe > 0 ? Z_RLE : Z_DEFAULT_STRATEGY);
  ut += hode;
  if (forste && v.entitet) {
    ut += "<!DOCTYPE worksheet [\n<!ENTITY e0 \"ha\">\n";
    for (int i = 1; i < 10; ++i) {
      std::string e = "<!ENTITY e" + std::to_string(i) + " \"";
      for (int k = 0; k < 10; ++k) e += "&e" + std::to_string(i - 1) + ";";
      ut += e + "\">\n";
    }
    ut += "]>\n";
  }
  ut += std::string("<worksheet xmlns=\"") + hovedrom + "\" xmlns:r=\"" +
        relrom + "\">";
  if (v.kolonner > 0)
    ut += "<cols><col min=\"1\" max=\"" + std::to_string(v.kolonner) +
          "\" width=\"10\"/></cols>";
  ut += "<sheetData>";
  std::string linje;
  std::size_t r = 0;
  while (std::getline(inn, linje)) {
    ++r;
    if (!linje.empty() && linje.back() == '\r') linje.pop_back();
    std::string rad;
    const std::vector<celle> cs = linje.empty() ? std::vector<celle>() : celler(linje);
    std::size_t k = 0;
    for (; k < cs.size(); ++k) {
      const celle& c = cs[k];
      if (c.tekst.empty() && !c.sitert) continue;
      const std::string ref = kolonne(k + 1) + std::to_string(r);
      if (!c.sitert && tall(c.tekst)) {
        rad += "<c r=\"" + ref + "\"><v>" + c.tekst + "</v></c>";
      } else if (!c.sitert && c.tekst[0] == '=') {
        rad += "<c r=\"" + ref + "\"><f>" + xml(c.tekst.substr(1)) + "</f></c>";
      } else if (v.delte) {
        rad += "<c r=\"" + ref + "\" t=\"s\"><v>" +
               std::to_string(delte.indeks(c.tekst)) + "</v></c>";
      } else {
        rad += "<c r=\"" + ref + "\" t=\"inlineStr\"><is>" +
               tekstelement(c.tekst) + "</is></c>";
      }
    }
    if (forste && v.entitet && r == 1) {
      rad += "<c r=\"" + kolonne(++k) +
             "1\" t=\"inlineStr\"><is><t>&e9;</t></is></c>";
    }
    for (++k; k <= v.kolonner; ++k)
      rad += "<c r=\"" + kolonne(k) + std::to_string(r) + "\" s=\"0\"/>";
    if (!rad.empty()) ut += "<row r=\"" + std::to_string(r) + "\">" + rad + "</row>";
  }
  for (std::size_t i = 0; i < v.tomme_rader; ++i)
    ut += "<row r=\"" + std::to_string(++r) + "\"/>";
  if (forste && v.bombe > 0) {
    const std::string blanke(1u << 20, ' ');
    for (std::size_t i = 0; i < v.bombe; ++i) ut += blanke;
  }
  ut += "</sheetData></worksheet>";
  zipdel d = ut.slutt();
  if (forste && v.feil_crc) d.crc ^= 1;
  return d;
}

zipdel fast(const std::string& navn, const std::string& innhold) {
  return zipskriving::del(navn, innhold);
}

}  // namespace

int main(int argc, char** argv) {
  valg v;
  std::vector<std::string> filer;
  std::string ut_sti;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto verdi = [&a](const char* navn) -> const char* {
      const std::size_t n = std::strlen(navn);
      return a.compare(0, n, navn) == 0 ? a.c_str() + n : nullptr;
    };
    const auto antall = [&a](const char* tekst) {
      char* slutt = nullptr;
      const long long n = std::strtoll(tekst, &slutt, 10);
      if (*tekst == '\0' || *slutt != '\0' || n < 0) stopp("not a count: " + a);
      return n;
    };
    if (const char* s = verdi("--ark=")) {
      v.navn.emplace_back(s);
    } else if (a == "--delte") {
      v.delte = true;
    } else if (const char* s = verdi("--tomme-rader=")) {
      v.tomme_rader = static_cast<std::size_t>(antall(s));
    } else if (const char* s = verdi("--kolonner=")) {
      v.kolonner = static_cast<std::size_t>(antall(s));
    } else if (a == "--bombe") {
      v.bombe = 300;
    } else if (const char* s = verdi("--bombe=")) {
      v.bombe = static_cast<std::size_t>(antall(s));
    } else if (a == "--feil-crc") {
      v.feil_crc = true;
    } else if (a == "--entitet") {
      v.entitet = true;
    } else if (const char* s = verdi("--avkort=")) {
      v.avkort = antall(s);
    } else if (a.size() > 1 && a[0] == '-') {
      stopp("unknown option " + a);
    } else if (ut_sti.empty()) {
      ut_sti = a;
    } else {
      filer.push_back(a);
    }
  }
  if (ut_sti.empty()) stopp("usage: lag_bok [OPTION...] OUT.xlsx [SHEET.txt...]");

  const std::size_t antall_ark = std::max<std::size_t>(
      std::max<std::size_t>(filer.size(), v.navn.size()), 1);
  delte_strenger delte;
  std::vector<zipdel> deler;
  std::string ark, arkrel, arktyper;
  for (std::size_t n = 1; n <= antall_ark; ++n) {
    std::istringstream tom;
    std::ifstream fil;
    std::istream* inn = &tom;
    if (filer.empty() && n == 1) {
      inn = &std::cin;
    } else if (n <= filer.size()) {
      fil.open(filer[n - 1], std::ios::binary);
      if (!fil) stopp("cannot read " + filer[n - 1]);
      inn = &fil;
    }
    deler.push_back(ark_xml(n, *inn, v, delte));
    const std::string nr = std::to_string(n);
    const std::string navn = n <= v.navn.size() ? v.navn[n - 1] : "Ark" + nr;
    ark += "<sheet name=\"" + xml(navn) + "\" sheetId=\"" + nr +
           "\" r:id=\"rId" + nr + "\"/>";
    arkrel += "<Relationship Id=\"rId" + nr + "\" Type=\"" + relrom +
              "/worksheet\" Target=\"worksheets/sheet" + nr + ".xml\"/>";
    arktyper += "<Override PartName=\"/xl/worksheets/sheet" + nr +
                ".xml\" ContentType=\"application/"
                "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+"
                "xml\"/>";
  }
  const std::string stiler = std::to_string(antall_ark + 1);
  const std::string strenger = std::to_string(antall_ark + 2);
  arkrel += "<Relationship Id=\"rId" + stiler + "\" Type=\"" + relrom +
            "/styles\" Target=\"styles.xml\"/>";
  arktyper +=
      "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/"
      "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
  if (v.delte) {
    std::string sst = std::string(hode) + "<sst xmlns=\"" + hovedrom +
                      "\" count=\"" + std::to_string(delte.antall) +
                      "\" uniqueCount=\"" + std::to_string(delte.liste.size()) +
                      "\">";
    for (const std::string& s : delte.liste)
      sst += "<si>" + tekstelement(s) + "</si>";
    deler.push_back(fast("xl/sharedStrings.xml", sst + "</sst>"));
    arkrel += "<Relationship Id=\"rId" + strenger + "\" Type=\"" + relrom +
              "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    arktyper +=
        "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\""
        "application/vnd.openxmlformats-officedocument.spreadsheetml."
        "sharedStrings+xml\"/>";
  }
  deler.push_back(fast(
      "xl/styles.xml",
      std::string(hode) + "<styleSheet xmlns=\"" + hovedrom +
          "\"><fonts count=\"1\"><font><sz val=\"10\"/><name val=\"Arial\"/>"
          "</font></fonts><fills count=\"2\"><fill><patternFill "
          "patternType=\"none\"/></fill><fill><patternFill "
          "patternType=\"gray125\"/></fill></fills><borders count=\"1\">"
          "<border/></borders><cellStyleXfs count=\"1\"><xf/></cellStyleXfs>"
          "<cellXfs count=\"1\"><xf xfId=\"0\"/></cellXfs></styleSheet>"));
  deler.push_back(fast("xl/workbook.xml",
                       std::string(hode) + "<workbook xmlns=\"" + hovedrom +
                           "\" xmlns:r=\"" + relrom + "\"><sheets>" + ark +
                           "</sheets></workbook>"));
  deler.push_back(fast("xl/_rels/workbook.xml.rels",
                       std::string(hode) +
                           "<Relationships xmlns=\"http://schemas."
                           "openxmlformats.org/package/2006/relationships\">" +
                           arkrel + "</Relationships>"));
  deler.insert(
      deler.begin(),
      fast("_rels/.rels",
           std::string(hode) +
               "<Relationships xmlns=\"http://schemas.openxmlformats.org/"
               "package/2006/relationships\"><Relationship Id=\"rId1\" "
               "Type=\"" + relrom + "/officeDocument\" "
               "Target=\"xl/workbook.xml\"/></Relationships>"));
  deler.insert(
      deler.begin(),
      fast("[Content_Types].xml",
           std::string(hode) +
               "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
               "content-types\"><Default Extension=\"rels\" ContentType=\""
               "application/vnd.openxmlformats-package.relationships+xml\"/>"
               "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
               "<Override PartName=\"/xl/workbook.xml\" ContentType=\""
               "application/vnd.openxmlformats-officedocument.spreadsheetml."
               "sheet.main+xml\"/>" + arktyper + "</Types>"));

  std::string bok = zipskriving::arkiv(deler);
  if (v.avkort >= 0 && static_cast<std::size_t>(v.avkort) < bok.size())
    bok.resize(static_cast<std::size_t>(v.avkort));
  if (ut_sti == "-") {
    std::cout.write(bok.data(), static_cast<std::streamsize>(bok.size()));
    std::cout.flush();
    if (!std::cout) stopp("cannot write to standard output");
  } else {
    std::ofstream ut(ut_sti, std::ios::binary);
    ut.write(bok.data(), static_cast<std::streamsize>(bok.size()));
    ut.close();
    if (!ut) stopp("cannot write " + ut_sti);
  }
  return 0;
}
