// The table snittliste writes, one line a participant, ';' between the
// fields, as the club's spreadsheets read it. UTF-8, as the list's text
// is held, LF line ends (CR LF from Windows' text mode).
#ifndef SNITTPLASSERING_TABELLRAD_H
#define SNITTPLASSERING_TABELLRAD_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class rom;

// A member's row: the name, the fields before the placements one blank
// apart, and the four placements.
struct listerad {
  std::string navn;
  int plass[4];
  std::uint64_t medlem = 0;  // who it is: see medlemsnokkel
};

constexpr std::string_view tabellhode =
    "Navn;Plassering 1;Plassering 2;Plassering 3;Plassering 4;Snitt;"
    "Vurdering\n";

// The heading with teams, --lag's.
constexpr std::string_view tabellhode_med_lag =
    "Navn;Plassering 1;Plassering 2;Plassering 3;Plassering 4;Snitt;"
    "Vurdering;Lag\n";

// Whether a spreadsheet opening the table would take the name for a
// formula: its first character, blanks, tabs and CRs before it aside, is
// '=', '+', '-' or '@'. Such a name is written after a ', which keeps it
// text (a quoted "=1+1" is still run), and read back without it.
bool som_formel(std::string_view navn);

// The name a list's fields give, the ' that keeps a formula text dropped.
void uten_formelvern(std::string& navn);

// The bytes the row of rad may take, with the slack of a room (rom.h).
std::size_t rom_for_rad(const listerad& rad);

// Writes the row of rad, whose average is snitt, into ut, a room of
// rom_for_rad(rad) bytes or more.
void skriv_rad(const listerad& rad, int snitt, rom& ut);

// Appends the row of rad, whose average is snitt, to ut.
void skriv_rad(const listerad& rad, int snitt, std::string& ut);

#endif
