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

constexpr unsigned forbokstaver_fra(std::size_t i = 0) {
  return i == std::size(summeringsord_)
             ? 0U
             : bit(summeringsord_[i][0]) | forbokstaver_fra(i + 1);
}
// Known when compiled, not worked out again for each name.
constexpr unsigned forbokstaver = forbokstaver_fra();

// How a name holds a summary's word: alone ("Sum", "Snitt:"), before a
// ':' and more ("Snitt: klubben"), before more words ("Antall deltatt",
// "Summer Olsen"), or not at all.
enum class ordform { ingen, alene, kolon, flere };

ordform summeringsord(std::string_view navn) {
  // Most names start with a letter no such word does: one look each.
  if (navn.empty() || (bit(liten(navn[0])) & forbokstaver) == 0) {
    return ordform::ingen;
  }
  for (const std::string_view ord : summeringsord_) {
    if (navn.size() < ord.size() || liten(navn[0]) != ord[0]) continue;
    if (er_ordet(navn, ord)) return ordform::alene;
    const std::string_view rest = navn.substr(ord.size());
    if (!er_ordet(navn.substr(0, ord.size()), ord)) continue;
    if (rest.substr(0, 1) == ":") return ordform::kolon;
    if (rest.substr(0, 1) == " ") return ordform::flere;
  }
  return ordform::ingen;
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

// Each placement its column's sum over two members or more.
bool kolonnesummer::er_summer(const int* plass) const {
  if (plass == nullptr || antall_ < 2) return false;
  for (int k = 0; k < 4; ++k) {
    if (plass[k] != sum_[k]) return false;
  }
  return true;
}

// The letters told in summerad.h are those of the words here.
static_assert(kolonnesummer::ordenes_forbokstaver == (forbokstaver | bit('m')),
              "summerad.h's first letters are the words'");

bool kolonnesummer::er_summerad_ellers(std::string_view navn, bool tom_nummer,
                                       const int* plass) const {
  // Without the member number every member above has.
  const bool uten_nummer = tom_nummer && med_nummer_ > 0 && uten_nummer_ == 0;
  switch (summeringsord(navn)) {
    case ordform::alene:
    case ordform::kolon:
      return true;
    case ordform::flere:
      // Summer Olsen, Total Hansen: members, unless the row is a sum.
      return uten_nummer || er_summer(plass);
    case ordform::ingen:
      break;
  }
  // Min and Max are names too: a summary's only with a ':', or without the
  // member number every member above has.
  if (min_eller_maks(navn)) return navn.back() == ':' || uten_nummer;
  if (!navn.empty() || plass == nullptr) return false;
  // A row of zeros is no sum: members who have not fished yet.
  if (plass[0] == 0 && plass[1] == 0 && plass[2] == 0 && plass[3] == 0) {
    return false;
  }
  return er_summer(plass);
}
