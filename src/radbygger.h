// A sheet's row made text as a list's record: its cells placed by their
// columns from A, ';' between them, each quoted where ma_siteres says so,
// line breaks made blanks and the empty cells at its end left out.
#ifndef SNITTPLASSERING_RADBYGGER_H
#define SNITTPLASSERING_RADBYGGER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class radbygger {
 public:
  static constexpr std::uint32_t maks_kolonner = 16384;
  static constexpr std::size_t maks_celletekst = 1 << 20;
  // A row's text: 16,384 cells of a megabyte each would be 16 GB.
  static constexpr std::size_t maks_radtekst = 16 << 20;

  enum class utfall { ok, for_mange_kolonner, for_lang_celle, for_lang_rad };

  // A cell's text in column kolonne (from 0). Cells may come in any
  // order: the last given for a column wins. An empty one is nothing.
  utfall legg_til(std::uint32_t kolonne, std::string_view tekst);
  bool tom() const { return celler_.empty(); }
  std::size_t antall() const { return celler_.size(); }
  // The row's text, and the builder emptied for the next.
  void lag(std::string& ut);

 private:
  struct celle {
    std::uint32_t kolonne;
    std::uint32_t lengde;
    std::size_t fra;
  };
  std::vector<celle> celler_;
  std::string tekst_;
  bool ordnet_ = true;
};

#endif
