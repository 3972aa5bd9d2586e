// Summary rows, told by their names or their sums.
#include "summerad.h"

#include <algorithm>
#include <iterator>

#include "ord.h"

namespace {

constexpr std::string_view summeringsord_[] = {
    "sum",   "summer",       "totalt", "total",   "i alt", "antall",
    "snitt", "gjennomsnitt", "median", "average", "count"};

// The letters the words start with, a bit each.
constexpr unsigned bit(char c) {
  return c >= 'a' && c <= 'z' ? 1U << (c - 'a') : 0U;
}

constexpr unsigned forbokstaver(std::size_t i = 0) {
  return i == std::size(summeringsord_)
             ? 0U
             : bit(summeringsord_[i][0]) | forbokstaver(i + 1);
}

// Sum, Antall deltatt: a summary's word, alone or before more words.
bool summeringsord(std::string_view navn) {
  // Most names start with a letter no such word does: one look each.
  if (navn.empty() || (bit(liten(navn[0])) & forbokstaver()) == 0) {
    return false;
  }
  for (const std::string_view ord : summeringsord_) {
    if (navn.size() < ord.size() || liten(navn[0]) != ord[0]) continue;
    if (er_ordet(navn, ord)) return true;
    const std::string_view rest = navn.substr(ord.size());
    if ((rest.substr(0, 1) == " " || rest.substr(0, 2) == ": ") &&
        er_ordet(navn.substr(0, ord.size()), ord)) {
      return true;
    }
  }
  return false;
}

bool min_eller_maks(std::string_view navn) {
  return er_ordet(navn, "min") || er_ordet(navn, "maks") ||
         er_ordet(navn, "max");
}

}  // namespace

void kolonnesummer::legg_til(const int (&plass)[4], bool med_nummer) {
  for (int k = 0; k < 4; ++k) sum_[k] += plass[k];
  ++antall_;
  ++(med_nummer ? med_nummer_ : uten_nummer_);
}

void kolonnesummer::ny_liste() {
  nullstill();
  med_nummer_ = 0;
  uten_nummer_ = 0;
}

void kolonnesummer::nullstill() {
  std::fill(std::begin(sum_), std::end(sum_), 0);
  antall_ = 0;
}

bool kolonnesummer::er_summerad(std::string_view navn, bool tom_nummer,
                                const int* plass) const {
  if (summeringsord(navn)) return true;
  // Min and Max are names too: a summary's only with a ':', or without the
  // member number every member above has.
  if (min_eller_maks(navn)) {
    return navn.back() == ':' ||
           (tom_nummer && med_nummer_ > 0 && uten_nummer_ == 0);
  }
  if (!navn.empty() || plass == nullptr || antall_ < 2) return false;
  for (int k = 0; k < 4; ++k) {
    if (plass[k] != sum_[k]) return false;
  }
  return true;
}
