// One line of a member list made into a row: its fields, its placements,
// its name, and whether it is the heading.
#include "listelinje.h"

#include <algorithm>
#include <cstring>

#include "feltleser.h"
#include "heltall.h"

namespace {

bool skiller(char c, char skille) {
  return skille == '\0' ? er_feltblank(c, '\0') : c == skille;
}

// The position after the blanks from i on.
std::size_t etter_blanke(std::string_view linje, std::size_t i, char skille) {
  while (i < linje.size() && er_feltblank(linje[i], skille)) ++i;
  return i;
}

// The position after the quoted text that opens at i, with "" for one ";
// npos if it is not closed. The text goes to ut.
std::size_t etter_sitat(std::string_view linje, std::size_t i,
                        std::string& ut) {
  for (++i; i < linje.size(); ++i) {
    if (linje[i] == '"') {
      if (i + 1 == linje.size() || linje[i + 1] != '"') return i + 1;
      ++i;
    }
    ut.push_back(linje[i]);
  }
  return std::string_view::npos;
}

// Where the field that goes on at i, in state t, ends: at the separator
// or the line's end; npos if a quote opened in it does not close. A quote
// that opens inside a field (after a ',' in a line split at ';') is kept
// as it stands, and what it holds separates nothing.
std::size_t felt_slutt(std::string_view linje, std::size_t i, char skille,
                       felttilstand t) {
  const bool blank_apner = skille == '\0';
  for (; i < linje.size(); ++i) {
    const char c = linje[i];
    if (t != felttilstand::i_sitat && skiller(c, skille)) return i;
    t = steg(t, c, blank_apner);
  }
  return t == felttilstand::i_sitat ? std::string_view::npos : i;
}

}  // namespace

listelinje::listelinje(const std::array<std::size_t, 4>& felt)
    : felt_nr_{}, valgt_(felt[0] != 0) {
  if (!valgt_) return;
  for (std::size_t k = 0; k < 4; ++k) felt_nr_[k] = felt[k] - 1;
}

bool listelinje::del_opp(std::string_view linje, char skille) {
  felt_.clear();
  tekst_.clear();
  // Never moved while views into it are taken: the quoted fields' text is
  // no longer than the line.
  tekst_.reserve(linje.size());
  // Most lines hold no quote, and need no look at one.
  const bool sitater = std::memchr(linje.data(), '"', linje.size()) != nullptr;
  const std::size_t n = linje.size();
  std::size_t i = 0;
  for (;;) {
    i = etter_blanke(linje, i, skille);
    // Runs of blanks leave no empty field, at the end neither.
    if (skille == '\0' && i == n) return true;
    const bool sitat = i < n && linje[i] == '"';
    const std::size_t start = tekst_.size();
    if (sitat) {
      i = etter_sitat(linje, i, tekst_);
      if (i == std::string_view::npos) return false;
    }
    // Blanks inside the quotes are the field's own; those after are not.
    const std::size_t sitert = tekst_.size() - start;
    std::size_t j = i;
    if (sitater) {
      j = felt_slutt(linje, i, skille,
                     sitat ? felttilstand::i_felt : felttilstand::foran);
      if (j == std::string_view::npos) return false;
    } else {
      while (j < n && !skiller(linje[j], skille)) ++j;
    }
    std::string_view del = linje.substr(i, j - i);
    if (sitat) {
      tekst_.append(del);
      del = std::string_view(tekst_).substr(start);
    }
    while (del.size() > sitert && er_feltblank(del.back(), skille)) {
      del.remove_suffix(1);
    }
    felt_.push_back(del);
    if (j == n) return true;
    i = j + 1;
  }
}

// Down to the first line's field count: an Excel row ending in ;; leaves
// empty fields behind it, an empty last cell under a heading is a field.
void listelinje::kutt_tomme() {
  while (felt_.size() > antall_ && !felt_.empty() && felt_.back().empty()) {
    felt_.pop_back();
  }
}

linjeart listelinje::avvis(linjeart art) {
  forste_ = false;
  venter_ = false;
  return art;
}

linjeart listelinje::tolk(std::string_view linje, listerad& rad) {
  const char skille = velg_skille(linje);
  const std::size_t i = etter_blanke(linje, 0, skille);
  if (i == linje.size() || linje[i] == '#') return linjeart::hoppes_over;
  if (!del_opp(linje, skille)) return avvis(linjeart::uavsluttet);
  if (std::all_of(felt_.begin(), felt_.end(),
                  [](std::string_view f) { return f.empty(); })) {
    return linjeart::hoppes_over;
  }
  kutt_tomme();
  if (antall_ == 0) antall_ = felt_.size();
  if (venter_) avgjor_overskrift();
  if (forste_) {
    forste_ = false;
    return som_forste(rad);
  }
  return les_plasseringer(rad);
}

// The k-th placement's field in the line, once har_plass().
std::size_t listelinje::plass(std::size_t k) const {
  return valgt_ ? felt_nr_[k] : felt_.size() - 4 + k;
}

bool listelinje::har_plass() const {
  return felt_.size() >= (valgt_ ? felt_nr_[3] + 1 : 4);
}

linjeart listelinje::les_plasseringer(listerad& rad) const {
  if (!har_plass()) return linjeart::for_faa_felt;
  const std::size_t forste = plass(0);
  for (std::size_t k = 0; k < 4; ++k) {
    switch (les_heltall(felt_[plass(k)], rad.plass[k])) {
      case tallart::tall:
        break;
      case tallart::tomt:
        return linjeart::tom_plassering;
      case tallart::ikke_tall:
        return linjeart::ikke_tall;
      case tallart::utenfor:
        return linjeart::utenfor;
    }
  }
  // A fifth number, a sum or a year, would else be a placement in silence.
  if (!valgt_ && forste >= 2 && er_heltall(felt_[forste - 1])) {
    return linjeart::for_mange_tall;
  }
  rad.navn.clear();
  for (std::size_t k = 0; k < forste; ++k) {
    const std::string_view del = felt_[k];
    if (del.empty()) continue;
    if (!rad.navn.empty()) rad.navn += ' ';
    rad.navn += del;
  }
  return linjeart::deltager;
}

// The heading when no placement is a number; or, titled 1 to 4 over them,
// perhaps: the next line decides.
linjeart listelinje::som_forste(listerad& rad) {
  if (!har_plass()) return linjeart::for_faa_felt;
  bool tall = false;
  bool en_til_fire = true;
  for (std::size_t k = 0; k < 4; ++k) {
    int verdi = 0;
    const tallart art = les_heltall(felt_[plass(k)], verdi);
    tall = tall || art == tallart::tall || art == tallart::utenfor;
    en_til_fire =
        en_til_fire && art == tallart::tall && verdi == static_cast<int>(k) + 1;
  }
  if (!tall) return linjeart::overskrift;
  titler_.clear();
  if (en_til_fire) {
    for (std::size_t k = 0; k < plass(0); ++k) {
      if (!felt_[k].empty() && !er_heltall(felt_[k])) titler_.push_back(k);
    }
  }
  if (titler_.empty()) return les_plasseringer(rad);
  ellers_ = les_plasseringer(rad);
  venter_ = true;
  var_overskrift_ = false;
  return linjeart::kanskje_overskrift;
}

// As many fields as the first line, and a whole number under one of its
// titles.
void listelinje::avgjor_overskrift() {
  venter_ = false;
  var_overskrift_ =
      felt_.size() == antall_ &&
      std::any_of(titler_.begin(), titler_.end(),
                  [this](std::size_t k) { return er_heltall(felt_[k]); });
}
