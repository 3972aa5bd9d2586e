// Records of a list: lines, joined where a quoted field holds line breaks.
#include "postleser.h"

#include <algorithm>
#include <cstring>

namespace {

bool har_sitat(std::string_view tekst) {
  return std::memchr(tekst.data(), '"', tekst.size()) != nullptr;
}

}  // namespace

bool postleser::neste(post& p) {
  if (igjen_fra_ < lest_.size()) {
    les_igjen(p);
    return true;
  }
  std::string_view tekst;
  bool for_lang = false;
  if (!linjer_.neste(tekst, for_lang)) return false;
  p = post{tekst, linjer_.nummer(), for_lang, false, false, linjer_.ugyldig()};
  if (!over_linjer_ || for_lang || !har_sitat(tekst)) return true;
  feltlesning l;
  les_felt(tekst, false, l);
  if (l.apen()) les_post(p, l);
  return true;
}

// The lines after p's, whose quote is open at its end, until one closes
// it, the input ends, or the record passes maks_. Each line is read once
// here; all of them are kept in lest_, to be read again should no record
// come of them.
void postleser::les_post(post& p, feltlesning l) {
  const std::size_t forste = p.tekst.size();
  lest_.assign(p.tekst);
  lest_ += '\n';
  ugyldige_.assign(1, p.ugyldig);
  igjen_fra_ = lest_.size();
  igjen_linje_ = 1;
  igjen_nummer_ = p.nummer + 1;
  siste_for_lang_ = false;
  bool over_grensen = false;
  bool lukket = false;
  std::string_view tekst;
  bool lang = false;
  while (linjer_.neste(tekst, lang)) {
    lest_.append(tekst);
    lest_ += '\n';
    ugyldige_.push_back(linjer_.ugyldig());
    // The record so far is lest_ without its last line end.
    if (lang || lest_.size() - 1 > maks_) {
      siste_for_lang_ = lang;
      over_grensen = true;
      break;
    }
    les_felt(tekst, false, l);
    if (!l.apen()) {
      lukket = true;
      break;
    }
  }
  if (lukket) {
    bygg_post();
    if (lukkes_rent(post_, skille_i(post_))) {
      p.tekst = post_;
      p.ugyldig = std::find(ugyldige_.begin(), ugyldige_.end(), true) !=
                  ugyldige_.end();
      igjen_fra_ = lest_.size();
      return;
    }
  }
  p.tekst = std::string_view(lest_).substr(0, forste);
  p.uavsluttet = !over_grensen;
  p.post_for_lang = over_grensen;
}

// The record's text from lest_: each run of line ends one blank.
void postleser::bygg_post() {
  const std::string_view linjer(lest_.data(), lest_.size() - 1);
  post_.clear();
  post_.reserve(linjer.size());
  std::size_t i = 0;
  for (;;) {
    const std::size_t slutt = linjer.find('\n', i);
    post_.append(linjer.substr(i, slutt - i));
    if (slutt == std::string_view::npos) return;
    post_ += ' ';
    i = linjer.find_first_not_of('\n', slutt);
    if (i == std::string_view::npos) return;
  }
}

// The file's separator where the record holds it outside quotes, as a
// line is split; else the one the record's own text chooses.
char postleser::skille_i(std::string_view tekst) const {
  if (skille_ != '\0') {
    feltlesning l;
    les_felt(tekst, false, l);
    if ((skille_ == ';' && l.semikolon) || (skille_ == '\t' && l.tab) ||
        (skille_ == ',' && l.komma)) {
      return skille_;
    }
  }
  return velg_skille(tekst);
}

// A line of a record that did not hold, on its own: an odd number of
// quotes in it is a quote opened by a line before it, so it is no member.
void postleser::les_igjen(post& p) {
  const std::size_t slutt = lest_.find('\n', igjen_fra_);
  const std::string_view tekst =
      std::string_view(lest_).substr(igjen_fra_, slutt - igjen_fra_);
  igjen_fra_ = slutt + 1;
  const bool for_lang = siste_for_lang_ && igjen_fra_ == lest_.size();
  const bool odde = std::count(tekst.begin(), tekst.end(), '"') % 2 != 0;
  p = post{tekst, igjen_nummer_++,          for_lang, !for_lang && odde,
           false, ugyldige_[igjen_linje_++]};
}
