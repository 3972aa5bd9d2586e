// Runs of ASCII copied 16 bytes at a time where SSE2 is at hand: the text
// layer's fast path both ways (its gain: bench/README.md).
#ifndef SNITTPLASSERING_ASCII_H
#define SNITTPLASSERING_ASCII_H

#include <cstddef>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Copies the ASCII bytes that open [tekst, slutt) to ut and returns their
// count. Whole blocks are copied before they are checked, so up to 15
// bytes past the count may be written.
inline std::size_t kopier_ascii(const char* tekst, const char* slutt,
                                char* ut) {
  const char* p = tekst;
#ifdef __SSE2__
  for (; slutt - p >= 16; p += 16, ut += 16) {
    const __m128i blokk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ut), blokk);
    const int hoye = _mm_movemask_epi8(blokk);
    if (hoye != 0) {
      return static_cast<std::size_t>(p - tekst) + __builtin_ctz(hoye);
    }
  }
#endif
  for (; p < slutt && static_cast<unsigned char>(*p) < 0x80; ++p) *ut++ = *p;
  return static_cast<std::size_t>(p - tekst);
}

#endif
