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
                   const int* plass) const;

 private:
  bool er_summer(const int* plass) const;
  long long sum_[4] = {};
  long antall_ = 0;
  // Members whose first field is a whole number, and those without.
  long med_nummer_ = 0;
  long uten_nummer_ = 0;
};

#endif
