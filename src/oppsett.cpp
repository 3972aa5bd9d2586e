// The separator each record is split at, by the list's layout.
#include "oppsett.h"

#include <algorithm>
#include <iterator>
#include <utility>

oppsett::oppsett(const std::vector<std::size_t>& plass,
                 const std::vector<std::size_t>& navnefelt)
    : valgt(!plass.empty()) {
  // Field numbers must be 1 or more here: a 0 would wrap round to the largest std::size_t.
  const auto fra_null = [](std::size_t k) { return k - 1; };
  std::transform(plass.begin(), plass.end(), std::back_inserter(alle_felt),
                 fra_null);
  std::transform(navnefelt.begin(), navnefelt.end(), std::back_inserter(navn),
                 fra_null);
  // Relies on plass holding at least four numbers whenever it is not empty.
  if (valgt) std::copy(alle_felt.begin(), alle_felt.begin() + 4, felt.begin());
  // A season named by --felt: its columns' roles are the options'.
  if (alle_felt.size() > 4) {
    roller = true;
    kolonner.brukes = true;
    kolonner.plass = alle_felt;
    kolonner.navn = navn;
  }
}

bool oppsett::er_overskrift(const felter& f, std::size_t n) const {
  // Until a heading is taken over its count is 0, and then no row matches, not even one of no
  // fields.
  if (overskrift_.antall() == 0 || n != overskrift_.antall()) return false;
  for (std::size_t k = 0; k < n; ++k) {
    if (f.felt(k) != overskrift_.felt(k)) return false;
  }
  return true;
}

void oppsett::ta_overskrift(felter& f, std::size_t n) {
  // Swapped before the cut, so that behold trims the new heading and f keeps the old one's room.
  std::swap(overskrift_, f);
  overskrift_.behold(n);
}

std::string_view oppsett::overskrift(std::size_t k) const {
  return overskrift_.felt(k);
}

std::string oppsett::kolonnenavn(std::size_t k) const {
  if (!overskrift(k).empty()) return std::string(overskrift(k));
  return "felt " + std::to_string(k + 1);
}

bool oppsett::skjult(std::size_t k) const {
  // The binary search holds only while skjulte is rising.
  return std::binary_search(skjulte.begin(), skjulte.end(), k);
}

lesning del_opp(std::string_view post, const oppsett& o, felter& f,
                char& skille) {
  if (o.fast_skille) {
    skille = o.skille;
    return del_opp(post, o.skille, &f);
  }
  if (o.skille != blankskille) {
    const lesning l = del_opp(post, o.skille, &f);
    if (l.holder(o.skille)) {
      skille = o.skille;
      // With ',' and antall 5, "Olsen, Per;1;2;3;4" gives two fields at ',' but five at ';', so
      // ';' is used for this record alone.
      if (o.skille == ';' || o.antall == 0 || !l.holder(';') ||
          (!l.apen && f.antall() >= o.antall)) {
        return l;
      }
      const lesning s = del_opp(post, ';', &f);
      if (!s.apen && f.antall() >= o.antall) {
        skille = ';';
        return s;
      }
      // f holds the fields of the ';' attempt by now, so the record is split again; skille is
      // already set.
      return del_opp(post, o.skille, &f);
    }
  }
  skille = velg_skille(post);
  return del_opp(post, skille, &f);
}
