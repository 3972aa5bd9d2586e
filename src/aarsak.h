// Why a line of a member list gives no row, and the notices that name a
// line which is no member: each with the words its message says.
#ifndef SNITTPLASSERING_AARSAK_H
#define SNITTPLASSERING_AARSAK_H

#include <string_view>

#include "heltall.h"

// Why a line gives no row.
enum class linjeart {
  for_faa_felt,
  plassering,      // a placement that is no whole number: tallart says what
  for_mange_tall,  // a whole number just before the last four
  uavsluttet,      // a quote that is not closed
  for_lang,        // too long to be held: see linjeleser
  post_for_lang,   // a quote whose record would pass postleser's limit
  ugyldig_tekst,   // input invalid in its encoding: see dekoder
  faa_plasseringskolonner,  // a heading with fewer than four placements
};
constexpr int antall_linjearter = 8;

// A line that is no member, and says so.
enum class merknad {
  tittel,               // a title above the heading
  overskrift,           // a heading known by its placement fields alone
  overskrift_igjen,     // the heading once more: lists joined
  ingen_plasseringer,   // a name without placements: a block's label
  summerad,             // a sum, a count, an average of the rows above
  leses_som_medlem,     // starts with '#' but is no comment
  kolonner,             // the heading's columns: which are read, and how
  faerre_plasseringer,  // a member of a season with one to three results
  ikke_lest,            // lines under a heading that was rejected
  skjult_rad,           // a sheet's hidden or filtered row: not read
  ukjent_tegn,          // a member's line holds a character shown as '?'
  tegnsett,             // the letters look like another set's: tillegg
};
constexpr int antall_merknader = 12;

// The words of a rejection: for ugyldig_tekst, those around the name of
// the encoding read, which a mark or the bytes may choose.
struct aarsakstekst {
  std::string_view foran;
  std::string_view etter;
};
// plassering: what a rejected placement was, for linjeart::plassering.
aarsakstekst tekst_for(linjeart art, tallart plassering = tallart::ikke_tall);
std::string_view tekst_for(merknad m);

#endif
