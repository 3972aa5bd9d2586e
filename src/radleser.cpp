// A member list's lines made into rows, rejections and notices.
#include "radleser.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "feltleser.h"
#include "heltall.h"
#include "overskrift.h"

namespace {

// '#' and then a blank or nothing: "# Ola sluttet;3;5;7;9". A '#' before
// anything else is text, as a failed lookup's "#N/A" or a number "#1023".
bool er_kommentar(std::string_view linje) {
  std::size_t i = 0;
  while (i < linje.size() && er_feltblank(linje[i], '\0')) ++i;
  if (i == linje.size() || linje[i] != '#') return false;
  return i + 1 == linje.size() || linje[i + 1] == ' ' || linje[i + 1] == '\t';
}

// Whether skille stands in linje outside quotes.
bool holder(std::string_view linje, char skille, bool sitater) {
  if (!sitater) {
    return std::memchr(linje.data(), skille, linje.size()) != nullptr;
  }
  feltlesning l;
  les_felt(linje, false, l);
  return skille == ';' ? l.semikolon : skille == '\t' ? l.tab : l.komma;
}

bool noe_heltall(const listelinje& f) {
  for (std::size_t k = 0; k < f.antall(); ++k) {
    if (er_heltall(f.felt(k))) return true;
  }
  return false;
}

linjeart grunn_for(tallart art) {
  switch (art) {
    case tallart::tomt:
      return linjeart::tom_plassering;
    case tallart::utenfor:
      return linjeart::utenfor;
    case tallart::ikke_tall:
    case tallart::tall:
      break;
  }
  return linjeart::ikke_tall;
}

}  // namespace

radleser::radleser(std::streambuf& kilde, bool over_linjer,
                   const std::array<std::size_t, 4>& felt,
                   ugyldige_steder* ugyldige)
    : poster_(kilde, over_linjer, linjeleser::maks_lengde, ugyldige),
      valgt_(felt[0] != 0) {
  if (!valgt_) return;
  for (std::size_t k = 0; k < 4; ++k) felt_nr_[k] = felt[k] - 1;
}

const utfall* radleser::neste() {
  if (gitt_) {
    ko_start_ = (ko_start_ + 1) % ko_plass;
    --i_ko_;
    gitt_ = false;
  }
  while (i_ko_ == 0) {
    if (slutt_) return nullptr;
    post p;
    // A record's quotes close at the file's separator, once one is known.
    poster_.sett_skille(skille_);
    if (poster_.neste(p)) {
      les(p);
    } else {
      slutt_ = true;
      if (fase_ == fase::holder) slipp_holdt();
    }
  }
  gitt_ = true;
  return &ko_[ko_start_];
}

void radleser::les(const post& p) {
  if (p.for_lang || p.ugyldig || p.uavsluttet || p.post_for_lang) {
    if (fase_ == fase::holder) slipp_holdt();
    avvis(p.nummer,
          p.for_lang     ? linjeart::for_lang
          : p.ugyldig    ? linjeart::ugyldig_tekst
          : p.uavsluttet ? linjeart::uavsluttet
                         : linjeart::post_for_lang,
          p.tekst);
    return;
  }
  const std::string_view linje = p.tekst;
  if (forste_tegn(linje) == '\0' || er_kommentar(linje)) return;
  const bool sitater = std::memchr(linje.data(), '"', linje.size()) != nullptr;
  char skille = skille_for(linje, sitater);
  if (!f_.del_opp(linje, skille, sitater)) {
    if (fase_ == fase::holder) slipp_holdt();
    avvis(p.nummer, linjeart::uavsluttet, linje);
    return;
  }
  if (f_.alle_tomme()) return;
  switch (fase_) {
    case fase::start:
      forste_linje(linje, p.nummer, skille);
      return;
    case fase::holder:
      // The larger field count of the first two members is the file's; a
      // line that gives no row, a sum under one member, widens nothing.
      f_.kutt_tomme(0);
      if (f_.antall() > holdt_.antall &&
          gir_rad(linje, p.nummer, skille, f_.antall())) {
        holdt_.antall = f_.antall();
      }
      slipp_holdt();
      skille = skille_for(linje, sitater);
      (void)f_.del_opp(linje, skille, sitater);
      break;
    case fase::kropp:
      break;
  }
  if (skille_ == '\0') skille_ = skille;
  vurder(linje, p.nummer, skille);
}

// The file's separator where the line holds it, unless splitting there
// leaves fewer fields than the file has while ';' does not: "Olsen; Per"
// in a ',' file is a name. A line without it chooses its own.
char radleser::skille_for(std::string_view linje, bool sitater) {
  if (skille_ == '\0' || !holder(linje, skille_, sitater)) {
    return velg_skille(linje);
  }
  if (skille_ == ';' || antall_ == 0 || !holder(linje, ';', sitater)) {
    return skille_;
  }
  if (f_.del_opp(linje, skille_, sitater) && f_.antall() >= antall_) {
    return skille_;
  }
  if (f_.del_opp(linje, ';', sitater) && f_.antall() >= antall_) return ';';
  return skille_;
}

// Before any member or heading: a title, the heading, or the first
// member, held until the line after it is read.
void radleser::forste_linje(std::string_view linje, long nummer, char skille) {
  if (er_tittel(f_, skille != '\0')) {
    merk(nummer, merknad::tittel, linje);
    return;
  }
  skille_ = skille;
  // A heading's empty last cells, merged or not, count down to five.
  f_.kutt_tomme(valgt_ ? felt_nr_[3] + 1 : 5);
  if (f_.antall() >= behov()) {
    const overskriftsart art = som_overskrift(f_, plasser(f_.antall()));
    if (art != overskriftsart::ingen) {
      antall_ = f_.antall();
      overskrift_.clear();
      for (std::size_t k = 0; k < f_.antall(); ++k) {
        overskrift_.emplace_back(f_.felt(k));
      }
      fase_ = fase::kropp;
      if (art != overskriftsart::ord) merk(nummer, merknad::overskrift, linje);
      return;
    }
  }
  f_.kutt_tomme(0);
  holdt_.tekst.assign(linje);
  holdt_.nummer = nummer;
  holdt_.skille = skille;
  holdt_.antall = f_.antall();
  fase_ = fase::holder;
}

// Whether the line in f_ gives a row where the file has antall fields:
// judged, and all it gave taken back.
bool radleser::gir_rad(std::string_view linje, long nummer, char skille,
                       std::size_t antall) {
  const kolonnesummer summer = summer_;
  const std::size_t i_ko = i_ko_;
  const std::size_t gammelt = antall_;
  antall_ = antall;
  vurder(linje, nummer, skille);
  bool rad = false;
  for (std::size_t k = i_ko; k < i_ko_; ++k) {
    rad = rad || ko_[(ko_start_ + k) % ko_plass].hva == utfall::art::rad;
  }
  i_ko_ = i_ko;
  summer_ = summer;
  antall_ = gammelt;
  return rad;
}

void radleser::slipp_holdt() {
  fase_ = fase::kropp;
  antall_ = holdt_.antall;
  (void)f_.del_opp(holdt_.tekst, holdt_.skille);
  vurder(holdt_.tekst, holdt_.nummer, holdt_.skille);
}

std::size_t radleser::behov() const { return valgt_ ? felt_nr_[3] + 1 : 4; }

std::array<std::size_t, 4> radleser::plasser(std::size_t antall) const {
  if (valgt_) return felt_nr_;
  return {antall - 4, antall - 3, antall - 2, antall - 1};
}

// A last field that is empty or no number after four numbers: a column
// after the placements, which --felt leaves out.
bool radleser::velg_felt(std::size_t antall) const {
  if (valgt_ || antall < 5) return false;
  if (er_heltall(f_.felt(antall - 1))) return false;
  for (std::size_t k = antall - 5; k < antall - 1; ++k) {
    if (!er_heltall(f_.felt(k))) return false;
  }
  return true;
}

bool radleser::lik_overskrift() const {
  if (overskrift_.empty() || f_.antall() != overskrift_.size()) return false;
  for (std::size_t k = 0; k < f_.antall(); ++k) {
    if (f_.felt(k) != overskrift_[k]) return false;
  }
  return true;
}

// A line of the list's body, split into f_.
void radleser::vurder(std::string_view linje, long nummer, char skille) {
  f_.kutt_tomme(antall_);
  if (lik_overskrift()) {
    summer_.ny_liste();
    merk(nummer, merknad::overskrift_igjen, linje);
    return;
  }
  // A short row split at a separator reads as padded with empty fields:
  // its member number stays where it is, never a placement.
  const std::size_t antall =
      skille != '\0' ? std::max(f_.antall(), antall_) : f_.antall();
  if (antall < behov()) {
    if (noe_heltall(f_)) {
      avvis(nummer, linjeart::for_faa_felt, linje);
    } else {
      merk(nummer, merknad::ingen_plasseringer, linje);
    }
    return;
  }
  const std::array<std::size_t, 4> plass = plasser(antall);
  if (std::all_of(plass.begin(), plass.end(),
                  [this](std::size_t k) { return f_.felt(k).empty(); })) {
    merk(nummer, merknad::ingen_plasseringer, linje);
    return;
  }
  utfall& u = ko_[(ko_start_ + i_ko_) % ko_plass];  // filled if a row
  std::string& navn = u.rad.navn;
  navn.clear();
  for (std::size_t k = 0; k < plass[0]; ++k) {
    const std::string_view del = f_.felt(k);
    if (del.empty()) continue;
    if (!navn.empty()) navn += ' ';
    navn += del;
  }
  int verdi[4];
  tallart art[4];
  bool alle_tall = true;
  for (std::size_t k = 0; k < 4; ++k) {
    art[k] = les_heltall(f_.felt(plass[k]), verdi[k]);
    alle_tall = alle_tall && art[k] == tallart::tall;
  }
  const bool med_nummer = plass[0] >= 2;
  if (summer_.er_summerad(navn, med_nummer && f_.felt(0).empty(),
                          alle_tall ? verdi : nullptr)) {
    summer_.nullstill();
    merk(nummer, merknad::summerad, linje);
    return;
  }
  for (std::size_t k = 0; k < 4; ++k) {
    if (art[k] != tallart::tall) {
      avvis(nummer, grunn_for(art[k]), linje, velg_felt(f_.antall()));
      return;
    }
  }
  // A fifth number, a sum or a year, would else be a placement in silence.
  if (!valgt_ && plass[0] >= 2 && er_heltall(f_.felt(plass[0] - 1))) {
    avvis(nummer, linjeart::for_mange_tall, linje, true);
    return;
  }
  summer_.legg_til(verdi, med_nummer && er_heltall(f_.felt(0)));
  if (forste_tegn(linje) == '#') {
    merk(nummer, merknad::leses_som_medlem, linje);
  }
  utfall& rad = ny(utfall::art::rad, nummer);
  if (&rad != &u) rad.rad.navn.swap(u.rad.navn);
  std::copy(verdi, verdi + 4, rad.rad.plass);
}

utfall& radleser::ny(utfall::art hva, long nummer) {
  assert(i_ko_ < ko_plass);
  utfall& u = ko_[(ko_start_ + i_ko_) % ko_plass];
  ++i_ko_;
  u.hva = hva;
  u.nummer = nummer;
  return u;
}

void radleser::avvis(long nummer, linjeart grunn, std::string_view linje,
                     bool velg) {
  utfall& u = ny(utfall::art::avvist, nummer);
  u.grunn = grunn;
  u.velg_felt = velg;
  u.linje.assign(linje);
}

void radleser::merk(long nummer, merknad m, std::string_view linje) {
  utfall& u = ny(utfall::art::merknad, nummer);
  u.merk = m;
  u.linje.assign(linje);
}
