// Room for text to be written into: a buffer that carries its end, and the
// slack past that end which a fast path may write over. Every write is
// checked, in every build: one past the room ends the program
// (rom_brutt), rather than writing over what follows.
#ifndef SNITTPLASSERING_ROM_H
#define SNITTPLASSERING_ROM_H

#include <cstddef>
#include <cstring>

// One line on standard error, then std::abort(): a write past a room is a
// fault in the program, and nothing it holds can be trusted after it.
[[noreturn]] void rom_brutt();

inline void krev_rom(bool ok) {
  if (!ok) rom_brutt();
}

// Text goes to [neste(), slutt). The slakk bytes after slutt belong to the
// buffer too, but hold no text: a fast path that stores whole blocks may
// write over them (kopier_ascii's 16-byte block can hold no text at all).
class rom {
 public:
  static constexpr std::size_t slakk = 16;

  // The room in a buffer of storrelse bytes, as rom_for sized it.
  rom(char* buf, std::size_t storrelse)
      : neste_(buf), slutt_(buf + (storrelse - slakk)) {
    krev_rom(storrelse >= slakk);
  }

  // Where the next byte of text goes: a fast path writes there, then
  // counts what it wrote as text with skrevet.
  char* neste() const { return neste_; }

  // Bytes of text that still fit.
  std::size_t ledig() const {
    return static_cast<std::size_t>(slutt_ - neste_);
  }

  // The room narrowed to n bytes of text, the bytes after them its slack.
  void begrens(std::size_t n) {
    krev_rom(n <= ledig());
    slutt_ = neste_ + n;
  }

  // The n bytes at neste(), written there already, counted as text.
  void skrevet(std::size_t n) {
    krev_rom(n <= ledig());
    neste_ += n;
  }

  // Each reads the fields once and writes neste_ last: a byte stored
  // through a char* may be any object, these fields too, so that the
  // compiler would load them again after it.
  friend void legg_til(rom& r, char c) {
    char* const p = r.neste_;
    krev_rom(r.slutt_ - p >= 1);
    *p = c;
    r.neste_ = p + 1;
  }

  friend void legg_til(rom& r, const void* tekst, std::size_t n) {
    char* const p = r.neste_;
    krev_rom(static_cast<std::size_t>(r.slutt_ - p) >= n);
    std::memcpy(p, tekst, n);
    r.neste_ = p + n;
  }

  // Stores the n bytes at blokk, of which the first lengde are text: a
  // fast path's whole block, the rest of it landing in the slack.
  friend void legg_blokk(rom& r, const void* blokk, std::size_t n,
                         std::size_t lengde) {
    char* const p = r.neste_;
    const std::size_t fritt = static_cast<std::size_t>(r.slutt_ - p);
    krev_rom(fritt + slakk >= n && lengde <= fritt);
    std::memcpy(p, blokk, n);
    r.neste_ = p + lengde;
  }

 private:
  char* neste_;
  char* slutt_;
};

// The bytes a buffer needs for text of at most n bytes: n and the slack.
constexpr std::size_t rom_for(std::size_t n) { return n + rom::slakk; }

inline std::size_t ledig(const rom& r) { return r.ledig(); }

#endif
