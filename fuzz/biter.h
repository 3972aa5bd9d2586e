// Input that arrives in pieces, for both fuzz targets: where the pieces
// end, chosen by the input's own bytes, so that the fuzzer tries splits as
// it tries bytes; each piece decoded as the input buffer decodes a read;
// and a stream buffer that hands the reader each piece's text in a fill of
// its own, as the input buffer does.
#ifndef SNITTPLASSERING_FUZZ_BITER_H
#define SNITTPLASSERING_FUZZ_BITER_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include "dekoder.h"

namespace biter {

inline void krev(bool sant) {
  if (!sant) std::abort();
}

// Where the pieces of the size bytes at data end: each piece takes from 1
// to 17 bytes, as the byte it starts at says, and now and then (a byte
// of 0xF0 or more) the rest of a read's worth.
inline std::vector<std::size_t> slutter(const std::uint8_t* data,
                                        std::size_t size) {
  std::vector<std::size_t> s;
  for (std::size_t i = 0; i < size;) {
    const std::size_t n =
        data[i] >= 0xF0 ? std::size_t{4096} : 1 + data[i] % 17U;
    i = n < size - i ? i + n : size;
    s.push_back(i);
  }
  return s;
}

// The text of the n bytes at data decoded by d as one read, into a heap
// buffer of exactly the room the decoder asks, so that AddressSanitizer
// sees a byte written past it; data is a heap buffer of exactly those
// bytes, for a byte read past them. The offsets of invalid input go to
// ugyldige, past the text before.
inline std::string dekod_bit(dekoder& d, const char* data, std::size_t n,
                             bool siste, std::vector<std::size_t>& ugyldige,
                             std::size_t foer) {
  const std::size_t plass = dekoder::rom_for_dekodet(n);
  const std::unique_ptr<char[]> ut(new char[plass]);
  const std::size_t m = d.dekod(data, n, siste, rom(ut.get(), plass));
  krev(m <= plass - rom::slakk);
  for (const std::size_t i : d.ugyldige()) ugyldige.push_back(foer + i);
  return {ut.get(), m};
}

// Decoded, whole or as the pieces that end at slutt, each in a heap copy
// of its own: each piece's text, the invalid input's offsets in the whole
// text, and the encoding read.
struct dekodet {
  std::vector<std::string> tekster;
  std::vector<std::size_t> ugyldige;
  koding lest;
};

inline dekodet dekod(const char* data, std::size_t size, koding fra,
                     gjenkjenning g, const std::vector<std::size_t>& slutt) {
  dekoder d(fra, g);
  dekodet ut;
  std::size_t lengde = 0;
  std::size_t fra_her = 0;
  for (const std::size_t til : slutt) {
    const std::size_t n = til - fra_her;
    const std::unique_ptr<char[]> bit(new char[n]);
    std::copy(data + fra_her, data + til, bit.get());
    ut.tekster.push_back(
        dekod_bit(d, bit.get(), n, til == size, ut.ugyldige, lengde));
    lengde += ut.tekster.back().size();
    fra_her = til;
  }
  if (slutt.empty()) {
    ut.tekster.push_back(dekod_bit(d, data, 0, true, ut.ugyldige, 0));
  }
  ut.lest = d.kodingen();
  return ut;
}

inline std::string samlet(const std::vector<std::string>& tekster) {
  std::string s;
  for (const std::string& t : tekster) s += t;
  return s;
}

// The pieces' text up to its first Ctrl+Z, which ends the input as the
// input buffer has it, one piece a fill, an empty piece skipped; nothing
// is kept behind the piece at hand.
class bitvis : public std::streambuf {
 public:
  explicit bitvis(const std::vector<std::string>& tekster) {
    for (const std::string& t : tekster) {
      if (slutt_) break;
      const std::size_t z = t.find('\x1a');
      slutt_ = z != std::string::npos;
      if (z != 0 && !t.empty()) biter_.push_back(t.substr(0, z));
    }
  }

 protected:
  int_type underflow() override {
    if (neste_ == biter_.size()) return traits_type::eof();
    std::string& t = biter_[neste_++];
    setg(&t[0], &t[0], &t[0] + t.size());
    return traits_type::to_int_type(t[0]);
  }

 private:
  std::vector<std::string> biter_;
  std::size_t neste_ = 0;
  bool slutt_ = false;
};

}  // namespace biter

#endif
