// The command line of snittliste: its options and its files.
#ifndef SNITTPLASSERING_VALG_H
#define SNITTPLASSERING_VALG_H

#include <array>
#include <cstddef>
#include <vector>

#ifdef _WIN32
constexpr bool windows_valg = true;
#else
constexpr bool windows_valg = false;
#endif

struct valg {
  bool sorter = false;
  bool hjelp = false;
  bool versjon = false;
  // The placements' field numbers from 1, rising; all 0: the last four.
  std::array<std::size_t, 4> felt{};
  const char* ukjent = nullptr;    // the first unknown option, if any
  std::vector<const char*> filer;  // "-" is standard input; never empty
};

// Options are whole words: no abbreviations, bundling or =value. Every
// other argument starting with '-' is unknown, but "-" and all after "--".
// With windows, "/?" asks for help as -h does.
valg les_valg(int argc, const char* const* argv, bool windows = windows_valg);

#endif
