// Room for text to be written into: a buffer that carries its end, and the
// slack past that end which a fast path may write over.
#ifndef SNITTPLASSERING_ROM_H
#define SNITTPLASSERING_ROM_H

#include <cassert>
#include <cstddef>
#include <cstring>

// Text goes to [neste, slutt). The slakk bytes after slutt belong to the
// buffer too, but hold no text: a fast path that stores whole blocks may
// write over them (kopier_ascii's 16-byte block can hold no text at all).
struct rom {
  static constexpr std::size_t slakk = 16;
  char* neste;
  char* slutt;
};

// The bytes a buffer needs for text of at most n bytes: n and the slack.
constexpr std::size_t rom_for(std::size_t n) { return n + rom::slakk; }

// The room in a buffer of storrelse bytes, as rom_for sized it.
inline rom rom_i(char* buf, std::size_t storrelse) {
  assert(storrelse >= rom::slakk);
  return {buf, buf + (storrelse - rom::slakk)};
}

// Bytes of text that still fit.
inline std::size_t ledig(const rom& r) {
  assert(r.neste <= r.slutt);
  return static_cast<std::size_t>(r.slutt - r.neste);
}

inline void legg_til(rom& r, char c) {
  assert(ledig(r) >= 1);
  *r.neste++ = c;
}

inline void legg_til(rom& r, const void* tekst, std::size_t n) {
  assert(ledig(r) >= n);
  std::memcpy(r.neste, tekst, n);
  r.neste += n;
}

// Whether a fast path may store n bytes at neste: within the room and its
// slack. Only what fits before slutt may then count as text.
inline bool tar_blokk(const rom& r, std::size_t n) {
  return ledig(r) + rom::slakk >= n;
}

// Stores the n bytes at blokk, of which the first lengde are text: a fast
// path's whole block, the rest of it landing in the slack.
inline void legg_blokk(rom& r, const void* blokk, std::size_t n,
                       std::size_t lengde) {
  assert(tar_blokk(r, n) && lengde <= ledig(r));
  std::memcpy(r.neste, blokk, n);
  r.neste += lengde;
}

#endif
