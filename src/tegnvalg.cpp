// The encoding chosen for each device, from the locale and the platform
// (whose own rules are in tegnvalg-posix.cpp and tegnvalg-win32.cpp).
#include "tegnvalg.h"

// A console's UTF-16 as it is; a terminal's text as its locale has it,
// unless a byte-order mark says otherwise; a file's or a pipe's as the
// user named it, or else as whatever editor saved it, as far as its bytes
// tell.
dekoder inndekoder(enhet e, std::optional<koding> navngitt) {
  const koding fra = lokalets_koding();
  switch (e) {
    case enhet::konsoll:
      return {koding::utf16le, gjenkjenning::ingen};
    case enhet::terminal:
      return {fra, gjenkjenning::bom};
    case enhet::fil_eller_ror:
      break;
  }
  if (navngitt) return {*navngitt, gjenkjenning::bom};
  return {fra, utf8_eller_en_byte() ? gjenkjenning::bom_utf16_utf8
                                    : gjenkjenning::bom_utf16};
}
