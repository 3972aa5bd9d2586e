#include "standardstrommer.h"

#include <cstring>
#include <initializer_list>
#include <iostream>
#include <string>

#include "cp1252.h"
#include "dekoder.h"
#include "strombuffer.h"
#include "system.h"
#include "utkoding.h"

namespace {

// Never deleted: the standard streams may still flush through them while
// static objects are torn down.
utbuffer* utbuf = nullptr;
utbuffer* feilbuf = nullptr;
innbuffer* innbuf = nullptr;
const char* programnavn = "snittplassering";

#ifdef _WIN32
// Redirected text on Windows is Windows-1252, as Notepad saved it for
// decades; a console speaks UTF-16 and needs no table.
koding lokalets_koding() { return koding::cp1252; }
// Such text may as well be UTF-8, as Notepad saves it today.
bool velger_utf8_eller_en_byte() { return true; }
#else
bool er_blant(const char* navn, std::initializer_list<const char*> navnene) {
  for (const char* n : navnene) {
    if (std::strcmp(navn, n) == 0) return true;
  }
  return false;
}

// An ASCII-only locale ("C", "POSIX") counts as UTF-8, since practically
// every terminal today expects it.
koding lokalets_koding() {
  const char* const tegnsett = lokalets_tegnsett();
  if (er_blant(tegnsett,
               {"", "ANSI_X3.4-1968", "ASCII", "US-ASCII", "UTF-8"})) {
    return koding::utf8;
  }
  return std::strcmp(tegnsett, "CP1252") == 0 ? koding::cp1252 : koding::lokale;
}
// Whether a file's first byte beyond ASCII may choose between UTF-8 and a
// single-byte set: in a UTF-8 locale, whose files Excel saves in
// Windows-1252 as often as not; and in the Western European single-byte
// sets, whose files may as well be UTF-8 from an editor that no longer
// saves anything else.
bool velger_utf8_eller_en_byte() {
  return lokalets_koding() == koding::utf8 ||
         er_blant(lokalets_tegnsett(), {"ISO-8859-1", "ISO-8859-15", "CP1252"});
}
#endif

// Output in the locale's encoding, which is never UTF-16: a console takes
// UTF-16 without a table.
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

// Bytes in encoding fra into Windows-1252, as a message shows them.
std::string vist(const std::string& bytes, koding fra) {
  std::string tekst(dekoder::rom_for(bytes.size()), '\0');
  tekst.resize(dekoder(fra, gjenkjenning::ingen)
                   .dekod(bytes.data(), bytes.size(), true,
                          rom_i(&tekst[0], tekst.size())));
  tekst.resize(vis(tekst.data(), tekst.size(), tekst.size(), &tekst[0]));
  return tekst;
}

void meld(const char* hva, const systemfeil& feil) {
  std::cerr << programnavn << ": " << hva << ": " << som_vist(feil)
            << std::endl;
}

}  // namespace

// A console's UTF-16 as it is; a terminal's text as its locale has it,
// unless a byte-order mark says otherwise; a file's or a pipe's as
// whatever editor saved it, as far as its bytes tell.
dekoder inndekoder(enhet e) {
  const koding fra = lokalets_koding();
  switch (e) {
    case enhet::konsoll:
      return {koding::utf16le, gjenkjenning::ingen};
    case enhet::terminal:
      return {fra, gjenkjenning::bom};
    case enhet::fil_eller_ror:
      break;
  }
  return {fra, velger_utf8_eller_en_byte() ? gjenkjenning::bom_utf16_utf8
                                           : gjenkjenning::bom_utf16};
}

std::string som_vist(const systemfeil& feil) {
  const systemtekst ord = aarsak(feil);
  if (ord.utf16.empty()) return vist(ord.bytes, lokalets_koding());
  std::string bytes;
  for (const char16_t u : ord.utf16) {
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return vist(bytes, koding::utf16le);
}

std::string som_vist(const char* tekst) {
#ifdef _WIN32
  return vist(tekst, koding::utf8);  // as wmain made the arguments
#else
  return vist(tekst, lokalets_koding());
#endif
}

void koble_til_standardstrommer(const char* program) {
  programnavn = program;
  const tegntabell tabell = lokalets_tabell();
  utbuf = new utbuffer(1, enhet_for(1), tabell);
  feilbuf = new utbuffer(2, enhet_for(2), tabell, utbuf);
  const enhet inn = enhet_for(0);
  innbuf = new innbuffer(0, inn, inndekoder(inn), *utbuf);
  std::cout.rdbuf(utbuf);
  std::cin.rdbuf(innbuf);
  std::cerr.rdbuf(feilbuf);
  // A message is written whole at its line end, not piece by piece.
  std::cerr.unsetf(std::ios::unitbuf);
}

utbuffer& standard_ut() { return *utbuf; }

int koble_fra_standardstrommer() {
  int status = 0;
  systemfeil lukking;
  if (!utbuf->skriv_alt()) {
    meld("skrivefeil p\xE5 standard ut", *utbuf->skrivefeil());
    status = 1;
  } else if (!lukk(1, lukking)) {
    // Some file systems report a lost write only when it is closed.
    meld("skrivefeil p\xE5 standard ut", lukking);
    status = 1;
  }
  if (innbuf->lesefeil() != nullptr) {
    meld("lesefeil p\xE5 standard inn", *innbuf->lesefeil());
    status = 1;
  }
  // A message standard error could not take has nowhere else to go: the
  // status tells.
  feilbuf->skriv_alt();
  return feilbuf->skrivefeil() != nullptr ? 1 : status;
}
