// Summary rows, told by their names or their sums.
#include "summerad.h"

#include <algorithm>

#include "ord.h"

namespace {

// Sum, Antall deltatt: a summary's word, alone or before more words.
bool summeringsord(std::string_view navn) {
  for (const std::string_view ord :
       {"sum", "summer", "totalt", "total", "i alt", "antall", "snitt",
        "gjennomsnitt", "median", "average", "count"}) {
    if (er_ordet(navn, ord)) return true;
    const std::string_view rest =
        navn.substr(std::min(ord.size(), navn.size()));
    if ((rest.substr(0, 1) == " " || rest.substr(0, 2) == ": ") &&
        er_ordet(navn.substr(0, ord.size()), ord)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void kolonnesummer::legg_til(const int (&plass)[4], bool med_nummer) {
  for (int k = 0; k < 4; ++k) sum_[k] += plass[k];
  ++antall_;
  ++(med_nummer ? med_nummer_ : uten_nummer_);
}

void kolonnesummer::nullstill() {
  for (long long& s : sum_) s = 0;
  antall_ = 0;
}

bool kolonnesummer::er_summerad(std::string_view navn, bool tom_nummer,
                                const int* plass) const {
  if (summeringsord(navn)) return true;
  // Min and Max are names too: a summary's only with a ':', or without the
  // member number every member above has.
  if (er_ett_av(navn, {"min", "maks", "max"})) {
    return navn.back() == ':' ||
           (tom_nummer && med_nummer_ > 0 && uten_nummer_ == 0);
  }
  if (!navn.empty() || plass == nullptr || antall_ < 2) return false;
  for (int k = 0; k < 4; ++k) {
    if (plass[k] != sum_[k]) return false;
  }
  return true;
}
