// A list's title and heading, told from its first members.
#include "overskrift.h"

#include <algorithm>

#include "heltall.h"
#include "kolonner.h"
#include "ord.h"

namespace {

bool er_bokstav(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  // Letters beyond ASCII: UTF-8's lead bytes, as the list's text is.
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0xC0;
}

bool har_bokstav(std::string_view felt) {
  return std::any_of(felt.begin(), felt.end(), er_bokstav);
}

bool overskriftsord(std::string_view felt) {
  return er_ett_av(felt, {"navn", "name", "medlem", "medlemsnavn", "deltager",
                          "deltaker", "fornavn", "etternavn", "nr", "nr.",
                          "medlemsnr", "medlemsnummer"});
}

// Texts with letters, none a whole number, no two alike.
bool titler(const felter& f, const std::array<std::size_t, 4>& plass) {
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string_view felt = f.felt(plass[k]);
    if (er_heltall(felt) || !har_bokstav(felt)) return false;
    for (std::size_t j = 0; j < k; ++j) {
      if (f.felt(plass[j]) == felt) return false;
    }
  }
  return true;
}

// Empty fields before the placements, and whole numbers that rise.
bool stigende(const felter& f, const std::array<std::size_t, 4>& plass) {
  if (plass[0] == 0) return false;
  for (std::size_t k = 0; k < plass[0]; ++k) {
    if (!f.felt(k).empty()) return false;
  }
  int forrige = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    int tall = 0;
    if (les_heltall(f.felt(plass[k]), tall) != tallart::tall) return false;
    if (k > 0 && tall <= forrige) return false;
    forrige = tall;
  }
  return true;
}

// A season's heading under a word no list knows: Utøver;14.03.2026;...
bool datoer(const felter& f, std::size_t n) {
  if (n < 5) return false;
  for (std::size_t k = 1; k < n; ++k) {
    if (tidspunkt(f.felt(k)) == 0) return false;
  }
  return true;
}

}  // namespace

overskriftsart som_overskrift(const felter& f, std::size_t n,
                              const std::array<std::size_t, 4>& plass) {
  for (std::size_t k = 0; k < plass[0]; ++k) {
    if (overskriftsord(f.felt(k))) return overskriftsart::ord;
  }
  if (titler(f, plass)) return overskriftsart::titler;
  if (stigende(f, plass)) return overskriftsart::stigende;
  if (datoer(f, n)) return overskriftsart::datoer;
  return overskriftsart::ingen;
}

bool er_tittel(const felter& f, bool skilletegn) {
  std::size_t med_tekst = 0;
  bool tall = false;
  for (std::size_t k = 0; k < f.antall(); ++k) {
    const std::string_view felt = f.felt(k);
    if (!felt.empty()) ++med_tekst;
    tall = tall || er_heltall(felt);
  }
  return med_tekst == 1 || (!skilletegn && !tall);
}
