// Files told apart by their signatures.
#include "filart.h"

namespace {

bool begynner(std::string_view s, std::string_view med) {
  return s.substr(0, med.size()) == med;
}

// XML, after a UTF-8 mark and blanks: its declaration, or a flat
// workbook's root with none.
bool er_xml(std::string_view s) {
  if (begynner(s, "\xEF\xBB\xBF")) s.remove_prefix(3);
  const std::size_t i = s.find_first_not_of(" \t\r\n");
  if (i == std::string_view::npos) return false;
  s.remove_prefix(i);
  return begynner(s, "<?xml") || begynner(s, "<office:document");
}

}  // namespace

filart filart_for(std::string_view s) {
  if (begynner(s, "PK\x03\x04") || begynner(s, "PK\x05\x06")) {
    return filart::zip;
  }
  if (begynner(s, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return filart::ole2;
  if (begynner(s, "%PDF-")) return filart::pdf;
  if (begynner(s, "\x89PNG\r\n\x1A\n") || begynner(s, "\xFF\xD8\xFF") ||
      begynner(s, "GIF87a") || begynner(s, "GIF89a")) {
    return filart::bilde;
  }
  if (er_xml(s)) return filart::xml;
  return filart::tekst;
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
