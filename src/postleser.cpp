// Records of a list: lines, joined where a quoted field holds line breaks.
#include "postleser.h"

#include <algorithm>

namespace {

// '#' and then a blank or nothing: "# Ola sluttet;3;5;7;9". A '#' before
// anything else is text, as a failed lookup's "#N/A" or a number "#1023".
bool er_kommentar(std::string_view linje) {
  const std::size_t i = forste_tegn(linje);
  if (i == std::string_view::npos || linje[i] != '#') return false;
  return i + 1 == linje.size() || linje[i + 1] == ' ' || linje[i + 1] == '\t';
}

// Empties a record's buffer, giving back the room of a long one. Out of
// line, as linjeleser::slipp.
[[gnu::noinline]] void slipp(std::string& s) {
  if (s.capacity() > linjeleser::maks_lengde / 16) {
    std::string().swap(s);
  } else {
    s.clear();
  }
}

}  // namespace

bool postleser::neste(post& p) {
  if (igjen_fra_ < lest_.size()) {
    les_igjen(p);
    return true;
  }
  if (!post_.empty()) slipp(post_);
  std::string_view tekst;
  bool for_lang = false;
  if (!linjer_.neste(tekst, for_lang)) return false;
  p = post{tekst, linjer_.nummer(),  for_lang,           false,
           false, linjer_.ugyldig(), er_kommentar(tekst)};
  // A comment is one line, whatever its quotes.
  if (!over_linjer_ || for_lang || p.kommentar) return true;
  if (sitat_apent_etter(tekst, false)) les_post(p);
  return true;
}

// The lines after p's, whose quote is open at its end, until one closes
// it, the input ends, or the record passes maks_. Each line is read once
// here; all of them are kept in lest_, to be read again should no record
// come of them.
void postleser::les_post(post& p) {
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
    const bool apen = sitat_apent_etter(tekst, true);
    linjer_.slipp();  // the line is in lest_
    if (!apen) {
      lukket = true;
      break;
    }
  }
  if (lukket) {
    bygg_post();
    if (lukkes_rent(post_)) {
      p.tekst = post_;
      p.ugyldig = std::find(ugyldige_.begin(), ugyldige_.end(), true) !=
                  ugyldige_.end();
      // Its lines are not read again: a long record is held once while
      // it is split.
      slipp(lest_);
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
  const std::string_view tekst(lest_.data(), lest_.size() - 1);
  post_.clear();
  post_.reserve(tekst.size());
  std::size_t i = 0;
  for (;;) {
    const std::size_t slutt = tekst.find('\n', i);
    post_.append(tekst.substr(i, slutt - i));
    if (slutt == std::string_view::npos) return;
    post_ += ' ';
    i = tekst.find_first_not_of('\n', slutt);
    if (i == std::string_view::npos) return;
  }
}

// Whether each quote of the record closes and is followed, blanks between,
// by its separator or its end: the file's where the record holds it
// outside quotes, else the one the record's own text chooses.
bool postleser::lukkes_rent(std::string_view tekst) const {
  if (oppsett_ != nullptr && oppsett_->skille != blankskille) {
    const lesning l = del_opp(tekst, oppsett_->skille, nullptr);
    if (l.holder(oppsett_->skille)) return l.ren;
  }
  return del_opp(tekst, velg_skille(tekst), nullptr).ren;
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
  p = post{
      tekst, igjen_nummer_++,           for_lang,           !for_lang && odde,
      false, ugyldige_[igjen_linje_++], er_kommentar(tekst)};
}
