// Members told apart by a hash of their number or folded name.
#include "medlemmer.h"

#include <limits>

namespace {

constexpr std::uint64_t fnv_start = 14695981039346656037ULL;
constexpr std::uint64_t fnv_gang = 1099511628211ULL;

std::uint64_t med(std::uint64_t h, unsigned char b) {
  return (h ^ b) * fnv_gang;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::uint64_t medlemsnokkel(std::string_view nummer, std::string_view navn) {
  if (nummer.empty() &&
      navn.find_first_not_of(" \t") == std::string_view::npos) {
    return 0;  // no one: a row with neither number nor name
  }
  std::uint64_t h = fnv_start;
  if (!nummer.empty()) {
    h = med(h, '#');
    for (const char c : nummer) h = med(h, static_cast<unsigned char>(c));
  } else {
    bool mellom = false;  // blanks since the last letter
    bool noe = false;
    for (std::size_t i = 0; i < navn.size(); ++i) {
      const char c = navn[i];
      if (blank(c)) {
        mellom = noe;
        continue;
      }
      if (mellom) h = med(h, ' ');
      mellom = false;
      noe = true;
      auto b = static_cast<unsigned char>(c);
      if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b + 0x20);
      // A capital of Latin-1 after UTF-8's lead byte C3: Æ, Ø, Å.
      if (i > 0 && navn[i - 1] == '\xC3' && b >= 0x80 && b <= 0x9E &&
          b != 0x97) {
        b = static_cast<unsigned char>(b + 0x20);
      }
      h = med(h, b);
    }
  }
  return h == 0 ? 1 : h;  // 0 marks a free slot
}

bool medlemmer::legg_til(std::uint64_t nokkel, rad_sted sted,
                         rad_sted& forste) {
  if (nokkel == 0) return true;
  if (4 * (antall_ + 1) > 3 * plasser_.size()) voks();
  const std::size_t maske = plasser_.size() - 1;
  for (std::size_t i = nokkel & maske;; i = (i + 1) & maske) {
    plass& p = plasser_[i];
    if (p.nokkel == nokkel) {
      forste = {p.fil, static_cast<long>(p.linje)};
      return false;
    }
    if (p.nokkel == 0) {
      constexpr long maks = std::numeric_limits<std::uint32_t>::max();
      p = {nokkel, sted.fil,
           static_cast<std::uint32_t>(sted.linje < maks ? sted.linje : maks)};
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
