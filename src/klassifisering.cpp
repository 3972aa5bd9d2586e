// The rules that judge a member list's row by its fields.
#include "klassifisering.h"

#include <algorithm>

#include "heltall.h"
#include "tabellrad.h"

namespace {

bool noe_heltall(const felter& f) {
  for (std::size_t k = 0; k < f.antall(); ++k) {
    if (er_heltall(f.felt(k))) return true;
  }
  return false;
}

// A last field that is empty or no number after four numbers: a column
// after the placements, which --felt leaves out.
bool velg_felt(const felter& f, std::size_t n, const oppsett& o) {
  if (o.valgt || n < 5) return false;
  if (er_heltall(f.felt(n - 1))) return false;
  for (std::size_t k = n - 5; k < n - 1; ++k) {
    if (!er_heltall(f.felt(k))) return false;
  }
  return true;
}

void merk(vurdering& v, merknad m) {
  v.hva = vurdering::art::merknad;
  v.merk = m;
}

void avvis(vurdering& v, linjeart grunn, bool velg = false) {
  v.hva = vurdering::art::avvist;
  v.grunn = grunn;
  v.velg_felt = velg;
}

}  // namespace

void vurder(const felter& f, std::string_view post, char skille,
            const oppsett& o, const kolonnesummer& summer, vurdering& v) {
  v.merk_foran = false;
  v.endring = vurdering::summer::ingen;
  // Empty fields at the end count down to the file's count.
  const std::size_t n = f.uten_tomme(o.antall);
  if (o.er_overskrift(f, n)) {
    v.endring = vurdering::summer::ny_liste;
    merk(v, merknad::overskrift_igjen);
    return;
  }
  // A short row split at a separator reads as padded with empty fields:
  // its member number stays where it is, never a placement.
  const std::size_t antall = skille != blankskille ? std::max(n, o.antall) : n;
  if (antall < o.behov()) {
    if (noe_heltall(f)) {
      avvis(v, linjeart::for_faa_felt);
    } else {
      merk(v, merknad::ingen_plasseringer);
    }
    return;
  }
  const std::array<std::size_t, 4> plass = o.plasser(antall);
  if (std::all_of(plass.begin(), plass.end(),
                  [&f](std::size_t k) { return f.felt(k).empty(); })) {
    merk(v, merknad::ingen_plasseringer);
    return;
  }
  v.navn.clear();
  for (std::size_t k = 0; k < plass[0]; ++k) {
    const std::string_view del = f.felt(k);
    if (del.empty()) continue;
    if (!v.navn.empty()) v.navn += ' ';
    v.navn += del;
  }
  uten_formelvern(v.navn);
  tallart art[4];
  bool alle_tall = true;
  for (std::size_t k = 0; k < 4; ++k) {
    art[k] = les_heltall(f.felt(plass[k]), v.plass[k]);
    alle_tall = alle_tall && art[k] == tallart::tall;
  }
  const bool med_nummer = plass[0] >= 2;
  if (summer.er_summerad(v.navn, med_nummer && f.felt(0).empty(),
                         alle_tall ? v.plass : nullptr)) {
    v.endring = vurdering::summer::nullstill;
    merk(v, merknad::summerad);
    return;
  }
  for (std::size_t k = 0; k < 4; ++k) {
    if (art[k] != tallart::tall) {
      avvis(v, linjeart::plassering, velg_felt(f, n, o));
      v.plassering = art[k];
      return;
    }
  }
  // A fifth number, a sum or a year, would else be a placement in silence.
  if (!o.valgt && plass[0] >= 2 && er_heltall(f.felt(plass[0] - 1))) {
    avvis(v, linjeart::for_mange_tall, true);
    return;
  }
  v.hva = vurdering::art::rad;
  v.endring = vurdering::summer::legg_til;
  v.med_nummer = med_nummer && er_heltall(f.felt(0));
  const std::size_t i = forste_tegn(post);
  v.merk_foran = i != std::string_view::npos && post[i] == '#';
}

void ta_med(const vurdering& v, kolonnesummer& summer) {
  switch (v.endring) {
    case vurdering::summer::ingen:
      break;
    case vurdering::summer::legg_til:
      summer.legg_til(v.plass, v.med_nummer);
      break;
    case vurdering::summer::nullstill:
      summer.nullstill();
      break;
    case vurdering::summer::ny_liste:
      summer.ny_liste();
      break;
  }
}
