// One line of a member list, as a spreadsheet saves it: fields split at
// the line's separator, four of them the placements, the fields before
// them the name. The lines of one file, read in turn.
#ifndef SNITTPLASSERING_LISTELINJE_H
#define SNITTPLASSERING_LISTELINJE_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class linjeart {
  deltager,     // a participant, now in the row
  hoppes_over,  // blank, without a field, or a comment
  overskrift,   // the heading of a file
  // The file's first line, titled 1 to 4 over its placements: the heading
  // if the next line shows whole numbers under its other titles; else
  // what ellers() says.
  kanskje_overskrift,
  for_faa_felt,
  ikke_tall,       // a placement that is not a whole number
  tom_plassering,  // an empty field where a placement should be
  utenfor,         // a placement outside int's range
  for_mange_tall,  // a whole number just before the last four
  uavsluttet,      // a quote that is not closed
  for_lang,        // too long to be held: see linjeleser
  ugyldig_tekst,   // input invalid in its encoding: see dekoder
};

struct listerad {
  std::string navn;  // the fields before the placements, one blank apart
  int plass[4];
};

class listelinje {
 public:
  // felt: the placements' field numbers counted from 1, rising; all zero
  // for the last four fields.
  explicit listelinje(const std::array<std::size_t, 4>& felt = {});

  // What linje, without its line end, is. Each line of a file in turn,
  // from a listelinje of the file's own.
  linjeart tolk(std::string_view linje, listerad& rad);

  // A line rejected before it was split (too long, or its quote opens a
  // record that does not hold): art, and no longer the first.
  linjeart avvis(linjeart art);

  // After kanskje_overskrift: the line as a member, deltager with its row
  // in rad, or for_mange_tall.
  linjeart ellers() const { return ellers_; }
  // Whether that line was the heading after all; known once the next line
  // that is not skipped has been read.
  bool var_overskrift() const { return var_overskrift_; }

 private:
  bool del_opp(std::string_view linje, char skille);
  void kutt_tomme();
  bool har_plass() const;
  std::size_t plass(std::size_t k) const;
  linjeart les_plasseringer(listerad& rad) const;
  linjeart som_forste(listerad& rad);
  void avgjor_overskrift();

  std::array<std::size_t, 4> felt_nr_;  // 0-based, when valgt_
  bool valgt_;
  // Fields in the line itself; a quoted one, with "" made ", in tekst_.
  std::vector<std::string_view> felt_;
  // Room for the quoted fields' text; kept from line to line so that a
  // list is split without allocating.
  std::string tekst_;
  bool forste_ = true;  // no line so far but skipped ones
  // The field count of the first line: later lines' empty fields at the
  // end are dropped down to it, so that an empty last cell stays a field.
  std::size_t antall_ = 0;
  // The first line titled 1 to 4: its titles' places before the
  // placements, waiting for the next line.
  std::vector<std::size_t> titler_;
  bool venter_ = false;
  bool var_overskrift_ = false;
  linjeart ellers_ = linjeart::deltager;
};

#endif
