// The separator each record is split at, by the list's layout.
#include "oppsett.h"

oppsett::oppsett(const std::array<std::size_t, 4>& nr) : valgt(nr[0] != 0) {
  if (!valgt) return;
  for (std::size_t k = 0; k < 4; ++k) felt[k] = nr[k] - 1;
}

bool oppsett::er_overskrift(const felter& f, std::size_t n) const {
  if (overskrift.empty() || n != overskrift.size()) return false;
  for (std::size_t k = 0; k < n; ++k) {
    if (f.felt(k) != overskrift[k]) return false;
  }
  return true;
}

std::string oppsett::kolonnenavn(std::size_t k) const {
  if (k < overskrift.size() && !overskrift[k].empty()) return overskrift[k];
  return "felt " + std::to_string(k + 1);
}

lesning del_opp(std::string_view post, const oppsett& o, felter& f,
                char& skille) {
  if (o.skille != blankskille) {
    const lesning l = del_opp(post, o.skille, &f);
    if (l.holder(o.skille)) {
      skille = o.skille;
      if (o.skille == ';' || o.antall == 0 || !l.holder(';') ||
          (!l.apen && f.antall() >= o.antall)) {
        return l;
      }
      const lesning s = del_opp(post, ';', &f);
      if (!s.apen && f.antall() >= o.antall) {
        skille = ';';
        return s;
      }
      return del_opp(post, o.skille, &f);
    }
  }
  skille = velg_skille(post);
  return del_opp(post, skille, &f);
}
