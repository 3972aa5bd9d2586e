// A member list's layout: its separator, its count of fields, its heading
// and which fields hold the placements. Decided once from the list's
// first lines, and given to each stage that reads by it.
#ifndef SNITTPLASSERING_OPPSETT_H
#define SNITTPLASSERING_OPPSETT_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "csvfelt.h"
#include "kolonner.h"

struct oppsett {
  // felt: the placements' field numbers counted from 1, rising, four or
  // more; none for the last four fields, or the heading's. navn: the
  // name's, in the order they are joined; none for the heading's, or the
  // fields before the placements.
  explicit oppsett(const std::vector<std::size_t>& felt = {},
                   const std::vector<std::size_t>& navn = {});

  // The file's separator, once its heading or first member has shown one;
  // blankskille while each record chooses its own.
  char skille = blankskille;
  // The separator is given, not chosen: a sheet's cells, joined at ';'.
  bool fast_skille = false;
  // A sheet's hidden columns, 0-based and rising: never read.
  std::vector<std::size_t> skjulte;
  // Its count of fields, once its heading or first two members have shown
  // it: a short row reads as padded to it.
  std::size_t antall = 0;
  bool valgt = false;                  // --felt named the placements
  std::array<std::size_t, 4> felt{};   // 0-based, its first four
  std::vector<std::size_t> alle_felt;  // 0-based, all it named
  std::vector<std::size_t> navn;       // 0-based, those --navn named
  // The columns' roles, where the heading gave them: its placements may
  // be more than four, a season's.
  bool roller = false;
  kolonneroller kolonner;

  // How many fields a row needs.
  std::size_t behov() const { return valgt ? alle_felt.back() + 1 : 4; }
  // The placements' fields in a row of n fields.
  std::array<std::size_t, 4> plasser(std::size_t n) const {
    if (valgt) return felt;
    return {n - 4, n - 3, n - 2, n - 1};
  }
  // Whether fields that count n are the heading's once more.
  bool er_overskrift(const felter& f, std::size_t n) const;
  // The heading: the first n of f's fields, taken over, their text
  // copied, so that a heading of a million empty fields holds their ends
  // once; f is left with the room of the heading before.
  void ta_overskrift(felter& f, std::size_t n);
  // The heading's fields.
  const felter& overskriften() const { return overskrift_; }
  // The heading's field k, or "" past its last.
  std::string_view overskrift(std::size_t k) const;
  // Column k's heading, or its field number where that is empty.
  std::string kolonnenavn(std::size_t k) const;
  bool skjult(std::size_t k) const;

 private:
  felter overskrift_;
};

// Splits post into f by the separator the layout gives it: the one given,
// where it is; else the file's,
// where the record holds it outside quotes, unless that leaves fewer
// fields than the file has while ';' does not ("Olsen; Per" in a ',' file
// is a name); else the one the record chooses itself. The separator used
// goes to skille.
lesning del_opp(std::string_view post, const oppsett& o, felter& f,
                char& skille);

#endif
