// An XML document read as a stream of events, without a DTD, entities
// or the network: libxml2's SAX2 on Linux (xml-posix.cpp), Windows' own
// XmlLite there (xml-win32.cpp). The events and the faults are alike on
// both, so that a workbook reads the same.
#ifndef SNITTPLASSERING_XML_H
#define SNITTPLASSERING_XML_H

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

// Where the document's bytes come from: up to n into buf; 0 at their
// end, -1 where the source failed (it keeps its own reason).
using xmlkilde = std::function<long(char* buf, std::size_t n)>;

// A name as the document binds it: its namespace's URI and its local part.
struct xmlnavn {
  std::string_view uri;
  std::string_view lokalt;
};

struct xmlattributt {
  xmlnavn navn;
  std::string_view verdi;  // entities and character references read
};

// What the reader hands on, in document order. The views are valid until
// the call returns. A receiver's false stops the reading (videre gives
// false and xmlfeil::stoppet).
class xmlmottaker {
 public:
  virtual ~xmlmottaker() = default;
  virtual bool start(const xmlnavn& navn, const xmlattributt* attributter,
                     std::size_t antall) = 0;
  virtual bool slutt(const xmlnavn& navn) = 0;
  // Character data, in one piece or several; whitespace between elements
  // too.
  virtual bool tekst(std::string_view tekst) = 0;
};

enum class xmlfeil {
  ingen,
  ugyldig,            // not well-formed, or cut off
  dtd,                // a DOCTYPE: no DTD and no entity is read
  for_dyp,            // nesting past maks_dybde
  for_mange_attributter,  // or namespace declarations past maks_navnerom
  for_lang_tekst,     // a text or an attribute's value past maks_tekst
  kilden_feilet,      // the source gave -1
  stoppet,            // the receiver said stop
};

class xmlleser {
 public:
  static constexpr std::size_t maks_dybde = 256;
  static constexpr std::size_t maks_attributter = 1000;
  static constexpr std::size_t maks_tekst = 1 << 20;
  // Namespace declarations in force at once: each name is looked up
  // among them.
  static constexpr std::size_t maks_navnerom = 256;

  xmlleser(xmlkilde kilde, xmlmottaker& mottaker);
  ~xmlleser();
  xmlleser(const xmlleser&) = delete;
  xmlleser& operator=(const xmlleser&) = delete;

  // Reads on: the events of at least one more read of the source, or of
  // the rest of the document, go to the receiver, so that a caller can
  // take what they gave before the whole is read. False once the document
  // is read to its end or has failed; feil() tells which.
  bool videre();
  xmlfeil feil() const;
  // The line of the document where it failed, from 1; 0 if not known.
  long linje() const;

 private:
  struct indre;
  std::unique_ptr<indre> indre_;
};

#endif
