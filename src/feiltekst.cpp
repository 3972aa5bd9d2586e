// Outside words decoded and shown by the message rule.
#include "feiltekst.h"

#include <limits>

#include "dekoder.h"
#include "tegnvalg.h"

namespace {

// Bytes in encoding fra into the program's own text, as a message shows
// them: at most maks characters.
std::string vist(const std::string& bytes, koding fra, tegnutvalg utvalg,
                 std::size_t maks = std::numeric_limits<std::size_t>::max()) {
  std::string tekst(dekoder::rom_for_dekodet(bytes.size()), '\0');
  tekst.resize(dekoder(fra, gjenkjenning::ingen)
                   .dekod(bytes.data(), bytes.size(), true,
                          rom(&tekst[0], tekst.size())));
  std::string resultat(rom_for(tekst.size() + 3), '\0');
  rom ut(&resultat[0], resultat.size());
  resultat.resize(vis(tekst.data(), tekst.size(), maks, utvalg, ut));
  return resultat;
}

}  // namespace

std::string som_vist(const systemfeil& feil, tegnutvalg utvalg) {
  const systemtekst ord = aarsak(feil);
  if (ord.utf16.empty()) return vist(ord.bytes, lokalets_koding(), utvalg);
  std::string bytes;
  for (const char16_t u : ord.utf16) {
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return vist(bytes, koding::utf16le, utvalg);
}

std::string som_vist(const char* tekst, tegnutvalg utvalg, std::size_t maks) {
  return vist(tekst, argumentenes_koding(), utvalg, maks);
}
