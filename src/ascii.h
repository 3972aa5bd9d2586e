// Runs of ASCII copied 16 bytes at a time where SSE2 is at hand: the text
// layer's fast path both ways (its gain: bench/README.md).
#ifndef SNITTPLASSERING_ASCII_H
#define SNITTPLASSERING_ASCII_H

#include <cassert>
#include <cstddef>

#include "rom.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The n bytes just copied to ut, as its text.
inline std::size_t kopiert(rom& ut, std::size_t n) {
  assert(n <= ledig(ut));
  ut.neste += n;
  return n;
}

// Copies the ASCII bytes that open [tekst, slutt) to ut and returns their
// count. Whole blocks are copied before they are checked, so up to 16
// bytes from the end of the text may be written over: ut's slack.
inline std::size_t kopier_ascii(const char* tekst, const char* slutt, rom& ut) {
  const char* p = tekst;
  char* u = ut.neste;
#ifdef __SSE2__
  for (; slutt - p >= 16; p += 16, u += 16) {
    const __m128i blokk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    assert(tar_blokk(rom{u, ut.slutt}, 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(u), blokk);
    const int hoye = _mm_movemask_epi8(blokk);
    if (hoye != 0) {
      return kopiert(ut,
                     static_cast<std::size_t>(p - tekst) + __builtin_ctz(hoye));
    }
  }
#endif
  for (; p < slutt && static_cast<unsigned char>(*p) < 0x80; ++p) *u++ = *p;
  return kopiert(ut, static_cast<std::size_t>(p - tekst));
}

#endif
