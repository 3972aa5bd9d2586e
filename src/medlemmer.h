// The members a run has given rows, so that a member who comes twice, in
// one list or in two, is named: by member number, else by name.
#ifndef SNITTPLASSERING_MEDLEMMER_H
#define SNITTPLASSERING_MEDLEMMER_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "linjenummer.h"

// What tells a member: its member number where it has one, else its name
// with its blanks folded, in any case; 0, no one, for neither.
std::uint64_t medlemsnokkel(std::string_view nummer, std::string_view navn);

// Where a member's row came from: the file, counted from 0, and the line.
struct rad_sted {
  std::uint32_t fil = 0;
  linjenummer linje = 0;
};

class medlemmer {
 public:
  // Notes the member of nokkel at sted; false, and the first row's place
  // in forste, if it was noted before. No one is never noted.
  bool legg_til(std::uint64_t nokkel, rad_sted sted, rad_sted& forste);

 private:
  // Open addressing: 16 bytes a slot, at most three in four taken.
  struct plass {
    std::uint64_t nokkel = 0;  // 0: free
    std::uint32_t fil = 0;
    std::uint32_t linje = 0;  // lines past 2^32 kept as 2^32 - 1
  };
  void voks();
  std::vector<plass> plasser_;
  std::size_t antall_ = 0;
};

#endif
