// Rows under a list's members that sum, count or average them: no members,
// though they look like one.
#ifndef SNITTPLASSERING_SUMMERAD_H
#define SNITTPLASSERING_SUMMERAD_H

#include <cstddef>
#include <string_view>

// What the members above a row add up to, since the heading or the last
// summary row.
class kolonnesummer {
 public:
  void legg_til(const int (&plass)[4], bool med_nummer);
  // A summary row: the sums start again.
  void nullstill();
  // A new list, under a heading of its own: all starts again.
  void ny_liste();

  // Whether a row is a summary: by a summary's word alone in its name or
  // before a ':'; by such a word before more words where the row lacks the
  // member number the members above have, or its placements are each its
  // column's sum over two members or more; nameless, by such sums, unless
  // all are 0. tom_nummer: the row's member-number field is empty where
  // the name has one. plass: its placements, where all are whole numbers.
  bool er_summerad(std::string_view navn, bool tom_nummer,
                   const int* plass) const {
    // Most names start with a letter that neither a summary's word nor
    // min or max does: told inline (make bench: 2,315 -> 2,275
    // instructions a member).
    if (!navn.empty() && !kan_starte_ord(navn[0])) return false;
    return er_summerad_ellers(navn, tom_nummer, plass);
  }

  // The letters, in either case, that a summary's word, min or max starts
  // with: a bit each, from a.
  static constexpr unsigned ordenes_forbokstaver =
      1U << ('s' - 'a') | 1U << ('t' - 'a') | 1U << ('i' - 'a') |
      1U << ('a' - 'a') | 1U << ('g' - 'a') | 1U << ('m' - 'a') |
      1U << ('c' - 'a');

 private:
  static constexpr bool kan_starte_ord(char c) {
    const unsigned i = static_cast<unsigned char>(c | 0x20) - unsigned{'a'};
    return i < 26 && ((ordenes_forbokstaver >> i) & 1U) != 0;
  }
  bool er_summerad_ellers(std::string_view navn, bool tom_nummer,
                          const int* plass) const;
  bool er_summer(const int* plass) const;
  long long sum_[4] = {};
  long antall_ = 0;
  // Members whose first field is a whole number, and those without.
  long med_nummer_ = 0;
  long uten_nummer_ = 0;
};

#endif
