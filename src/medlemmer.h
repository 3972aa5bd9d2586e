// The members a run has given rows, so that a member who comes twice, in
// one list or in two, is named: by member number, else by name.
#ifndef SNITTPLASSERING_MEDLEMMER_H
#define SNITTPLASSERING_MEDLEMMER_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <utility>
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

// Every member noted costs about 13 bytes: its key's slot of 8 bytes in
// a sorted pocket, the pockets' own, and in the order noted 2 bytes and a
// quarter for its line and its key's last byte.
class medlemmer {
 public:
  // Notes the member of nokkel at sted; false, and the first row's place
  // in forste, if it was noted before. No one is never noted. The files
  // come in their order, each one's lines from first to last.
  bool legg_til(std::uint64_t nokkel, rad_sted sted, rad_sted& forste);

 private:
  void doble();
  // The line counted over every file, from 1, of member nr, and its key's
  // last byte.
  std::uint64_t linje_for(std::uint64_t nr, unsigned char& siste) const;
  rad_sted sted_for(std::uint64_t linje) const;

  // 2^dybde_ pockets, chosen by the key's top bits (see medlemmer.cpp),
  // from 32 to 64 members in each on average.
  std::vector<std::vector<std::uint64_t>> lommer_ =
      std::vector<std::vector<std::uint64_t>>(1);
  unsigned dybde_ = 0;
  // For each member, as noted: its key's last byte, and how many lines
  // after the member before it, 7 bits a byte, the last byte below 0x80;
  // in parts of a fixed size, none moved as the log grows.
  static constexpr std::size_t delstorrelse = std::size_t{1} << 16;
  void skriv_logg(unsigned char b) {
    if (skriv_ == slutt_) ny_del();
    *skriv_++ = b;
  }
  void ny_del();
  unsigned char les_logg(std::uint64_t i) const {
    return loggdeler_[i / delstorrelse][i % delstorrelse];
  }
  std::uint64_t logglengde() const {
    return loggdeler_.size() * delstorrelse -
           static_cast<std::size_t>(slutt_ - skriv_);
  }
  std::vector<std::unique_ptr<unsigned char[]>> loggdeler_;
  unsigned char* skriv_ = nullptr;
  unsigned char* slutt_ = nullptr;
  // For every 64th member: the line of the member before it, and where
  // its own starts in the log.
  struct merke {
    std::uint64_t linje;
    std::uint64_t i_logg;
  };
  std::deque<merke> merker_;
  // Each file from the first member of it on, and the count its lines
  // are added to; the last of them.
  std::vector<std::pair<std::uint32_t, std::uint64_t>> filer_;
  std::uint32_t fil_ = 0;
  std::uint64_t grunn_ = 0;
  std::uint64_t antall_ = 0;
  std::uint64_t siste_ = 0;  // the last member's line, over every file
};

#endif
