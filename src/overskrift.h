// The lines at the top of a member list that are no members: titles, and
// the heading, known by its words or by what its placement fields hold.
#ifndef SNITTPLASSERING_OVERSKRIFT_H
#define SNITTPLASSERING_OVERSKRIFT_H

#include <array>
#include <cstddef>

#include "csvfelt.h"

// How a line was known as the heading.
enum class overskriftsart {
  ingen,     // a member, or a line rejected as one
  ord,       // a field before the placements is a heading's word: Navn, Nr
  titler,    // placement fields of distinct texts with letters: Plass 1
  stigende,  // no name, and numbers that rise over the placements: years
  datoer,    // every field after the first a date or a year: a season's
};

// plass: the placements' fields in the line, rising; n: its count of
// fields.
overskriftsart som_overskrift(const felter& f, std::size_t n,
                              const std::array<std::size_t, 4>& plass);

// Text in exactly one field; or, in a line with no separator, no whole
// number: a title above the heading, such as "Medlemsliste 2026".
bool er_tittel(const felter& f, bool skilletegn);

#endif
