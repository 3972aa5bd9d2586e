// Outside words decoded and shown by the message rules.
#include "feiltekst.h"

#include "cp1252.h"
#include "dekoder.h"
#include "tegnvalg.h"
#include "utf8.h"

namespace {

// Bytes in encoding fra into the program's own text, as a message shows
// them.
std::string vist(const std::string& bytes, koding fra) {
  const tekstform til = programmets_tekstform();
  std::string tekst(dekoder::rom_for(bytes.size(), til), '\0');
  tekst.resize(dekoder(fra, gjenkjenning::ingen, til)
                   .dekod(bytes.data(), bytes.size(), true,
                          rom(&tekst[0], tekst.size())));
  std::string resultat(rom_for(tekst.size() + 3), '\0');
  rom ut(&resultat[0], resultat.size());
  resultat.resize(til == tekstform::utf8
                      ? vis_utf8(tekst.data(), tekst.size(), tekst.size(), ut)
                      : vis(tekst.data(), tekst.size(), tekst.size(), ut));
  return resultat;
}

}  // namespace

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
  return vist(tekst, argumentenes_koding());
}
