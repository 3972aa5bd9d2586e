// The command line of snittliste: its options and its files.
#ifndef SNITTPLASSERING_VALG_H
#define SNITTPLASSERING_VALG_H

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dekoder.h"
#include "system.h"

// The largest field number --felt takes: more than any line can reach.
constexpr std::size_t maks_feltnummer = 1000000000;
// The most fields --felt or --navn names: a season of many more
// competitions than a club holds.
constexpr std::size_t maks_feltantall = 1 << 16;

// What makes a command line unusable.
enum class valgfeil {
  ingen,
  ukjent,              // hva: the option, as --x or -x
  tvetydig,            // hva: the abbreviation, as --x
  mangler_verdi,       // hva: the option's long name, as --felt
  tar_ingen_verdi,     // hva: the option's long name, as --sorter
  ugyldig_felt,        // hva: the value given --felt
  ugyldig_navn,        // hva: the value given --navn
  felt_i_begge,        // hva: a field number given both
  ugyldig_lag,         // hva: the value given --lag
  ukjent_tegnsett,     // hva: the value given --tegnsett
  ukjent_ut_tegnsett,  // hva: the value given --ut-tegnsett
};

struct valg {
  bool sorter = false;
  // --lag: members on a team, sorted as --sorter does; 0 for no teams.
  std::size_t lag = 0;
  bool hjelp = false;
  bool versjon = false;
  // The placements' field numbers counted from 1, in rising order: four,
  // or more for a season; none when --felt was not given.
  std::vector<std::size_t> felt;
  // The name's field numbers counted from 1, in the order given; none
  // when --navn was not given.
  std::vector<std::size_t> navn;
  // The sheets of a workbook --ark names, as given, in the order given;
  // "alle" for every visible one. None: the first visible sheet.
  std::vector<std::string> ark;
  // The encoding --tegnsett names; a byte-order mark still names its own.
  std::optional<koding> tegnsett;
  // The table's encoding, --ut-tegnsett: utf8, cp1252 or utf16le.
  std::optional<koding> ut_tegnsett;
  valgfeil feil = valgfeil::ingen;  // the first one on the line
  std::string hva;                  // what feil is about, as given
  std::vector<const char*> filer;   // "-" is standard input; never empty
};

// Reads the command line with getopt_long: long options may be
// abbreviated, short ones combined (-sf3-6), a value follows '=' or comes
// as the next argument, and options and files may be mixed, unless
// POSIXLY_CORRECT is set, when the first file ends the options. "--" ends
// them too. With windows, "/?" before "--" asks for help as -h does. Sets
// getopt's globals; argv is left as it is.
valg les_valg(int argc, const char* const* argv, bool windows = paa_windows);

#endif
