// The roles of a heading's columns, by the words and forms a club's
// sheet has.
#include "kolonner.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "heltall.h"
#include "ord.h"

namespace {

bool siffer(char c) { return c >= '0' && c <= '9'; }

// A letter of ASCII, or any character beyond it.
bool bokstav(char c) {
  // The cast matters where char is signed: a byte such as 0xE5 would be negative there and fail
  // the comparison with 0x80.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Text that ends in a number: Plass 1, R1, Runde 3.
bool nummerert(std::string_view celle) {
  // back() needs a cell that is not empty; rolle_for has returned tom for an empty one before it
  // asks.
  return siffer(celle.back()) &&
         std::any_of(celle.begin(), celle.end(), bokstav);
}

// Whether celle is ord, or ord followed by a blank, ':', '.' or a digit,
// in any case: "Nr.", "Telefon 2", "Snitt:".
bool starter_med(std::string_view celle, std::string_view ord) {
  if (!begynner_med(celle, ord)) return false;
  const std::size_t n = ord.size();
  if (n == celle.size()) return true;
  const char c = celle[n];
  // The word must end here: "Navn 2" counts as navn, while "Navnet" does not.
  return c == ' ' || c == ':' || c == '.' || siffer(c);
}

bool ett_av(std::string_view celle,
            std::initializer_list<std::string_view> ord) {
  return std::any_of(ord.begin(), ord.end(), [celle](std::string_view o) {
    return starter_med(celle, o);
  });
}

bool nummerord(std::string_view celle) {
  return ett_av(celle, {"nr", "medlemsnr", "medlemsnummer"});
}

bool navneord(std::string_view celle) {
  return ett_av(celle, {"navn", "name", "medlem", "medlemsnavn", "deltager",
                        "deltaker", "fornavn", "mellomnavn", "etternavn"});
}

// Facts about a member and figures computed from the placements.
bool ikke_lest_ord(std::string_view celle) {
  return ett_av(
      celle,
      {"telefon",    "tlf",          "mobil",       "e-post",    "epost",
       "e-mail",     "email",        "adresse",     "postnr",    "postnummer",
       "poststed",   "født",         "fødselsdato", "fødselsår", "alder",
       "klasse",     "kjønn",        "lag",         "klubb",     "innmeldt",
       "kontingent", "betalt",       "merknad",     "kommentar", "notat",
       "snitt",      "gjennomsnitt", "sum",         "totalt",    "antall",
       "median",     "beste",        "dårligste",   "poeng",     "vurdering"});
}

bool maaned(std::string_view celle) {
  // One full stop is dropped, so "jan." is compared as "jan". The equal lengths below then demand
  // the whole cell; "Jan 2024" fails here and becomes a placement through nummerert instead.
  if (!celle.empty() && celle.back() == '.') celle.remove_suffix(1);
  static constexpr std::string_view maaneder[] = {
      "januar",  "februar",  "mars",      "april",   "mai",      "juni",
      "juli",    "august",   "september", "oktober", "november", "desember",
      "january", "february", "march",     "may",     "june",     "july",
      "october", "december", "jan",       "feb",     "mar",      "apr",
      "jun",     "jul",      "aug",       "sep",     "sept",     "okt",
      "oct",     "nov",      "des",       "dec"};
  return std::any_of(
      std::begin(maaneder), std::end(maaneder), [celle](std::string_view m) {
        return celle.size() == m.size() && begynner_med(celle, m);
      });
}

// The digits from i on, as a number, at least fra and at most til of
// them; i moved past them. -1 if there are too few or too many.
long tall_fra(std::string_view s, std::size_t& i, std::size_t fra,
              std::size_t til) {
  long tall = 0;
  std::size_t n = 0;
  while (i < s.size() && siffer(s[i])) {
    // Past til digits the number is too long anyway: no more is added.
    if (n < til) tall = tall * 10 + (s[i] - '0');
    // i passes the surplus digits too, so that a caller looking at s[i] sees what follows the
    // whole number.
    ++i;
    ++n;
  }
  return n >= fra && n <= til ? tall : -1;
}

long dato(long aar, long maaned, long dag) {
  // The -1 of tall_fra is caught here for year, month and day alike, so callers need not test
  // each. The day is not held against the month's length: 31.2.2024 gives 20240231.
  if (aar < 0 || maaned < 1 || maaned > 12 || dag < 1 || dag > 31) return 0;
  return aar * 10000 + maaned * 100 + dag;
}

}  // namespace

long tidspunkt(std::string_view s) {
  std::size_t i = 0;
  const long forste = tall_fra(s, i, 1, 4);
  if (forste < 0) return 0;
  // "2024" gives 20240000, below each date within that year; "24" alone is no year and gives 0.
  if (i == s.size()) return i == 4 ? forste * 10000 : 0;  // a year
  const char skille = s[i];
  if (i == 4 && (skille == '-' || skille == '/')) {  // YYYY-MM-DD
    ++i;
    const long m = tall_fra(s, i, 1, 2);
    // Both separators must be the same: 2024-03/05 gives 0.
    if (i == s.size() || s[i] != skille) return 0;
    ++i;
    const long d = tall_fra(s, i, 1, 2);
    return i == s.size() ? dato(forste, m, d) : 0;
  }
  if (i > 2 || skille != '.') return 0;  // D.M.YYYY, D.M.YY
  ++i;
  const long m = tall_fra(s, i, 1, 2);
  if (i == s.size() || s[i] != '.') return 0;
  ++i;
  const std::size_t start = i;
  long aar = tall_fra(s, i, 2, 4);
  // A year of three digits passes tall_fra's limits and is refused here; one or five digits have
  // given -1, which dato turns into 0.
  if (i != s.size() || i - start == 3) return 0;
  // Two digits fall in 1970 to 2069: 5.3.24 gives 20240305, and 5.3.70 gives 19700305.
  if (i - start == 2) aar += aar < 70 ? 2000 : 1900;
  return dato(aar, m, forste);
}

rolle rolle_for(std::string_view celle) {
  if (celle.empty()) return rolle::tom;
  if (nummerord(celle)) return rolle::nummer;
  if (navneord(celle)) return rolle::navn;
  // Must come before the test for a trailing number: "Telefon 2" would otherwise pass nummerert
  // and be read as a placement.
  if (ikke_lest_ord(celle)) return rolle::ikke_lest;
  int tall = 0;
  if (tidspunkt(celle) != 0 || maaned(celle) ||
      les_heltall(celle, tall) == tallart::tall || nummerert(celle)) {
    return rolle::plassering;
  }
  return rolle::annen;
}

kolonneroller roller_for(const felter& f, std::size_t n,
                         const std::vector<std::size_t>& skjulte) {
  kolonneroller k;
  if (n > maks_rollekolonner) return k;
  std::vector<rolle> r(n, rolle::tom);
  std::size_t forste = n;  // the first and last cell with text
  std::size_t siste = 0;
  for (std::size_t i = 0; i < n; ++i) {
    r[i] = rolle_for(f.felt(i));
    if (r[i] == rolle::tom) continue;
    if (forste == n) forste = i;
    siste = i;
    k.brukes =
        k.brukes || r[i] == rolle::plassering || r[i] == rolle::ikke_lest;
  }
  // Columns in skjulte have no say in this: they are marked only after the heading's own words
  // have decided.
  if (!k.brukes) return k;
  // Going left to right lets a role spread over several empty cells, since r[i - 1] may itself
  // have been filled in. Navn, "", Plass 1, "", "" becomes two name columns and three placements.
  // Starting after forste leaves leading empty cells as tom and keeps i - 1 in range.
  for (std::size_t i = forste + 1; i < n; ++i) {
    if (r[i] == rolle::tom && (r[i - 1] == rolle::plassering || i < siste)) {
      r[i] = r[i - 1];
    }
  }
  // Done after the merging, so that a hidden column does not pass ikke_lest on to the empty cells
  // after it: they keep the role its heading gave.
  for (const std::size_t i : skjulte) {
    if (i < n) r[i] = rolle::ikke_lest;
  }
  // Stays n when no placement is left, and then each column of role annen counts as a name.
  std::size_t forste_plass = n;
  for (std::size_t i = 0; i < n; ++i) {
    if (r[i] == rolle::plassering) {
      forste_plass = i;
      break;
    }
  }
  long forrige = 0;
  bool datoer = true;
  for (std::size_t i = 0; i < n; ++i) {
    switch (r[i]) {
      case rolle::nummer:
        // The first number column wins; a later one, or an empty cell merged with it, is only part
        // of the name.
        if (k.nummer == kolonneroller::npos) k.nummer = i;
        k.navn.push_back(i);
        break;
      case rolle::navn:
        k.navn.push_back(i);
        break;
      case rolle::annen:
        if (i < forste_plass) {
          k.navn.push_back(i);
        } else {
          k.ikke_lest.push_back(i);
        }
        break;
      case rolle::plassering: {
        k.plass.push_back(i);
        const long t = tidspunkt(f.felt(i));
        // The fall must be strict, so two equal dates end it. A merged empty cell has no date of
        // its own and gives 0, which ends it too. Once datoer is false it stays so; forrige is 0
        // only before the first placement as long as it holds.
        datoer = datoer && t != 0 && (forrige == 0 || t < forrige);
        forrige = t;
        break;
      }
      case rolle::ikke_lest:
      case rolle::tom:
        // Columns outside the first and last cell with text are left out of the list, hidden ones
        // included.
        if (i >= forste && i <= siste) k.ikke_lest.push_back(i);
        break;
    }
  }
  // A single placement shows no direction, so one dated column does not set this.
  k.nyeste_forst = datoer && k.plass.size() > 1;
  return k;
}
