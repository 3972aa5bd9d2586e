// Where a workbook's XML comes from, a zip entry inflated as it is read
// or the file itself, and the faults of reading it in the program's words.
#ifndef SNITTPLASSERING_BOKKILDE_H
#define SNITTPLASSERING_BOKKILDE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "arbeidsbok.h"
#include "system.h"
#include "xml.h"
#include "zip.h"

class bokkilde {
 public:
  virtual ~bokkilde() = default;
  // Up to n bytes; 0 at the end, and on a fault too, which feilet() then
  // tells and feil names: the XML reader ends on what it was given, so
  // that the rows before a fault found at the entry's end (its CRC) are
  // read, and the source's fault stands before the XML's.
  long les(char* buf, std::size_t n);
  bool feilet() const { return feilet_; }
  virtual void feil(bokfeil& f) const = 0;
  // Reads what is left without its XML, so that a fault at the end is
  // found where the reader stopped before it; false on one.
  bool les_resten();
  // The entry's name, what a fault is about; "" for the file itself.
  const std::string& navn() const { return navn_; }

 protected:
  // Up to n bytes: 0 at the end, -1 on a fault.
  virtual long les_bytes(char* buf, std::size_t n) = 0;
  std::string navn_;

 private:
  bool feilet_ = false;
};

// The entry o of z, which must outlive it.
std::unique_ptr<bokkilde> oppforingskilde(std::shared_ptr<const zipfil> z,
                                          const zipoppforing& o);
// The whole of the regular file fd, read by offset from its start.
std::unique_ptr<bokkilde> filkilde(int fd);

// A zip's fault (from zipfil or zipleser) as a workbook's.
void sett_zipfeil(bokfeil& f, zipfeil z, const systemfeil& sys,
                  std::string_view del);
// An XML reader's fault while reading the document del.
void sett_xmlfeil(bokfeil& f, xmlfeil x, std::string_view del);
// A sheet past a bound: hvilken says which.
void sett_for_stor(bokfeil& f, std::string_view del, std::string_view hvilken);

// Reads k's document whole into m. False where it failed, feil then set:
// by m itself where m stopped with feil.hva set, by k where k failed. A
// stop of m's with feil.hva still ingen is an end m wished, true once the
// rest of k is read without a fault. The XML
// reader's own fault to x, where given.
bool les_xml(bokkilde& k, xmlmottaker& m, bokfeil& feil,
             xmlfeil* x = nullptr);

// Bytes a source gives the XML reader at a time: what a sheet reader
// keeps of rows before they are taken stays this small.
constexpr std::size_t xml_bit = 16 << 10;

// The namespaces of the parts read.
namespace ns {
constexpr std::string_view office =
    "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view table =
    "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view text =
    "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view style =
    "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
constexpr std::string_view calcext =
    "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";
constexpr std::string_view ooxml =
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view ooxml_strict =
    "http://purl.oclc.org/ooxml/spreadsheetml/main";
constexpr std::string_view relasjoner =
    "http://schemas.openxmlformats.org/package/2006/relationships";
}  // namespace ns

// The value of the attribute uri:lokalt among a[0..n), or nullptr.
const std::string_view* attributt(const xmlattributt* a, std::size_t n,
                                  std::string_view uri,
                                  std::string_view lokalt);

#endif
