// Text from outside into the program's Windows-1252, one piece after
// another, as it is read.
#ifndef SNITTPLASSERING_DEKODER_H
#define SNITTPLASSERING_DEKODER_H

#include <cstddef>

// How text outside the program is encoded.
enum class koding {
  cp1252,
  utf8,
  utf16le,
  utf16be,
  lokale,  // the LC_CTYPE locale's own multibyte encoding
};

// A character the input encoding has and Windows-1252 lacks becomes
// ukjent_tegn (cp1252.h), and so does each byte, or UTF-16 unit, that
// starts no valid sequence.
class dekoder {
 public:
  // The most bytes held back between two pieces.
  static constexpr std::size_t maks_holdt = 8;

  // Decodes from fra. With se_etter_bom, a byte-order mark at the start
  // (EF BB BF, FF FE, FE FF) is dropped and its encoding used instead.
  dekoder(koding fra, bool se_etter_bom);

  // Decodes the n bytes at inn into ut, which has room for n + maks_holdt
  // bytes, and returns the bytes written. A sequence that the piece ends
  // in the middle of is held back and finished by the next piece; after
  // the piece marked siste, nothing is held back.
  std::size_t dekod(const char* inn, std::size_t n, bool siste, char* ut);

 private:
  void hold(const unsigned char* p, std::size_t n);

  koding koding_;
  bool se_etter_bom_;
  unsigned char holdt_[maks_holdt] = {};
  std::size_t antall_holdt_ = 0;
};

#endif
