// The encoding chosen for each device, from the locale and the platform.
#include "tegnvalg.h"

#include <cstring>
#include <initializer_list>

namespace {

#ifdef _WIN32
// A file or a pipe on Windows, Windows-1252 by default, may as well be
// UTF-8, as Notepad saves it today.
bool velger_utf8_eller_en_byte() { return true; }
#else
bool er_blant(const char* navn, std::initializer_list<const char*> navnene) {
  for (const char* n : navnene) {
    if (std::strcmp(navn, n) == 0) return true;
  }
  return false;
}

// Whether a file's bytes beyond ASCII are each read as UTF-8 where they
// make a valid sequence, else as a single-byte set: in a UTF-8 locale,
// whose files Excel saves in Windows-1252 as often as not; and in the
// Western European single-byte sets, whose files may as well be UTF-8
// from an editor that no longer saves anything else. Files joined or
// appended to from both read right.
bool velger_utf8_eller_en_byte() {
  return lokalets_koding() == koding::utf8 ||
         er_blant(lokalets_tegnsett(), {"ISO-8859-1", "ISO-8859-15", "CP1252"});
}
#endif

}  // namespace

#ifdef _WIN32
// Redirected text on Windows is Windows-1252 by default, as Notepad saved
// it for decades; a console speaks UTF-16 and is never given a table.
koding lokalets_koding() { return koding::cp1252; }
#else
// "C" and "POSIX" count as UTF-8, since practically every terminal today
// expects it.
koding lokalets_koding() {
  const char* const tegnsett = lokalets_tegnsett();
  if (er_blant(tegnsett,
               {"", "ANSI_X3.4-1968", "ASCII", "US-ASCII", "UTF-8"})) {
    return koding::utf8;
  }
  return std::strcmp(tegnsett, "CP1252") == 0 ? koding::cp1252 : koding::lokale;
}
#endif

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
          velger_utf8_eller_en_byte() ? gjenkjenning::bom_utf16_utf8
                                      : gjenkjenning::bom_utf16,
          til};
}

namespace {

tekstform valgt_tekstform = tekstform::cp1252;

}  // namespace

void velg_tekstform(tekstform f) { valgt_tekstform = f; }

tekstform programmets_tekstform() { return valgt_tekstform; }
