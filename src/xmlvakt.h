// What the XML readers check on a document's bytes before their parser
// sees them. Bounds where the parser's own work would grow faster than
// the bytes: a start tag's attributes are compared pairwise as the tag is
// read, and the tag is read whole before any callback could count them.
// And references to entities no document here can declare, which not
// every XmlLite refuses.
#ifndef SNITTPLASSERING_XMLVAKT_H
#define SNITTPLASSERING_XMLVAKT_H

#include <cstddef>
#include <string>

#include "xml.h"

class xmlvakt {
 public:
  // Attributes and namespace declarations in one start tag; an
  // attribute's value, a text between two markups or CDATA as written,
  // in characters.
  static constexpr std::size_t maks_i_tag =
      xmlleser::maks_attributter + xmlleser::maks_navnerom;
  static constexpr std::size_t maks_verdi = 8 * xmlleser::maks_tekst;
  // A comment or a processing instruction, which no sheet needs long:
  // Wine's XmlLite crashes on a comment of 400 KB.
  static constexpr std::size_t maks_kommentar = std::size_t{64} * 1024;

  // How many of the n bytes may go on to the parser: all, or those before
  // the character that passed a bound, which feil() then names.
  std::size_t se(const char* data, std::size_t n);
  xmlfeil feil() const { return feil_; }
  // The line of the character that passed a bound, from 1.
  long linje() const { return linje_; }
  // What XmlLite as Wine has it is given after the bytes seen, at their
  // end, in the document's encoding: "?> " where they end inside a
  // processing instruction, which it would otherwise give the element
  // it is in again and again; a space after a markup's end, without which
  // it fails an assertion on a document of its XML declaration alone.
  // A document not well-formed stays so, and one well-formed too.
  std::string slutt_for_wine() const;

 private:
  enum class tilstand {
    tekst, mindre_enn, tag, verdi, sluttag, utrop, utrop_strek,
    kommentar, cdata, pi, deklarasjon, referanse,
  };
  enum class ref { navn, tall, heks };
  static bool lopende(tilstand t);
  static std::size_t grense(tilstand t);
  bool tegn(unsigned c);
  void inn_i(tilstand t);
  bool referanse_start(tilstand tilbake);
  bool referanse(unsigned c);

  // The document's units: bytes, or UTF-16's pairs (as the first bytes
  // tell), of which only the ASCII characters matter here.
  enum class enhet { ukjent, byte, utf16le, utf16be } enhet_ = enhet::ukjent;
  unsigned char forste_[2] = {0, 0};
  std::size_t i_forste_ = 0;
  int halv_ = -1;  // the first byte of a UTF-16 unit split by the reads
  tilstand tilstand_ = tilstand::tekst;
  unsigned kvote_ = 0;
  unsigned forrige_[2] = {0, 0};
  std::size_t antall_ = 0;   // '=' in the tag
  std::size_t lengde_ = 0;  // characters of the text, value or comment
  tilstand tilbake_ = tilstand::tekst;  // where a reference was
  ref ref_art_ = ref::navn;
  char ref_navn_[4] = {};
  std::size_t ref_lengde_ = 0;
  long linje_ = 1;
  xmlfeil feil_ = xmlfeil::ingen;
};

#endif
