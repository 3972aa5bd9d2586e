// The rules that judge a member list's row by its fields.
#include "klassifisering.h"

#include <algorithm>

#include "heltall.h"
#include "medlemmer.h"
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

// A placement as a sheet shows it: a whole number, or one with a number
// format's tail, "1." (Norwegian for first), "30,0", "4.00". "3,5" is no
// whole number, nor is "1.000", a thousand in Norwegian.
tallart med_format(std::string_view felt, int& tall) {
  std::size_t skille = 0;
  while (skille < felt.size() && felt[skille] != '.' && felt[skille] != ',') {
    ++skille;
  }
  if (skille == 0 || skille == felt.size()) return tallart::ikke_tall;
  const std::string_view hale = felt.substr(skille + 1);
  const bool nuller = hale.find_first_not_of('0') == std::string_view::npos;
  const bool form = hale.empty()          ? felt[skille] == '.'
                    : felt[skille] == ',' ? nuller
                                          : nuller && hale.size() <= 2;
  return form ? les_heltall(felt.substr(0, skille), tall) : tallart::ikke_tall;
}

// Most placements are whole numbers already: a look for the format's tail
// only where one is not, out of line (make bench: 2,316 -> 2,275
// instructions a member; a season 3,006 -> 2,838).
inline tallart les_plassering(std::string_view felt, int& tall) {
  const tallart art = les_heltall(felt, tall);
  return art != tallart::ikke_tall ? art : med_format(felt, tall);
}

// A season's cell with no result in it: empty, or a dash.
bool uten_resultat(std::string_view celle) {
  return celle.empty() || celle == "-";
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

// The name in the columns the heading names: the member number and the
// name's, their cells one blank apart; without them, the fields before
// the first placement.
void navn_etter_roller(const felter& f, const kolonneroller& k,
                       std::string& navn) {
  navn.clear();
  const auto legg_til = [&f, &navn](std::size_t kolonne) {
    const std::string_view del = f.felt(kolonne);
    if (del.empty()) return;
    if (!navn.empty()) navn += ' ';
    navn += del;
  };
  if (k.navn.empty()) {
    for (std::size_t i = 0; i < k.plass[0]; ++i) legg_til(i);
  } else {
    for (const std::size_t i : k.navn) legg_til(i);
  }
  uten_formelvern(navn);
}

// The member number in column k, where it holds a whole number.
std::string_view nummer(const felter& f, std::size_t k) {
  if (k == kolonneroller::npos || !er_heltall(f.felt(k))) return {};
  return f.felt(k);
}

// A row, whose member number, where it has one, is nummer; med_nummer:
// whether it counts as a member with a number in the sums.
void som_rad(std::string_view post, bool med_nummer, std::string_view nummer,
             vurdering& v) {
  v.hva = vurdering::art::rad;
  v.endring = vurdering::summer::legg_til;
  v.med_nummer = med_nummer;
  v.medlem = medlemsnokkel(nummer, v.navn);
  const std::size_t i = forste_tegn(post);
  v.merk_foran = i != std::string_view::npos && post[i] == '#';
}

// A season: each member's placements its last four cells that hold a
// result, in time, the oldest first.
void vurder_sesong(const felter& f, std::string_view post, const oppsett& o,
                   const kolonnesummer& summer, vurdering& v) {
  const kolonneroller& k = o.kolonner;
  const bool med_nummer = k.nummer != kolonneroller::npos;
  if (summer.er_summerad(v.navn, med_nummer && f.felt(k.nummer).empty(),
                         nullptr)) {
    v.endring = vurdering::summer::nullstill;
    merk(v, merknad::summerad);
    return;
  }
  // Each cell that holds anything is read, used or not.
  std::size_t med[4];
  int antall = 0;
  const std::size_t n = k.plass.size();
  for (std::size_t j = 0; j < n; ++j) {
    // From the newest back.
    const std::size_t kol = k.plass[k.nyeste_forst ? j : n - 1 - j];
    const std::string_view celle = f.felt(kol);
    if (uten_resultat(celle)) continue;
    int tall = 0;
    const tallart art = les_plassering(celle, tall);
    if (art != tallart::tall) {
      avvis(v, linjeart::plassering);
      v.plassering = art;
      v.kolonne = o.kolonnenavn(kol);
      return;
    }
    if (antall < 4) med[antall++] = kol;
  }
  if (antall == 0) {
    merk(v, merknad::ingen_plasseringer);
    return;
  }
  if (antall < 4) {
    merk(v, merknad::faerre_plasseringer);
    v.resultater = antall;
    return;
  }
  for (int i = 0; i < 4; ++i) {
    (void)les_plassering(f.felt(med[3 - i]), v.plass[i]);
  }
  const std::string_view nr =
      nummer(f, med_nummer ? k.nummer : kolonneroller::npos);
  som_rad(post, !nr.empty(), nr, v);
}

// The four placements in the columns plass read into v: true where they
// settle the row, a summary's or rejected. tom_nummer: the row's member
// number is empty where the name has one.
bool avgjort_av_plasseringene(const felter& f,
                              const std::array<std::size_t, 4>& plass,
                              bool tom_nummer, std::size_t n, const oppsett& o,
                              const kolonnesummer& summer, vurdering& v) {
  tallart art[4];
  bool alle_tall = true;
  for (std::size_t k = 0; k < 4; ++k) {
    art[k] = les_plassering(f.felt(plass[k]), v.plass[k]);
    alle_tall = alle_tall && art[k] == tallart::tall;
  }
  if (summer.er_summerad(v.navn, tom_nummer, alle_tall ? v.plass : nullptr)) {
    v.endring = vurdering::summer::nullstill;
    merk(v, merknad::summerad);
    return true;
  }
  for (std::size_t k = 0; k < 4; ++k) {
    if (art[k] != tallart::tall) {
      avvis(v, linjeart::plassering, velg_felt(f, n, o));
      v.plassering = art[k];
      return true;
    }
  }
  return false;
}

// A row under a heading whose roles name its columns.
void vurder_etter_roller(const felter& f, std::string_view post, std::size_t n,
                         const oppsett& o, const kolonnesummer& summer,
                         vurdering& v) {
  const kolonneroller& k = o.kolonner;
  navn_etter_roller(f, k, v.navn);
  if (k.plass.size() > 4) {
    vurder_sesong(f, post, o, summer, v);
    return;
  }
  if (std::all_of(k.plass.begin(), k.plass.end(),
                  [&f](std::size_t i) { return f.felt(i).empty(); })) {
    merk(v, merknad::ingen_plasseringer);
    return;
  }
  const bool med_nummer = k.nummer != kolonneroller::npos;
  if (avgjort_av_plasseringene(
          f, {k.plass[0], k.plass[1], k.plass[2], k.plass[3]},
          med_nummer && f.felt(k.nummer).empty(), n, o, summer, v)) {
    return;
  }
  const std::string_view nr =
      nummer(f, med_nummer ? k.nummer : kolonneroller::npos);
  som_rad(post, !nr.empty(), nr, v);
}

void vurder(const felter& f, std::string_view post, char skille,
            const oppsett& o, const kolonnesummer& summer, vurdering& v) {
  v.merk_foran = false;
  v.endring = vurdering::summer::ingen;
  v.kolonne.clear();
  // Empty fields at the end count down to the file's count.
  const std::size_t n = f.uten_tomme(o.antall);
  if (o.er_overskrift(f, n)) {
    v.endring = vurdering::summer::ny_liste;
    merk(v, merknad::overskrift_igjen);
    return;
  }
  // A row with the heading's columns, split as it is, is read by their
  // roles. One wider is read as under none, so that no number past them
  // is dropped without a word; one narrower too, a script's short row,
  // whose missing cells may be any.
  // A season named by --felt is read by its columns, however wide the
  // row: its first four alone would be no season. A sheet's row holds
  // every cell it has, and is narrower only by its empty last cells.
  if (o.roller &&
      (o.alle_felt.size() > 4 ||
       (skille == o.skille && (f.antall() >= o.antall || o.fast_skille) &&
        n <= o.antall))) {
    vurder_etter_roller(f, post, n, o, summer, v);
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
  const auto legg_til = [&f, &v](std::size_t k) {
    const std::string_view del = f.felt(k);
    if (del.empty()) return;
    if (!v.navn.empty()) v.navn += ' ';
    v.navn += del;
  };
  if (o.navn.empty()) {
    for (std::size_t k = 0; k < plass[0]; ++k) legg_til(k);
  } else {
    for (const std::size_t k : o.navn) legg_til(k);
  }
  uten_formelvern(v.navn);
  const bool med_nummer = plass[0] >= 2;
  if (avgjort_av_plasseringene(f, plass, med_nummer && f.felt(0).empty(), n, o,
                               summer, v)) {
    return;
  }
  // A fifth number, a sum or a year, would else be a placement in silence.
  if (!o.valgt && plass[0] >= 2 && er_heltall(f.felt(plass[0] - 1))) {
    avvis(v, linjeart::for_mange_tall, true);
    return;
  }
  som_rad(post, med_nummer && er_heltall(f.felt(0)),
          nummer(f, med_nummer && o.navn.empty() ? 0 : kolonneroller::npos), v);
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
