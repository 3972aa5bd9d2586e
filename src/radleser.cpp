// A member list's records made into rows, rejections and notices.
#include "radleser.h"

#include <algorithm>
#include <cassert>

#include "heltall.h"
#include "overskrift.h"
#include "tegngjetting.h"
#include "tegnsett.h"
#include "visning.h"

radleser::radleser(std::streambuf& kilde, bool over_linjer,
                   const std::vector<std::size_t>& felt,
                   const std::vector<std::size_t>& navn,
                   ugyldige_steder* ugyldige, innbuffer* inn)
    : oppsett_(felt, navn), ugyldige_(ugyldige) {
  poster_.emplace(kilde, over_linjer, linjeleser::maks_lengde, ugyldige,
                  &oppsett_, inn);
}

radleser::radleser(arkleser& ark, const std::vector<std::size_t>& felt,
                   const std::vector<std::size_t>& navn)
    : oppsett_(felt, navn), ark_(&ark) {
  oppsett_.skille = ';';
  oppsett_.fast_skille = true;
}

// The next record: the list's, or a sheet's row.
bool radleser::hent(post& p) {
  if (ark_ == nullptr) return poster_->neste(p);
  if (!ark_->neste(rad_)) return false;
  if (oppsett_.skjulte.empty()) oppsett_.skjulte = ark_->skjulte_kolonner();
  p = post{};
  p.tekst = rad_.tekst;
  p.nummer = rad_.nummer;
  p.skjult = rad_.skjult;
  return true;
}

// A sheet's row where no heading's roles keep its hidden columns out:
// their cells emptied, in f_ and in the line shown.
void radleser::uten_skjulte(std::string_view& linje) {
  if (oppsett_.skjulte.empty() || oppsett_.roller) return;
  uten_skjulte_.clear();
  for (std::size_t k = 0; k < f_.antall(); ++k) {
    if (k > 0) uten_skjulte_ += ';';
    legg_til_felt(uten_skjulte_, oppsett_.skjult(k) ? "" : f_.felt(k), ';');
  }
  (void)del_opp(uten_skjulte_, ';', &f_);
  linje = uten_skjulte_;
}

const utfall* radleser::neste() {
  while (gitt_ == i_ut_) {
    gitt_ = 0;
    i_ut_ = 0;
    if (ferdig_) return nullptr;
    post p;
    if (har_tilbake_) {
      har_tilbake_ = false;
      p = tilbake_;
      p.tekst = tilbake_tekst_;
    } else if (!hent(p)) {
      ferdig_ = true;
      if (hopper_fra_ != 0) {
        slutt_hopp(ark_ != nullptr ? rad_.nummer : poster_->linjer());
      }
      continue;
    }
    // Called once, so that it is inlined: a call a line cost 40
    // instructions a member.
    les(p);
  }
  return &ut_[gitt_++];
}

// The record's fields in f_, split where the layout says; or a record
// that gives nothing, or that is rejected before its fields are read.
radleser::delt radleser::del(const post& p, char& skille, linjeart& grunn) {
  // Tested together, as the flags stand side by side; marked characters
  // are no invalid text.
  if ((p.for_lang || p.ugyldig || p.uavsluttet || p.post_for_lang) &&
      (p.for_lang || p.uavsluttet || p.post_for_lang || !merket(p))) {
    grunn = p.for_lang                ? linjeart::for_lang
            : p.ugyldig && !merket(p) ? linjeart::ugyldig_tekst
            : p.uavsluttet            ? linjeart::uavsluttet
                                      : linjeart::post_for_lang;
    return delt::avvist;
  }
  if (p.kommentar || forste_tegn(p.tekst) == std::string_view::npos) {
    return delt::hopp;
  }
  if (p.skjult) return delt::skjult;
  if (del_opp(p.tekst, oppsett_, f_, skille).apen) {
    grunn = linjeart::uavsluttet;
    return delt::avvist;
  }
  return f_.alle_tomme() ? delt::hopp : delt::linje;
}

void radleser::les(const post& p) {
  char skille = blankskille;
  linjeart grunn{};
  const delt hva = del(p, skille, grunn);
  // Under a heading that was rejected no line is judged, rejected or
  // not, until the next heading.
  if (hopper_fra_ != 0) {
    std::size_t n = 0;
    if (hva != delt::linje) return;
    const overskriftsart art = som_overskrift_her(n);
    if (art == overskriftsart::ingen) return;
    slutt_hopp(p.nummer - 1);
    ta_overskrift(p, n, art);
    if (merket(p)) se_tegn(p.tekst, p.nummer);
    return;
  }
  switch (hva) {
    case delt::hopp:
      return;
    case delt::avvist:
      avvis(p.nummer, grunn, p.tekst);
      if (merket(p)) se_tegn(p.tekst, p.nummer);
      return;
    case delt::skjult:
      merk(p.nummer, merknad::skjult_rad, p.tekst);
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
  if (merket(p)) se_tegn(p.tekst, p.nummer);
}

// Whether the record in f_ is a heading, and how it is known; its count
// of fields, its empty last cells counted down to five, goes to n.
overskriftsart radleser::som_overskrift_her(std::size_t& n) const {
  n = f_.uten_tomme(oppsett_.valgt ? oppsett_.felt[3] + 1 : 5);
  if (n < oppsett_.behov()) return overskriftsart::ingen;
  return som_overskrift(f_, n, oppsett_.plasser(n));
}

void radleser::ta_overskrift(const post& p, std::size_t n, overskriftsart art) {
  oppsett_.antall = n;
  oppsett_.ta_overskrift(f_, n);
  har_oppsett_ = true;
  if (!ta_roller(p, n)) return;
  if (art != overskriftsart::ord) merk(p.nummer, merknad::overskrift, p.tekst);
  const kolonneroller& k = oppsett_.kolonner;
  if (oppsett_.roller && (!k.ikke_lest.empty() || k.plass.size() > 4)) {
    std::string& t = merk(p.nummer, merknad::kolonner, p.tekst).tillegg;
    t = ": ";
    const auto liste = [this, &t](const std::vector<std::size_t>& kol) {
      for (std::size_t i = 0; i < kol.size(); ++i) {
        if (i > 0) t += ", ";
        t += oppsett_.kolonnenavn(kol[i]);
        if (oppsett_.skjult(kol[i])) t += " (skjult)";
      }
    };
    if (!k.navn.empty()) {
      t += "navn ";
      liste(k.navn);
      t += "; ";
    }
    t += "plasseringer " + oppsett_.kolonnenavn(k.plass.front()) + " til " +
         oppsett_.kolonnenavn(k.plass.back()) + " (" +
         std::to_string(k.plass.size()) +
         (k.nyeste_forst ? ", nyeste først)" : ")");
    if (!k.ikke_lest.empty()) {
      t += "; ikke lest ";
      liste(k.ikke_lest);
    }
  }
}

// The heading's roles for its columns, where they decide; false, and the
// heading rejected, where they leave fewer than four placements.
bool radleser::ta_roller(const post& p, std::size_t n) {
  kolonneroller k = roller_for(oppsett_.overskriften(), n, oppsett_.skjulte);
  if (!k.brukes) return true;
  oppsett_.roller = false;
  if (oppsett_.valgt || !oppsett_.navn.empty()) velg(k, n);
  if (k.plass.size() < 4) {
    avvis(p.nummer, linjeart::faa_plasseringskolonner, p.tekst);
    ut_[i_ut_ - 1].tillegg = " (" + std::to_string(k.plass.size()) + ")";
    hopper_fra_ = p.nummer + 1;
    return false;
  }
  oppsett_.roller = true;
  oppsett_.kolonner = std::move(k);
  return true;
}

// The heading's roles with the options' choice: --felt's placements and
// --navn's name, the heading's name where --navn is not given; every
// other column of the heading is not read.
void radleser::velg(kolonneroller& k, std::size_t n) const {
  const felter& h = oppsett_.overskriften();
  const auto har = [](const std::vector<std::size_t>& v, std::size_t i) {
    return std::find(v.begin(), v.end(), i) != v.end();
  };
  if (oppsett_.valgt) k.plass = oppsett_.alle_felt;
  if (!oppsett_.navn.empty()) {
    k.navn = oppsett_.navn;
  } else {
    std::vector<std::size_t> navn;
    for (const std::size_t i : k.navn) {
      if (!har(k.plass, i)) navn.push_back(i);
    }
    k.navn = navn;
  }
  if (har(k.plass, k.nummer) || !har(k.navn, k.nummer)) {
    k.nummer = kolonneroller::npos;
  }
  k.ikke_lest.clear();
  for (std::size_t i = 0; i < n; ++i) {
    if (!har(k.plass, i) && !har(k.navn, i) && !h.felt(i).empty()) {
      k.ikke_lest.push_back(i);
    }
  }
  // A season's placements under headings that are dates or years, falling
  // from left to right, are the newest first, whoever chose them; four
  // are read in their order, as always.
  long forrige = 0;
  bool datoer = k.plass.size() > 4;
  for (const std::size_t i : k.plass) {
    const long t = tidspunkt(h.felt(i));
    datoer = datoer && t != 0 && (forrige == 0 || t < forrige);
    forrige = t;
  }
  k.nyeste_forst = datoer;
}

// The lines from hopper_fra_ to til named in one notice, if any.
void radleser::slutt_hopp(linjenummer til) {
  if (til >= hopper_fra_) {
    merk(hopper_fra_, merknad::ikke_lest, "").til = til;
  }
  hopper_fra_ = 0;
}

// Before any member or heading: a title, the heading, or the first
// member.
// Out of line, as the first lines of a file are few.
[[gnu::noinline]] void radleser::forste_linje(const post& p, char skille) {
  if (er_tittel(f_, skille != blankskille)) {
    merk(p.nummer, merknad::tittel, p.tekst);
    if (merket(p)) se_tegn(p.tekst, p.nummer);
    return;
  }
  oppsett_.skille = skille;
  std::size_t n = 0;
  const overskriftsart art = som_overskrift_her(n);
  if (art != overskriftsart::ingen) {
    ta_overskrift(p, n, art);
    if (merket(p)) se_tegn(p.tekst, p.nummer);
    return;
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
  const linjenummer nummer = p.nummer;
  std::size_t antall = f_.uten_tomme(0);
  // Judged while its fields are at hand: a long line's are not split
  // twice over.
  const bool medlem_gir_rad = gir_rad(f_, medlem, skille, antall);
  post etter;
  char neste_skille = blankskille;
  linjeart grunn{};
  delt hva = delt::hopp;
  bool mer = true;
  while (hva == delt::hopp && (mer = hent(etter))) {
    hva = del(etter, neste_skille, grunn);
  }
  // A title holding a ',' or a number ("Medlemsliste MFL, vår 2026")
  // above a heading or members split at another separator: the file's is
  // the one they share.
  if (hva == delt::linje && neste_skille != skille && !medlem_gir_rad &&
      er_tittel_delt(medlem, neste_skille)) {
    merk(nummer, merknad::tittel, medlem);
    if (merket(p)) se_tegn(medlem, nummer);
    oppsett_.skille = blankskille;
    tilbake_tekst_.assign(etter.tekst);
    tilbake_ = etter;
    har_tilbake_ = true;
    return;
  }
  if (hva == delt::linje) {
    const std::size_t n = f_.uten_tomme(0);
    if (n > antall && gir_rad(f_, etter.tekst, neste_skille, n)) antall = n;
  }
  har_oppsett_ = true;
  oppsett_.antall = antall;
  (void)del_opp(medlem, skille, &f_);
  vurder_linje(medlem, nummer, skille);
  if (merket(p)) se_tegn(medlem, nummer);
  if (!mer) {
    ferdig_ = true;
  } else if (hva == delt::avvist) {
    avvis(etter.nummer, grunn, etter.tekst);
    if (merket(etter)) se_tegn(etter.tekst, etter.nummer);
  } else if (hva == delt::skjult) {
    merk(etter.nummer, merknad::skjult_rad, etter.tekst);
  } else {
    (void)del_opp(etter.tekst, oppsett_, f_, neste_skille);
    if (oppsett_.skille == blankskille) oppsett_.skille = neste_skille;
    vurder_linje(etter.tekst, etter.nummer, neste_skille);
    if (merket(etter)) se_tegn(etter.tekst, etter.nummer);
  }
}

// After the outcomes of a judged line whose text holds characters the
// decoder marks: a notice for a member's row with a character shown as
// '?', and, once a file, one on the first line whose letters look like
// another set's than Windows-1252's (see tegngjetting.h).
// Out of line: the lines that call for it are few.
[[gnu::noinline]] void radleser::se_tegn(std::string_view linje,
                                         linjenummer nummer) {
  bool rad = false;
  for (std::size_t i = i_ut_; i > 0 && ut_[i - 1].nummer == nummer; --i) {
    rad = rad || ut_[i - 1].hva == utfall::art::rad;
  }
  if (rad && har_ukjent_tegn(linje)) {
    merk(nummer, merknad::ukjent_tegn, linje);
  }
  if (gjettet_ || !ugyldige_->merker_cp1252) return;
  const std::optional<koding> k = tegnsett_etter_bokstavene(linje);
  if (!k) return;
  gjettet_ = true;
  const std::string navn = tegnsettnavn(*k);
  merk(nummer, merknad::tegnsett, linje).tillegg =
      navn + "; pr\u00F8v --tegnsett=" + navn;
}

// Whether a line split at skille is a title. Its fields are held only
// while it is told.
bool radleser::er_tittel_delt(std::string_view linje, char skille) {
  felter f;
  (void)del_opp(linje, skille, &f);
  return er_tittel(f, true);
}

// Whether the fields f of linje give a row where the list has antall
// fields: judged, and nothing changed.
bool radleser::gir_rad(const felter& f, std::string_view linje, char skille,
                       std::size_t antall) {
  oppsett prov = oppsett_;
  prov.antall = antall;
  vurder(f, linje, skille, prov, summer_, v_);
  return v_.hva == vurdering::art::rad;
}

// A line of the list's body, split into f_.
void radleser::vurder_linje(std::string_view linje, linjenummer nummer,
                            char skille) {
  uten_skjulte(linje);
  vurder(f_, linje, skille, oppsett_, summer_, v_);
  ta_med(v_, summer_);
  switch (v_.hva) {
    case vurdering::art::merknad:
      merk(nummer, v_.merk, linje);
      if (v_.merk == merknad::faerre_plasseringer) {
        ut_[i_ut_ - 1].tillegg = " (" + std::to_string(v_.resultater) + ")";
      }
      return;
    case vurdering::art::avvist:
      avvis(nummer, v_.grunn, linje, v_.velg_felt, v_.plassering);
      if (!v_.kolonne.empty()) {
        ut_[i_ut_ - 1].tillegg = " i kolonnen «" + v_.kolonne + "»";
      }
      return;
    case vurdering::art::rad:
      break;
  }
  if (v_.merk_foran) merk(nummer, merknad::leses_som_medlem, linje);
  utfall& u = ny(utfall::art::rad, nummer);
  u.rad.navn.swap(v_.navn);
  for (int k = 0; k < 4; ++k) u.rad.plass[k] = v_.plass[k];
  u.rad.medlem = v_.medlem;
}

utfall& radleser::ny(utfall::art hva, linjenummer nummer) {
  assert(i_ut_ < plasser);
  utfall& u = ut_[i_ut_++];
  u.hva = hva;
  u.nummer = nummer;
  u.tillegg.clear();
  u.til = 0;
  return u;
}

void radleser::avvis(linjenummer nummer, linjeart grunn, std::string_view linje,
                     bool velg, tallart plassering) {
  utfall& u = ny(utfall::art::avvist, nummer);
  u.grunn = grunn;
  u.plassering = plassering;
  u.velg_felt = velg;
  u.linje.assign(linje.substr(0, bytes_for_vist(maks_vist_linje)));
}

utfall& radleser::merk(linjenummer nummer, merknad m, std::string_view linje) {
  utfall& u = ny(utfall::art::merknad, nummer);
  u.merk = m;
  u.linje.assign(linje.substr(0, bytes_for_vist(maks_vist_linje)));
  return u;
}
