// Members told apart by a hash of their number or folded name.
#include "medlemmer.h"

#include <limits>
#include <numeric>

namespace {

constexpr std::uint64_t fnv_start = 14695981039346656037ULL;
constexpr std::uint64_t fnv_gang = 1099511628211ULL;

std::uint64_t med(std::uint64_t h, unsigned char b) {
  return (h ^ b) * fnv_gang;
}

}  // namespace

std::uint64_t medlemsnokkel(std::string_view nummer, std::string_view navn) {
  std::uint64_t h = fnv_start;
  if (!nummer.empty()) {
    h = std::accumulate(nummer.begin(), nummer.end(), med(h, '#'),
                        [](std::uint64_t a, char c) {
                          return med(a, static_cast<unsigned char>(c));
                        });
    return h == 0 ? 1 : h;  // 0 marks a free slot
  }
  // Each letter in small, each run of blanks one blank, none at the ends.
  bool noe = false;     // a letter so far
  bool mellom = false;  // blanks since it
  unsigned char forrige = 0;
  for (const char c : navn) {
    auto b = static_cast<unsigned char>(c);
    if (b == ' ' || b == '\t') {
      mellom = noe;
      continue;
    }
    if (mellom) {
      h = med(h, ' ');
      mellom = false;
    }
    noe = true;
    // An ASCII capital, or one of Latin-1 after UTF-8's lead byte C3:
    // Æ, Ø, Å.
    const bool stor = (b >= 'A' && b <= 'Z') ||
                      (forrige == 0xC3 && b >= 0x80 && b <= 0x9E && b != 0x97);
    if (stor) b = static_cast<unsigned char>(b + 0x20);
    forrige = static_cast<unsigned char>(c);
    h = med(h, b);
  }
  if (!noe) return 0;  // no one: a row with neither number nor name
  return h == 0 ? 1 : h;
}

bool medlemmer::legg_til(std::uint64_t nokkel, rad_sted sted,
                         rad_sted& forste) {
  if (nokkel == 0) return true;
  if (4 * (antall_ + 1) > 3 * plasser_.size()) voks();
  const std::size_t maske = plasser_.size() - 1;
  for (std::size_t i = nokkel & maske;; i = (i + 1) & maske) {
    plass& p = plasser_[i];
    if (p.nokkel == nokkel) {
      forste = {p.fil, p.linje};
      return false;
    }
    if (p.nokkel == 0) {
      constexpr linjenummer maks = std::numeric_limits<std::uint32_t>::max();
      const linjenummer linje = sted.linje;
      p = {nokkel, sted.fil,
           static_cast<std::uint32_t>(linje < maks ? linje : maks)};
      ++antall_;
      return true;
    }
  }
}

void medlemmer::voks() {
  std::vector<plass> gamle(plasser_.empty() ? 64 : 2 * plasser_.size());
  gamle.swap(plasser_);
  const std::size_t maske = plasser_.size() - 1;
  for (const plass& p : gamle) {
    if (p.nokkel == 0) continue;
    std::size_t i = p.nokkel & maske;
    while (plasser_[i].nokkel != 0) i = (i + 1) & maske;
    plasser_[i] = p;
  }
}
