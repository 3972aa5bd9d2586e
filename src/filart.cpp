// Files told apart by their signatures.
#include "filart.h"

#include <algorithm>
#include <iterator>

namespace {

// Tells a file's kind by comparing its first bytes with a table of signatures, then with the words
// that open XML; bytes that match neither are text. filart_behov puts the question the other way
// round, whether the bytes so far are an unfinished start of a signature or of XML, and so how
// many filart_for needs. tekst_for gives the words for the kinds turned away.
bool begynner(std::string_view s, std::string_view med) {
  return s.substr(0, med.size()) == med;
}

// The signatures a file's first bytes are known by.
constexpr std::string_view signaturer[] = {
    {"PK\x03\x04", 4},
    {"PK\x05\x06", 4},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8},
    {"%PDF-", 5},
    {"\x89PNG\r\n\x1A\n", 8},
    {"\xFF\xD8\xFF", 3},
    {"GIF87a", 6},
    {"GIF89a", 6},
};

// The words that open XML, after a UTF-8 mark and blanks.
constexpr std::string_view xml_start[] = {"<?xml", "<office:document"};
constexpr std::string_view utf8_merke = "\xEF\xBB\xBF";
constexpr std::string_view xml_blanke = " \t\r\n";

// Whether more bytes after s could make it XML's start.
bool kan_bli_xml(std::string_view s) {
  // Empty input, or a mark cut short such as EF BB, may still go on to XML.
  if (s.size() < utf8_merke.size() && begynner(utf8_merke, s)) return true;
  if (begynner(s, utf8_merke)) s.remove_prefix(utf8_merke.size());
  const std::size_t i = s.find_first_not_of(xml_blanke);
  if (i == std::string_view::npos) return true;
  s.remove_prefix(i);
  return std::any_of(std::begin(xml_start), std::end(xml_start),
                     [s](std::string_view ord) {
                       // Strictly shorter: "<?x" may still become "<?xml", but the whole word
                       // needs no more bytes.
                       return s.size() < ord.size() && begynner(ord, s);
                     });
}

// XML, after a UTF-8 mark and blanks: its declaration, or a flat
// workbook's root with none.
bool er_xml(std::string_view s) {
  if (begynner(s, "\xEF\xBB\xBF")) s.remove_prefix(3);
  const std::size_t i = s.find_first_not_of(xml_blanke);
  if (i == std::string_view::npos) return false;
  s.remove_prefix(i);
  return std::any_of(std::begin(xml_start), std::end(xml_start),
                     [s](std::string_view ord) { return begynner(s, ord); });
}

}  // namespace

filart filart_for(std::string_view s) {
  // Runs parallel to signaturer: a signature added there needs its kind at the same index here.
  constexpr filart arter[] = {filart::zip,   filart::zip,   filart::ole2,
                              filart::pdf,   filart::bilde, filart::bilde,
                              filart::bilde, filart::bilde};
  for (std::size_t i = 0; i < std::size(signaturer); ++i) {
    // A signature cut short does not match: "PK" alone ends up as text.
    if (begynner(s, signaturer[i])) return arter[i];
  }
  if (er_xml(s)) return filart::xml;
  return filart::tekst;
}

std::size_t filart_behov(std::string_view s) {
  std::size_t behov = s.size();
  for (const std::string_view signatur : signaturer) {
    if (s.size() < signatur.size() && begynner(signatur, s)) {
      // The longest signature still possible decides: "PK" gives 4, empty input 8.
      behov = std::max(behov, signatur.size());
    }
  }
  // One byte more at a time, since the blanks before XML may run to any length.
  if (kan_bli_xml(s)) behov = std::max(behov, s.size() + 1);
  return behov;
}

std::string_view tekst_for(filart art) {
  switch (art) {
    case filart::ole2:
      return "en Excel 97\u20132003-arbeidsbok leses ikke; lagre den som "
             ".xlsx eller CSV";
    case filart::pdf:
      return "en PDF-fil er ingen liste; lagre listen fra regnearket som "
             ".xlsx eller CSV";
    case filart::bilde:
      return "et bilde er ingen liste; lagre listen fra regnearket som "
             ".xlsx eller CSV";
    case filart::tekst:
    case filart::zip:
    case filart::xml:
      break;
  }
  return "";
}
