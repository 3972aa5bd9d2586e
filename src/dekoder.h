// Text from outside into the program's Windows-1252, one piece after
// another, as it is read.
#ifndef SNITTPLASSERING_DEKODER_H
#define SNITTPLASSERING_DEKODER_H

#include <cstddef>

#include "rom.h"

// How text outside the program is encoded.
enum class koding {
  cp1252,
  latin1,  // ISO-8859-1: 0x80..0x9F are C1 controls, not letters
  utf8,
  utf16le,
  utf16be,
  lokale,  // the LC_CTYPE locale's own multibyte encoding
};

// What the decoder looks for in the input, beyond what fra says.
enum class gjenkjenning {
  ingen,
  // A byte-order mark at the start (EF BB BF, FF FE, FE FF): it is dropped
  // and its encoding used instead of fra.
  bom,
  // Else UTF-16 when exactly one of the first two bytes is NUL: little-
  // endian when it is the second, big-endian when it is the first.
  bom_utf16,
  // Else, at the first byte that is not ASCII, UTF-8 or a single-byte
  // set from there on: UTF-8 if that byte starts a valid sequence, else
  // fra, or Windows-1252 where fra is UTF-8. For fra UTF-8 or single-byte.
  bom_utf16_utf8,
};

// A character the input encoding has and Windows-1252 lacks becomes
// ukjent_tegn (cp1252.h), and so does each byte, or UTF-16 unit, that
// starts no valid sequence. U+FEFF (a byte-order mark, or a zero-width
// no-break space) is dropped wherever it stands.
class dekoder {
 public:
  // The most bytes held back between two pieces.
  static constexpr std::size_t maks_holdt = 8;

  // The bytes a buffer needs for what a piece of n bytes decodes to: a
  // character a byte at most, those held back from the piece before, and
  // the slack.
  static constexpr std::size_t rom_for(std::size_t n) {
    return ::rom_for(n + maks_holdt);
  }

  dekoder(koding fra, gjenkjenning g);

  // Decodes the n bytes at inn into ut, a room as rom_for(n) sized it, and
  // returns the bytes written. A sequence that the piece ends in the
  // middle of is held back and finished by the next piece; after the piece
  // marked siste, nothing is held back.
  std::size_t dekod(const char* inn, std::size_t n, bool siste, rom ut);

 private:
  int les_start(const unsigned char* p, std::size_t n, bool siste);
  int neste(const unsigned char* p, const unsigned char* slutt, bool siste,
            std::size_t& lengde);
  const unsigned char* dekod_fra(const unsigned char* p,
                                 const unsigned char* stopp,
                                 const unsigned char* slutt, bool siste,
                                 rom& ut);
  void hold(const unsigned char* p, std::size_t n);

  koding koding_;
  gjenkjenning gjenkjenning_;
  bool ved_start_;
  bool gjetter_utf8_;
  unsigned char holdt_[maks_holdt] = {};
  std::size_t antall_holdt_ = 0;
};

#endif
