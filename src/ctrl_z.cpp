// Where Ctrl+Z ends the input, and what came after it.
#include "ctrl_z.h"

#include <cstring>

std::size_t ctrl_z_slutt::foer_slutten(const char* tekst, std::size_t m,
                                       bool siste) {
  const void* z = std::memchr(tekst, 0x1A, m);
  if (z == nullptr) return m;
  const char* const her = static_cast<const char*>(z);
  // Where the rest is not to be read, venter_ is false from the start, and resten_i_biten returns
  // true whatever the piece holds.
  venter_ = les_resten_;
  i_siste_ = siste;
  etter_ = her + 1;
  etter_slutt_ = tekst + m;
  return static_cast<std::size_t>(her - tekst);
}

bool ctrl_z_slutt::resten_i_biten() {
  if (etter_ != nullptr) {
    const char* const p = etter_;
    // Cleared before the scan, so a later call reads no old pointer and only reports venter_.
    etter_ = nullptr;
    (void)finn_tekst(p, etter_slutt_, i_siste_);
  }
  return !venter_;
}

bool ctrl_z_slutt::finn_tekst(const char* p, const char* slutt, bool siste) {
  if (siste) venter_ = false;
  for (; p < slutt; ++p) {
    switch (*p) {
      case '\n':
      case '\r':
        linjeslutt_etter_ = true;
        break;
      case ' ':
      case '\t':
      case '\v':
      case '\f':
      case '\0':
      case '\x1A':
        break;
      default:
        tekst_etter_ = true;
        // linjeslutt_etter_ lasts from piece to piece: "\n" ending one and "x" opening the next
        // give false, " x" alone true.
        paa_linjen_ = !linjeslutt_etter_;
        venter_ = false;
        return true;
    }
  }
  return siste;
}
