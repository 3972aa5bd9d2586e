// What a list's heading makes of its columns: the member number, the
// name, a placement, or a column not read (a member's phone, a computed
// average), each known by its heading's cell.
#ifndef SNITTPLASSERING_KOLONNER_H
#define SNITTPLASSERING_KOLONNER_H

#include <cstddef>
#include <string_view>
#include <vector>

#include "csvfelt.h"

enum class rolle : unsigned char {
  tom,         // an empty cell
  nummer,      // Nr, Medlemsnr
  navn,        // Navn, Fornavn, Deltaker
  ikke_lest,   // Telefon, Snitt, Merknad: a word no placement is under
  plassering,  // a date, a year, a month, a number, Plass 1, R1
  annen,       // any other text: a name left of the placements, else not read
};

// The role a heading's cell gives its column by its text alone.
rolle rolle_for(std::string_view celle);

// A date D.M.YYYY, D.M.YY, YYYY-MM-DD or YYYY/MM/DD as YYYYMMDD, or a
// year of four digits as YYYY0000: a number that rises with time; 0 for
// anything else.
long tidspunkt(std::string_view celle);

// The most columns a heading's roles are given: more than a spreadsheet
// holds (Excel and LibreOffice 16,384), so that their lists stay within a
// constant however a line's fields fall.
constexpr std::size_t maks_rollekolonner = 65536;

// The columns a heading of n fields gives its roles.
struct kolonneroller {
  // The roles decide: some cell is a placement or a word not read.
  // Otherwise the heading is read as one with no roles.
  bool brukes = false;
  std::vector<std::size_t> navn;   // member number and name, left to right
  std::vector<std::size_t> plass;  // placements, left to right
  std::vector<std::size_t> ikke_lest;
  std::size_t nummer = npos;  // the member number's column
  // Every placement heading a date or a year, falling from left to right.
  bool nyeste_forst = false;
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

// An empty cell between two with text is merged with the one before it,
// as is an empty cell after the last text where that is a placement (a
// heading over the placements' columns); other empty cells are not read.
// The columns in skjulte (0-based, rising: a sheet's hidden ones) are
// not read, whatever their heading, where the roles decide.
// A heading of more than maks_rollekolonner fields is given none.
kolonneroller roller_for(const felter& f, std::size_t n,
                         const std::vector<std::size_t>& skjulte = {});

#endif
