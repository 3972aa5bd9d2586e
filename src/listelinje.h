// One line of a member list, as a spreadsheet saves it: fields split at
// the line's separator, the last four the placements, the rest the name.
#ifndef SNITTPLASSERING_LISTELINJE_H
#define SNITTPLASSERING_LISTELINJE_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class linjeart {
  deltager,     // a participant, now in the row
  hoppes_over,  // blank, without a field, or a comment
  overskrift,   // the heading of a file
  for_faa_felt,
  ikke_tall,   // one of the last four is not a whole number
  utenfor,     // one of the last four is outside int's range
  uavsluttet,  // a quote that is not closed
  for_lang,    // too long to be held: see linjeleser
};

struct listerad {
  std::string navn;  // the fields before the placements, one blank apart
  int plass[4];
};

class listelinje {
 public:
  // What linje, without its line end, is. forste: every earlier line of
  // its file was skipped, so this one may be the heading.
  linjeart tolk(std::string_view linje, bool forste, listerad& rad);

 private:
  bool del_opp(std::string_view linje, char skille);
  // Fields in the line itself; a quoted one, with "" made ", in tekst_.
  std::vector<std::string_view> felt_;
  // Room for the quoted fields' text; kept from line to line so that a
  // list is split without allocating.
  std::string tekst_;
};

// The separator a line chooses, from the characters outside quoted fields:
// ';', else a tab, else ','; '\0' for runs of blanks.
char velg_skille(std::string_view linje);

#endif
