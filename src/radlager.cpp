// The rows --sorter keeps, and their stable sort by average.
#include "radlager.h"

#include <algorithm>
#include <cstring>

void radlager::legg_til(int snitt, std::string_view tekst) {
  if (tekst.size() > igjen_) {
    igjen_ = std::max(blokkstorrelse, tekst.size());
    // Not filled first: only what rows take becomes resident.
    blokker_.emplace_back(new char[igjen_]);
    ledig_ = blokker_.back().get();
  }
  std::memcpy(ledig_, tekst.data(), tekst.size());
  rader_.push_back({ledig_, static_cast<std::uint32_t>(tekst.size()), snitt});
  ledig_ += tekst.size();
  igjen_ -= tekst.size();
}

void radlager::skriv_sortert(std::streambuf& ut) {
  std::stable_sort(
      rader_.begin(), rader_.end(),
      [](const rad& a, const rad& b) { return a.snitt < b.snitt; });
  for (const rad& r : rader_) {
    ut.sputn(r.tekst, static_cast<std::streamsize>(r.lengde));
  }
}
