// The rows --sorter keeps, and their stable sort by average.
#include "radlager.h"

#include <algorithm>
#include <cstring>
#include <string>

// A copy of tekst in the blocks.
const char* radlager::behold(std::string_view tekst) {
  if (tekst.size() > igjen_) {
    igjen_ = std::max(blokkstorrelse, tekst.size());
    // Not filled first: only what rows take becomes resident.
    blokker_.emplace_back(new char[igjen_]);
    ledig_ = blokker_.back().get();
  }
  char* const kopi = ledig_;
  std::memcpy(ledig_, tekst.data(), tekst.size());
  ledig_ += tekst.size();
  igjen_ -= tekst.size();
  return kopi;
}

void radlager::legg_til(int snitt, std::string_view tekst,
                        std::string_view navn, bool uten_lag) {
  const char* const t = behold(tekst);
  const char* const n = navn.empty() ? nullptr : behold(navn);
  rader_.push_back({t, static_cast<std::uint32_t>(tekst.size()), snitt, n,
                    static_cast<std::uint32_t>(navn.size()), uten_lag});
}

void radlager::sorter() {
  std::stable_sort(
      rader_.begin(), rader_.end(),
      [](const rad& a, const rad& b) { return a.snitt < b.snitt; });
}

void radlager::skriv_sortert(std::streambuf& ut) {
  sorter();
  for (const rad& r : rader_) {
    ut.sputn(r.tekst, static_cast<std::streamsize>(r.lengde));
  }
}

void radlager::skriv_lag(std::streambuf& ut, std::size_t lag,
                         std::vector<likt_snitt>& likt) {
  sorter();
  std::size_t plass = 0;  // the rows on a team so far
  for (const rad& r : rader_) {
    // The row without its line end, then its team.
    ut.sputn(r.tekst, static_cast<std::streamsize>(r.lengde - 1));
    std::string hale = ";";
    if (!r.uten_lag) hale += std::to_string(plass++ / lag + 1);
    hale += '\n';
    ut.sputn(hale.data(), static_cast<std::streamsize>(hale.size()));
  }
  // The lines between teams, and who stands on both sides of one: the
  // lines one average stands across named in one notice, each member once.
  std::vector<const rad*> paa_lag;
  for (const rad& r : rader_) {
    if (!r.uten_lag) paa_lag.push_back(&r);
  }
  for (std::size_t linje = lag; linje < paa_lag.size(); linje += lag) {
    const int snitt = paa_lag[linje]->snitt;
    if (paa_lag[linje - 1]->snitt != snitt) continue;
    if (!likt.empty() && likt.back().snitt == snitt) {
      likt.back().til_lag = linje / lag + 1;
      continue;
    }
    likt_snitt l{snitt, linje / lag, linje / lag + 1, {}};
    for (const rad* r : paa_lag) {
      if (r->snitt == snitt) l.navn.emplace_back(r->navn, r->navnelengde);
    }
    likt.push_back(std::move(l));
  }
}
