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
  // tekst: the row, its line end last. navn and uten_lag, for teams: the
  // name the notice of a tie names, and a row that is on no team.
  void legg_til(int snitt, std::string_view tekst, std::string_view navn = {},
                bool uten_lag = false);
  // Best (lowest) average first; rows with the same average in the order
  // they came.
  void skriv_sortert(std::streambuf& ut);

  // Members with the same average on both sides of a line between two
  // teams: the average, the teams from the one above the first such line
  // to the one below the last, and their names.
  struct likt_snitt {
    int snitt;
    std::size_t lag;      // the team above the first such line
    std::size_t til_lag;  // the team below the last
    std::vector<std::string_view> navn;
  };
  // As skriv_sortert, each row with its team last: 1 for the lag best, 2
  // for the next lag, and so on; none for a row on no team. What ties
  // stand across a line goes to likt.
  void skriv_lag(std::streambuf& ut, std::size_t lag,
                 std::vector<likt_snitt>& likt);

 private:
  struct rad {
    const char* tekst;
    std::uint32_t lengde;
    int snitt;
    const char* navn;
    std::uint32_t navnelengde;
    bool uten_lag;
  };
  const char* behold(std::string_view tekst);
  void sorter();
  // Texts in large blocks and rows in a deque's chunks: memory grows by a
  // little at a time, never by copying all that is kept so far.
  static constexpr std::size_t blokkstorrelse = 1 << 20;
  std::deque<rad> rader_;
  std::vector<std::unique_ptr<char[]>> blokker_;
  char* ledig_ = nullptr;
  std::size_t igjen_ = 0;
};

#endif
