// The rows of a table kept until all input is read, to be written in
// order of their averages.
#ifndef SNITTPLASSERING_RADLAGER_H
#define SNITTPLASSERING_RADLAGER_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <streambuf>
#include <string_view>
#include <vector>

class radlager {
 public:
  void legg_til(int snitt, std::string_view tekst);
  // Best (lowest) average first; rows with the same average in the order
  // they came.
  void skriv_sortert(std::streambuf& ut);

 private:
  struct rad {
    const char* tekst;
    std::uint32_t lengde;
    int snitt;
  };
  // Texts in large blocks and rows in a deque's chunks: memory grows by a
  // little at a time, never by copying all that is kept so far.
  static constexpr std::size_t blokkstorrelse = 1 << 20;
  std::deque<rad> rader_;
  std::vector<std::unique_ptr<char[]>> blokker_;
  char* ledig_ = nullptr;
  std::size_t igjen_ = 0;
};

#endif
