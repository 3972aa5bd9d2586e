// A workbook's sheets as lists: Office Open XML (.xlsx) and OpenDocument
// (.ods) in their zip, and flat OpenDocument (.fods). Each sheet read
// gives its rows one by one, its cells typed and made text as a list's
// fields are: numbers as the number they are, dates as DD.MM.YYYY, times
// as HH:MM:SS, booleans as SANN or USANN, a formula by its stored value.
#ifndef SNITTPLASSERING_ARBEIDSBOK_H
#define SNITTPLASSERING_ARBEIDSBOK_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "linjenummer.h"
#include "system.h"

// Whether this build reads workbooks (it may be built without zlib or an
// XML reader): where not, apne fails with bokfeil::art::ikke_bygget.
extern const bool leser_arbeidsbok;

struct bokfeil {
  enum class art {
    ingen,
    ikke_bygget,  // this build reads no workbooks
    ikke_bok,     // a zip that is no workbook
    zip,          // the container is broken: hva says how
    xml,          // an entry's XML is broken: hva says how
    for_stor,     // past the bounds a workbook may have
    lesefeil,     // the system failed: sys
  };
  art hva = art::ingen;
  std::string del;    // the entry or sheet it is about, if any
  std::string tekst;  // what is wrong, in the program's words
  systemfeil sys;
};

// The message's words for a fault: "xl/worksheets/sheet1.xml: ugyldig
// XML", "arbeidsboken er for stor".
std::string tekst_for(const bokfeil& f);

struct ark {
  std::string navn;
  bool synlig = true;
};

// One row of a sheet that holds something.
struct arkrad {
  linjenummer nummer = 0;  // the sheet's row number, from 1
  // Its cells from column A, joined by ';', each quoted where csvfelt's
  // ma_siteres(celle, ';') says so: split at ';' it gives the cells back.
  // Line breaks in a cell are blanks, as in a list's record. Hidden
  // columns are there, as they are in the sheet.
  std::string tekst;
  bool skjult = false;  // a hidden or filtered row
};

class arkleser {
 public:
  virtual ~arkleser() = default;
  // The next row that holds something, valid until the next call; false
  // at the sheet's end or on a fault, which feil() then names.
  virtual bool neste(arkrad& rad) = 0;
  virtual const bokfeil& feil() const = 0;
  // The hidden columns, 0-based and rising: known before the first row.
  virtual const std::vector<std::size_t>& skjulte_kolonner() const = 0;
  // Whether a formula cell so far had no stored value.
  virtual bool formel_uten_verdi() const = 0;
};

class arbeidsbok {
 public:
  virtual ~arbeidsbok() = default;
  virtual const std::vector<ark>& arkene() const = 0;
  // Reads sheet i of arkene(), from its first row.
  virtual std::unique_ptr<arkleser> les(std::size_t i) = 0;
};

// The workbook in fd, a regular file read by offset; nullptr and feil set
// where it cannot be read.
std::unique_ptr<arbeidsbok> apne_arbeidsbok(int fd, bokfeil& feil);

#endif
