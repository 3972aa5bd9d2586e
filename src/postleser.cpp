// Records of a list: lines, joined where a quoted field holds line breaks.
#include "postleser.h"

#include <cstring>
#include <utility>

#include "feltleser.h"

bool postleser::neste_linje(std::string_view& tekst, long& nummer,
                            bool& for_lang, bool& ugyldig) {
  if (igjen_.empty()) {
    if (!linjer_.neste(tekst, for_lang)) return false;
    nummer = linjer_.nummer();
    ugyldig = linjer_.ugyldig();
    return true;
  }
  aktuell_ = std::move(igjen_.front().tekst);
  nummer = igjen_.front().nummer;
  for_lang = igjen_.front().for_lang;
  ugyldig = igjen_.front().ugyldig;
  igjen_.pop_front();
  tekst = aktuell_;
  return true;
}

bool postleser::neste(post& p) {
  std::string_view tekst;
  long nummer = 0;
  bool for_lang = false;
  bool ugyldig = false;
  if (!neste_linje(tekst, nummer, for_lang, ugyldig)) return false;
  p = post{tekst, nummer, for_lang, false, ugyldig};
  if (!over_linjer_ || for_lang ||
      std::memchr(tekst.data(), '"', tekst.size()) == nullptr) {
    return true;
  }
  feltlesning l;
  les_felt(tekst, false, l);
  if (!l.apen()) return true;
  return les_post(tekst, p);
}

// The lines after forste, whose quote is open at its end, until one closes
// it. What they were is kept to be read again should no record come of
// them.
bool postleser::les_post(std::string_view forste, post& p) {
  post_.assign(forste);
  const std::size_t forste_lengde = forste.size();
  feltlesning l;
  les_felt(forste, false, l);
  std::deque<linje> lest;
  bool holder = false;
  bool brudd = false;  // the record ends in a run of line breaks
  while (!slutt_uten_lukking_) {
    std::string_view tekst;
    long n = 0;
    bool lang = false;
    bool ugyldig = false;
    if (!neste_linje(tekst, n, lang, ugyldig)) {
      slutt_uten_lukking_ = true;
      break;
    }
    lest.push_back(linje{std::string(tekst), n, lang, ugyldig});
    if (lang || post_.size() + 1 + tekst.size() > linjeleser::maks_lengde) {
      break;
    }
    if (!brudd) post_ += ' ';
    brudd = tekst.empty();
    post_ += tekst;
    les_felt(tekst, false, l);
    if (!l.apen()) {
      holder = lukkes_rent(post_);
      break;
    }
  }
  if (holder) {
    p.tekst = post_;
    for (const linje& del : lest) p.ugyldig = p.ugyldig || del.ugyldig;
    return true;
  }
  p.tekst = std::string_view(post_).substr(0, forste_lengde);
  p.uavsluttet = true;
  // Ahead of any still waiting from an earlier record.
  igjen_.insert(igjen_.begin(), std::make_move_iterator(lest.begin()),
                std::make_move_iterator(lest.end()));
  return true;
}
