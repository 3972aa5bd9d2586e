// Text from outside into the program's own text, UTF-8, one piece after
// another, as it is read.
#ifndef SNITTPLASSERING_DEKODER_H
#define SNITTPLASSERING_DEKODER_H

#include <cstddef>
#include <vector>

#include "rom.h"

// How text outside the program is encoded.
enum class koding {
  cp1252,
  latin1,  // ISO-8859-1: 0x80..0x9F are C1 controls, not letters
  mac,     // Mac Roman, as Mac OS has had it since 8.5 (0xDB is the euro)
  cp850,   // code page 850, DOS's for Western Europe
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
  // Else UTF-16 on the evidence of the input's first maks_bevis bytes, or
  // all of it where it is shorter, however they arrive: a NUL at every
  // odd offset (little-endian) or every even one (big-endian), one in
  // eight of them allowed to be something else, and no NUL at the other
  // parity. Text waits for those bytes only while they can still tell
  // UTF-16: a NUL at both parities, or five bytes that are not NUL at
  // both, settle it sooner.
  bom_utf16,
  // Else, each byte beyond ASCII that starts a valid UTF-8 sequence is
  // read with it, and any other as one character of fra, or of
  // Windows-1252 where fra is UTF-8: so text joined from files of both
  // reads right. Windows-1252's five unassigned bytes are the C1 controls
  // of their numbers there, as Windows reads them. A UTF-8 mark keeps this
  // on. For fra UTF-8 or single-byte.
  bom_utf16_utf8,
};

// Every character is kept, and a byte, or a UTF-16 unit, that starts no
// valid sequence is U+FFFD. U+FEFF (a byte-order mark, or a zero-width
// no-break space) is dropped wherever it stands.
class dekoder {
 public:
  // The most bytes that decide whether input without a mark is UTF-16.
  static constexpr std::size_t maks_bevis = 64;
  // The longest character cut short at a piece's end, held back for the
  // next.
  static constexpr std::size_t maks_sekvens = 8;
  // The most bytes held back between two pieces: at the input's start,
  // those that may still tell UTF-16; later, a character cut short.
  static constexpr std::size_t maks_holdt = maks_bevis;

  // The most bytes of text one byte of input becomes: a Windows-1252
  // byte, or half a UTF-16 unit, is up to three bytes of UTF-8.
  static constexpr std::size_t bytes_per_byte = 3;

  // The bytes a buffer needs for what a piece of n bytes decodes to: those
  // held back from the piece before and its own, each at most
  // bytes_per_byte, and the slack.
  static constexpr std::size_t rom_for_dekodet(std::size_t n) {
    return rom_for((n + maks_holdt) * bytes_per_byte);
  }

  // The longest piece whose text a buffer of storrelse bytes holds: the
  // most n that rom_for_dekodet(n) allows.
  static constexpr std::size_t bit_som_passer(std::size_t storrelse) {
    return (storrelse - rom::slakk) / bytes_per_byte - maks_holdt;
  }

  dekoder(koding fra, gjenkjenning g);

  // Decodes the n bytes at inn into ut, a room as rom_for_dekodet(n) sized
  // it, and returns the bytes written. A sequence that the piece ends in the
  // middle of is held back and finished by the next piece, and so is the
  // input's start while it may still tell UTF-16; after the piece marked
  // siste, nothing is held back. The text is the same however the input
  // is split into pieces.
  std::size_t dekod(const char* inn, std::size_t n, bool siste, rom ut);

  // Where the text the last dekod wrote held input that is not valid in
  // the encoding read: offsets into that text, rising, each where the
  // character made of it stands. Text read by the sequence against UTF-8
  // (bom_utf16_utf8) has none, every byte being a character there; its
  // offsets mark instead the characters a reader may have read wrong (see
  // merker): a U+FFFD, and each byte read by the single-byte set that
  // Windows-1252, where that is the set, reads as no letter (one below
  // 0xC0, or 0xD7 or 0xF7), among them its five unassigned bytes.
  const std::vector<std::size_t>& ugyldige() const { return ugyldige_; }
  // Whether ugyldige marks such characters rather than invalid input.
  bool merker() const { return per_sekvens_; }
  // Whether its marks include the bytes read by Windows-1252.
  bool merker_cp1252() const {
    return per_sekvens_ && en_byte_ == koding::cp1252;
  }

  // The encoding read: fra, or what a mark or the bytes said.
  koding kodingen() const { return koding_; }

 private:
  int les_start(const unsigned char* p, std::size_t n, bool siste);
  const unsigned char* dekod_fra(const unsigned char* p,
                                 const unsigned char* stopp,
                                 const unsigned char* slutt, bool siste,
                                 rom& ut, const char* start);
  void hold(const unsigned char* p, std::size_t n);
  void merk(const rom& ut, const char* start);

  koding koding_;
  koding en_byte_;  // the single-byte set read where UTF-8 is not valid
  gjenkjenning gjenkjenning_;
  bool ved_start_;
  bool per_sekvens_ = false;  // each byte beyond ASCII: UTF-8 or en_byte_
  unsigned char holdt_[maks_holdt] = {};
  std::size_t antall_holdt_ = 0;
  std::vector<std::size_t> ugyldige_;
};

#endif
