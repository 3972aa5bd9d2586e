// Runs of ASCII copied 16 bytes at a time where SSE2 is at hand: the text
// layer's fast path both ways. Its gain (make bench, instructions a
// participant of the dialogue, a member of the list): 2,273 and 2,398
// byte by byte; 2,202 and 2,323 with each block checked before it is
// stored, so that nothing lands past the text; 2,201 and 2,263 as here.
#ifndef SNITTPLASSERING_ASCII_H
#define SNITTPLASSERING_ASCII_H

#include <cstddef>

#include "rom.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The block the fast path copies. The block that holds the text's last
// byte, or starts just past it, reaches up to a whole block past the end
// of the text: into a room's slack, which must take it, so that text that
// fits its room never stops the program.
constexpr std::size_t ascii_blokk = 16;
static_assert(rom::slakk >= ascii_blokk,
              "a room's slack takes the ASCII copy's block past the text");

// Copies the ASCII bytes that open [tekst, slutt) to ut and returns their
// count. Whole blocks are copied before they are checked, so up to 16
// bytes past the end of the text may be written over: ut's slack.
inline std::size_t kopier_ascii(const char* tekst, const char* slutt, rom& ut) {
  const std::size_t n = static_cast<std::size_t>(slutt - tekst);
  char* const u = ut.neste();
  // What may be written at u, read before the stores, which may alias
  // ut's fields.
  const std::size_t grense = ledig(ut) + rom::slakk;
  std::size_t i = 0;
#ifdef __SSE2__
  for (; n - i >= ascii_blokk; i += ascii_blokk) {
    krev_rom(i + ascii_blokk <= grense);
    const __m128i blokk =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(tekst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(u + i), blokk);
    const int hoye = _mm_movemask_epi8(blokk);
    if (hoye != 0) {
      const std::size_t ascii =
          i + static_cast<std::size_t>(__builtin_ctz(hoye));
      ut.skrevet(ascii);
      return ascii;
    }
  }
#endif
  // What is left is shorter than a block: room for all of it is asked
  // once, and only its ASCII counted as text.
  krev_rom(n <= grense);
  for (; i < n && static_cast<unsigned char>(tekst[i]) < 0x80; ++i) {
    u[i] = tekst[i];
  }
  ut.skrevet(i);
  return i;
}

#endif
