#include "listelinje.h"

#include "heltall.h"

namespace {

// Blanks around a field; the separator itself never is one.
bool er_feltblank(char c, char skille) {
  return (c == ' ' || c == '\t' || c == '\v' || c == '\f') && c != skille;
}

bool skiller(char c, char skille) {
  return skille == 0 ? er_feltblank(c, 0) : c == skille;
}

// The position after the blanks from i on.
std::size_t etter_blanke(std::string_view linje, std::size_t i, char skille) {
  while (i < linje.size() && er_feltblank(linje[i], skille)) ++i;
  return i;
}

// The position after the quoted text that opens at i, with "" for one ";
// npos if it is not closed. The text goes to ut, when given.
std::size_t etter_sitat(std::string_view linje, std::size_t i,
                        std::string* ut) {
  for (++i; i < linje.size(); ++i) {
    if (linje[i] == '"') {
      if (i + 1 == linje.size() || linje[i + 1] != '"') return i + 1;
      ++i;
    }
    if (ut != nullptr) ut->push_back(linje[i]);
  }
  return std::string_view::npos;
}

}  // namespace

// A quote opens a field at the start of the line or after a ';', a tab or
// a ',', blanks between: whichever of them the line is split at, such a
// field is quoted. So in 1023,"Olsen; Kari",3,5,7,9 the ';' is inside.
char velg_skille(std::string_view linje) {
  bool tab = false;
  bool komma = false;
  bool feltstart = true;
  for (std::size_t i = 0; i < linje.size(); ++i) {
    const char c = linje[i];
    if (feltstart && c == '"') {
      i = etter_sitat(linje, i, nullptr);
      if (i == std::string_view::npos) break;  // the rest is inside
      --i;
      feltstart = false;
    } else if (c == ';') {
      return ';';
    } else if (c == '\t' || c == ',') {
      tab = tab || c == '\t';
      komma = komma || c == ',';
      feltstart = true;
    } else if (!er_feltblank(c, '\0')) {
      feltstart = false;
    }
  }
  return tab ? '\t' : komma ? ',' : '\0';
}

bool listelinje::del_opp(std::string_view linje, char skille) {
  felt_.clear();
  tekst_.clear();
  // Never moved while views into it are taken: the quoted fields' text is
  // no longer than the line.
  tekst_.reserve(linje.size());
  const std::size_t n = linje.size();
  std::size_t i = 0;
  for (;;) {
    i = etter_blanke(linje, i, skille);
    // Runs of blanks leave no empty field, at the end neither.
    if (skille == 0 && i == n) return true;
    const bool sitat = i < n && linje[i] == '"';
    const std::size_t start = tekst_.size();
    if (sitat) {
      i = etter_sitat(linje, i, &tekst_);
      if (i == std::string_view::npos) return false;
    }
    // Blanks inside the quotes are the field's own; those after are not.
    const std::size_t sitert = tekst_.size() - start;
    std::size_t j = i;
    while (j < n && !skiller(linje[j], skille)) ++j;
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

linjeart listelinje::tolk(std::string_view linje, bool forste, listerad& rad) {
  const char skille = velg_skille(linje);
  const std::size_t i = etter_blanke(linje, 0, skille);
  if (i == linje.size() || linje[i] == '#') return linjeart::hoppes_over;
  if (!del_opp(linje, skille)) return linjeart::uavsluttet;
  // An Excel row ending in ;; leaves empty fields behind it.
  while (!felt_.empty() && felt_.back().empty()) felt_.pop_back();
  if (felt_.empty()) return linjeart::hoppes_over;
  if (felt_.size() < 4) return linjeart::for_faa_felt;

  const std::size_t antall_navn = felt_.size() - 4;
  utfall utfall_[4];
  int tall = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    utfall_[k] = les_heltall(felt_[antall_navn + k], rad.plass[k]);
    if (utfall_[k] != utfall::ikke_tall) ++tall;
  }
  if (forste && tall == 0) return linjeart::overskrift;
  for (const utfall u : utfall_) {
    if (u == utfall::ikke_tall) return linjeart::ikke_tall;
    if (u == utfall::utenfor) return linjeart::utenfor;
  }
  rad.navn.clear();
  for (std::size_t k = 0; k < antall_navn; ++k) {
    const std::string_view del = felt_[k];
    if (del.empty()) continue;
    if (!rad.navn.empty()) rad.navn += ' ';
    rad.navn += del;
  }
  return linjeart::deltager;
}
