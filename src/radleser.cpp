// A member list's records made into rows, rejections and notices.
#include "radleser.h"

#include <cassert>

#include "heltall.h"
#include "overskrift.h"

radleser::radleser(std::streambuf& kilde, bool over_linjer,
                   const std::array<std::size_t, 4>& felt,
                   ugyldige_steder* ugyldige, innbuffer* inn)
    : oppsett_(felt),
      poster_(kilde, over_linjer, linjeleser::maks_lengde, ugyldige, &oppsett_,
              inn) {}

const utfall* radleser::neste() {
  while (gitt_ == i_ut_) {
    gitt_ = 0;
    i_ut_ = 0;
    if (ferdig_) return nullptr;
    post p;
    if (poster_.neste(p)) {
      les(p);
    } else {
      ferdig_ = true;
    }
  }
  return &ut_[gitt_++];
}

// The record's fields in f_, split where the layout says; or a record
// that gives nothing, or that is rejected before its fields are read.
radleser::delt radleser::del(const post& p, char& skille, linjeart& grunn) {
  if (p.for_lang || p.ugyldig || p.uavsluttet || p.post_for_lang) {
    grunn = p.for_lang     ? linjeart::for_lang
            : p.ugyldig    ? linjeart::ugyldig_tekst
            : p.uavsluttet ? linjeart::uavsluttet
                           : linjeart::post_for_lang;
    return delt::avvist;
  }
  if (p.kommentar || forste_tegn(p.tekst) == std::string_view::npos) {
    return delt::hopp;
  }
  if (del_opp(p.tekst, oppsett_, f_, skille).apen) {
    grunn = linjeart::uavsluttet;
    return delt::avvist;
  }
  return f_.alle_tomme() ? delt::hopp : delt::linje;
}

void radleser::les(const post& p) {
  char skille = blankskille;
  linjeart grunn{};
  switch (del(p, skille, grunn)) {
    case delt::hopp:
      return;
    case delt::avvist:
      avvis(p.nummer, grunn, p.tekst);
      return;
    case delt::linje:
      break;
  }
  if (!har_oppsett_) {
    forste_linje(p, skille);
    return;
  }
  if (oppsett_.skille == blankskille) oppsett_.skille = skille;
  vurder_linje(p.tekst, p.nummer, skille);
}

// Before any member or heading: a title, the heading, or the first
// member.
void radleser::forste_linje(const post& p, char skille) {
  if (er_tittel(f_, skille != blankskille)) {
    merk(p.nummer, merknad::tittel, p.tekst);
    return;
  }
  oppsett_.skille = skille;
  // A heading's empty last cells, merged or not, count down to five.
  const std::size_t n =
      f_.uten_tomme(oppsett_.valgt ? oppsett_.felt[3] + 1 : 5);
  if (n >= oppsett_.behov()) {
    const overskriftsart art = som_overskrift(f_, oppsett_.plasser(n));
    if (art != overskriftsart::ingen) {
      oppsett_.antall = n;
      oppsett_.overskrift.clear();
      for (std::size_t k = 0; k < n; ++k) {
        oppsett_.overskrift.emplace_back(f_.felt(k));
      }
      har_oppsett_ = true;
      if (art != overskriftsart::ord) {
        merk(p.nummer, merknad::overskrift, p.tekst);
      }
      return;
    }
  }
  les_forste_medlem(p, skille);
}

// The first member, with no heading above it: the list's count of fields
// is the larger of its own and the next line's, should that line give a
// row with it; a line that gives no row, a sum under one member, widens
// nothing. Reads ahead to the next record that is split or rejected,
// which is judged after the member.
void radleser::les_forste_medlem(const post& p, char skille) {
  const std::string medlem(p.tekst);
  const long nummer = p.nummer;
  std::size_t antall = f_.uten_tomme(0);
  post etter;
  char neste_skille = blankskille;
  linjeart grunn{};
  delt hva = delt::hopp;
  bool mer = true;
  while (hva == delt::hopp && (mer = poster_.neste(etter))) {
    hva = del(etter, neste_skille, grunn);
  }
  if (hva == delt::linje) {
    const std::size_t n = f_.uten_tomme(0);
    if (n > antall) {
      oppsett prov = oppsett_;
      prov.antall = n;
      vurder(f_, etter.tekst, neste_skille, prov, summer_, v_);
      if (v_.hva == vurdering::art::rad) antall = n;
    }
  }
  har_oppsett_ = true;
  oppsett_.antall = antall;
  (void)del_opp(medlem, skille, &f_);
  vurder_linje(medlem, nummer, skille);
  if (!mer) {
    ferdig_ = true;
  } else if (hva == delt::avvist) {
    avvis(etter.nummer, grunn, etter.tekst);
  } else {
    (void)del_opp(etter.tekst, oppsett_, f_, neste_skille);
    if (oppsett_.skille == blankskille) oppsett_.skille = neste_skille;
    vurder_linje(etter.tekst, etter.nummer, neste_skille);
  }
}

// A line of the list's body, split into f_.
void radleser::vurder_linje(std::string_view linje, long nummer, char skille) {
  vurder(f_, linje, skille, oppsett_, summer_, v_);
  ta_med(v_, summer_);
  switch (v_.hva) {
    case vurdering::art::merknad:
      merk(nummer, v_.merk, linje);
      return;
    case vurdering::art::avvist:
      avvis(nummer, v_.grunn, linje, v_.velg_felt, v_.plassering);
      return;
    case vurdering::art::rad:
      break;
  }
  if (v_.merk_foran) merk(nummer, merknad::leses_som_medlem, linje);
  utfall& u = ny(utfall::art::rad, nummer);
  u.rad.navn.swap(v_.navn);
  std::copy(v_.plass, v_.plass + 4, u.rad.plass);
}

utfall& radleser::ny(utfall::art hva, long nummer) {
  assert(i_ut_ < plasser);
  utfall& u = ut_[i_ut_++];
  u.hva = hva;
  u.nummer = nummer;
  return u;
}

void radleser::avvis(long nummer, linjeart grunn, std::string_view linje,
                     bool velg, tallart plassering) {
  utfall& u = ny(utfall::art::avvist, nummer);
  u.grunn = grunn;
  u.plassering = plassering;
  u.velg_felt = velg;
  u.linje.assign(linje);
}

void radleser::merk(long nummer, merknad m, std::string_view linje) {
  utfall& u = ny(utfall::art::merknad, nummer);
  u.merk = m;
  u.linje.assign(linje);
}
