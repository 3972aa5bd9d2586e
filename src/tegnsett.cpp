// The known encodings, each name once, and the lists made from them.
#include "tegnsett.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "ord.h"

namespace {

// How the usage error shows a name.
enum class vises {
  eget,        // a name of its own
  i_parentes,  // another name of the one before it
  ikke,        // a spelling without the hyphen
};

struct kjent_tegnsett {
  const char* navn;
  koding k;
  vises som;
  bool i_hjelpen;    // the help of --tegnsett names it
  bool i_meldinger;  // the name a message gives the encoding
  // Where the encoding stands in --ut-tegnsett's lists, from 1; 0 where
  // --ut-tegnsett does not take it.
  int tabellplass;
};

constexpr kjent_tegnsett kjente[] = {
    {"utf-8", koding::utf8, vises::eget, true, true, 1},
    {"utf8", koding::utf8, vises::ikke, false, false, 1},
    // Little-endian unless a mark says otherwise, as Windows saves it.
    {"utf-16", koding::utf16le, vises::eget, true, false, 0},
    {"utf16", koding::utf16le, vises::ikke, false, false, 0},
    {"utf-16le", koding::utf16le, vises::eget, false, true, 3},
    {"utf16le", koding::utf16le, vises::ikke, false, false, 3},
    {"utf-16be", koding::utf16be, vises::eget, false, true, 0},
    {"utf16be", koding::utf16be, vises::ikke, false, false, 0},
    {"windows-1252", koding::cp1252, vises::eget, true, true, 2},
    {"cp1252", koding::cp1252, vises::i_parentes, false, false, 2},
    {"latin1", koding::latin1, vises::eget, true, true, 0},
    {"iso-8859-1", koding::latin1, vises::i_parentes, false, false, 0},
    {"mac", koding::mac, vises::eget, true, true, 0},
    {"macroman", koding::mac, vises::i_parentes, false, false, 0},
    {"macintosh", koding::mac, vises::i_parentes, false, false, 0},
    // DOS's, in which old Norwegian programs saved their lists.
    {"cp850", koding::cp850, vises::eget, true, true, 0},
    {"ibm850", koding::cp850, vises::i_parentes, false, false, 0},
    {"dos", koding::cp850, vises::i_parentes, false, false, 0},
};

bool lik_uten_store(const char* a, const char* b) {
  for (; *a != '\0' && liten(*a) == liten(*b); ++a, ++b) {
  }
  return liten(*a) == liten(*b);
}

bool tatt(const kjent_tegnsett& t, bool for_tabellen) {
  return !for_tabellen || t.tabellplass > 0;
}

// The entries of a use, in the order its lists give them.
std::vector<const kjent_tegnsett*> i_orden(bool for_tabellen) {
  std::vector<const kjent_tegnsett*> orden;
  for (const kjent_tegnsett& t : kjente) {
    if (tatt(t, for_tabellen)) orden.push_back(&t);
  }
  if (for_tabellen) {
    std::stable_sort(orden.begin(), orden.end(),
                     [](const kjent_tegnsett* a, const kjent_tegnsett* b) {
                       return a->tabellplass < b->tabellplass;
                     });
  }
  return orden;
}

}  // namespace

std::optional<koding> tegnsett_for(const char* navn, bool for_tabellen) {
  const kjent_tegnsett* const t = std::find_if(
      std::begin(kjente), std::end(kjente), [=](const kjent_tegnsett& k) {
        return tatt(k, for_tabellen) && lik_uten_store(navn, k.navn);
      });
  if (t == std::end(kjente)) return std::nullopt;
  return t->k;
}

const char* tegnsettnavn(koding k) {
  const kjent_tegnsett* const t = std::find_if(
      std::begin(kjente), std::end(kjente),
      [=](const kjent_tegnsett& e) { return e.k == k && e.i_meldinger; });
  // The locale's own set, which no option names.
  return t == std::end(kjente) ? "lokalets" : t->navn;
}

std::string kjente_tegnsett(bool for_tabellen) {
  std::string liste;
  bool i_parentes = false;
  for (const kjent_tegnsett* const p : i_orden(for_tabellen)) {
    const kjent_tegnsett& t = *p;
    if (t.som == vises::ikke) continue;
    if (t.som == vises::i_parentes) {
      liste += i_parentes ? ", " : " (";
      i_parentes = true;
    } else {
      if (i_parentes) liste += ')';
      i_parentes = false;
      if (!liste.empty()) liste += ", ";
    }
    liste += t.navn;
  }
  if (i_parentes) liste += ')';
  return liste;
}

std::string tegnsett_i_hjelpen(bool for_tabellen, std::size_t brudd_etter,
                               const char* innrykk) {
  std::vector<const char*> navn;
  for (const kjent_tegnsett* const t : i_orden(for_tabellen)) {
    if (for_tabellen ? t->som == vises::eget : t->i_hjelpen) {
      navn.push_back(t->navn);
    }
  }
  std::string liste;
  for (std::size_t i = 0; i < navn.size(); ++i) {
    if (i > 0) {
      std::string skille = i + 1 == navn.size() ? " eller " : ", ";
      if (i == brudd_etter) {
        skille.replace(skille.find(' '), 1, std::string("\n") + innrykk);
      }
      liste += skille;
    }
    liste += navn[i];
  }
  return liste;
}
