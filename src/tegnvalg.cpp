// The encoding chosen for each device, from the locale and the platform
// (whose own rules are in tegnvalg-posix.cpp and tegnvalg-win32.cpp).
#include "tegnvalg.h"

tegntabell lokalets_tabell() {
  switch (lokalets_koding()) {
    case koding::utf8:
      return tabell_utf8();
    case koding::lokale:
      return tabell_lokale();
    default:
      return tabell_cp1252();
  }
}

// A console's UTF-16 as it is; a terminal's text as its locale has it,
// unless a byte-order mark says otherwise; a file's or a pipe's as the
// user named it, or else as whatever editor saved it, as far as its bytes
// tell.
dekoder inndekoder(enhet e, tekstform til, std::optional<koding> navngitt) {
  const koding fra = lokalets_koding();
  switch (e) {
    case enhet::konsoll:
      return {koding::utf16le, gjenkjenning::ingen, til};
    case enhet::terminal:
      return {fra, gjenkjenning::bom, til};
    case enhet::fil_eller_ror:
      break;
  }
  if (navngitt) return {*navngitt, gjenkjenning::bom, til};
  return {fra,
          utf8_eller_en_byte() ? gjenkjenning::bom_utf16_utf8
                               : gjenkjenning::bom_utf16,
          til};
}

namespace {

tekstform valgt_tekstform = tekstform::cp1252;

}  // namespace

void velg_tekstform(tekstform f) { valgt_tekstform = f; }

tekstform programmets_tekstform() { return valgt_tekstform; }
