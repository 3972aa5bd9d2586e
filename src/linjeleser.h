// The lines of decoded text, read from a stream buffer in large pieces. A
// line ends at LF, CR LF or a lone CR; a last line without one counts too,
// unless the program's input buffer says its end was not the input's.
#ifndef SNITTPLASSERING_LINJELESER_H
#define SNITTPLASSERING_LINJELESER_H

#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>

class innbuffer;
#include "linjenummer.h"
#include "ugyldige.h"

class linjeleser {
 public:
  // A longer line is rejected, and never held whole.
  static constexpr std::size_t maks_lengde = 1 << 20;

  // The buffer is written before it is read.
  // cppcheck-suppress uninitMemberVar
  // ugyldige: where kilde's text held invalid input, if it tells. inn:
  // the program's input buffer, where kilde is one, which learns the line
  // its input ended in and tells whether its end was the input's and
  // whether output is lost.
  explicit linjeleser(std::streambuf& kilde,
                      ugyldige_steder* ugyldige = nullptr,
                      innbuffer* inn = nullptr);
  linjeleser(const linjeleser&) = delete;
  linjeleser& operator=(const linjeleser&) = delete;

  // The next line without its line end, valid until the next call; false
  // at the end of input, and from the first call after output is lost:
  // no line is judged that no one will see judged. A line past maks_lengde
  // comes as its first maks_lengde characters, with for_lang set.
  bool neste(std::string_view& linje, bool& for_lang);

  // The line last returned is no longer needed: a long one gives its
  // room back, so that its memory is held only while it is read.
  void slipp();

  // The line last returned, counted from 1.
  linjenummer nummer() const { return nummer_; }
  // Whether it held input invalid in its encoding, line end included.
  bool ugyldig() const { return ugyldig_; }

 private:
  bool fyll();
  const char* linjeslutt(const char* p);
  bool avbrutt();
  void legg_til(const char* start, const char* stopp);
  bool ugyldig_til(const char* p);
  std::streambuf& kilde_;
  innbuffer* inn_;  // kilde_, where it is one
  ugyldige_steder* ugyldige_;
  std::uint64_t hentet_ = 0;  // the text taken before buf_
  const char* p_ = buf_;
  const char* slutt_ = buf_;
  const char* lf_ = nullptr;  // the next LF from p_ on, or slutt_
  std::string lang_;          // a line that spans reads
  std::size_t lengde_ = 0;    // of that line, also what was not kept
  bool cr_ = false;           // an LF next ends the same line
  bool ferdig_ = false;
  linjenummer nummer_ = 0;
  bool ugyldig_ = false;
  char buf_[1 << 16];
};

#endif
