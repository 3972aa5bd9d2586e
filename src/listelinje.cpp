// A line of a member list split into its fields.
#include "listelinje.h"

#include <algorithm>
#include <cstring>

#include "feltleser.h"

namespace {

bool skiller(char c, char skille) {
  return skille == '\0' ? er_feltblank(c, '\0') : c == skille;
}

// The position after the blanks from i on.
std::size_t etter_blanke(std::string_view linje, std::size_t i, char skille) {
  while (i < linje.size() && er_feltblank(linje[i], skille)) ++i;
  return i;
}

// The position after the quoted text that opens at i, with "" for one ";
// npos if it is not closed. The text goes to ut, and ut past it.
std::size_t etter_sitat(std::string_view linje, std::size_t i, char*& ut) {
  for (++i; i < linje.size(); ++i) {
    if (linje[i] == '"') {
      if (i + 1 == linje.size() || linje[i + 1] != '"') return i + 1;
      ++i;
    }
    *ut++ = linje[i];
  }
  return std::string_view::npos;
}

// Where the field that goes on at i, in state t, ends: at the separator
// or the line's end; npos if a quote opened in it does not close. A quote
// that opens inside a field (after a ',' in a line split at ';') is kept
// as it stands, and what it holds separates nothing.
std::size_t felt_slutt(std::string_view linje, std::size_t i, char skille,
                       felttilstand t) {
  const bool blank_apner = skille == '\0';
  for (; i < linje.size(); ++i) {
    const char c = linje[i];
    if (t != felttilstand::i_sitat && skiller(c, skille)) return i;
    t = steg(t, c, blank_apner);
  }
  return t == felttilstand::i_sitat ? std::string_view::npos : i;
}

// At most how many fields linje splits into: room reserved once for a
// long line, so that a million empty fields take four bytes each.
std::size_t hoyst_felt(std::string_view linje, char skille) {
  if (skille == '\0') return linje.size() / 2 + 1;
  return static_cast<std::size_t>(
             std::count(linje.begin(), linje.end(), skille)) +
         1;
}

// Shorter lines grow the room as they need, and keep it.
constexpr std::size_t lang_linje = 4096;

}  // namespace

bool listelinje::del_opp(std::string_view linje, char skille) {
  return del_opp(linje, skille,
                 std::memchr(linje.data(), '"', linje.size()) != nullptr);
}

// Written in place, in room for the whole line: the fields' text is never
// longer.
bool listelinje::del_opp(std::string_view linje, char skille, bool sitater) {
  slutt_.clear();
  lengde_ = 0;
  if (tekst_.size() < linje.size()) tekst_.resize(linje.size());
  if (linje.size() > lang_linje) {
    const std::size_t h = hoyst_felt(linje, skille);
    if (h > slutt_.capacity()) slutt_.reserve(h);
  }
  char* const start = tekst_.data();
  char* ut = start;
  const std::size_t n = linje.size();
  std::size_t i = 0;
  for (;;) {
    i = etter_blanke(linje, i, skille);
    // Runs of blanks leave no empty field, at the end neither.
    if (skille == '\0' && i == n) break;
    const bool sitat = i < n && linje[i] == '"';
    if (sitat) {
      i = etter_sitat(linje, i, ut);
      if (i == std::string_view::npos) return false;
    }
    std::size_t j = i;
    if (sitater) {
      j = felt_slutt(linje, i, skille,
                     sitat ? felttilstand::i_felt : felttilstand::foran);
      if (j == std::string_view::npos) return false;
    } else {
      while (j < n && !skiller(linje[j], skille)) ++j;
    }
    // Blanks inside the quotes are the field's own; those after are not.
    std::size_t k = j;
    while (k > i && er_feltblank(linje[k - 1], skille)) --k;
    std::memcpy(ut, linje.data() + i, k - i);
    ut += k - i;
    slutt_.push_back(static_cast<std::uint32_t>(ut - start));
    if (j == n) break;
    i = j + 1;
  }
  lengde_ = static_cast<std::size_t>(ut - start);
  return true;
}

void listelinje::kutt_tomme(std::size_t minst) {
  while (slutt_.size() > minst && felt(slutt_.size() - 1).empty()) {
    slutt_.pop_back();
  }
}

char forste_tegn(std::string_view linje) {
  const auto c = std::find_if(linje.begin(), linje.end(),
                              [](char t) { return !er_feltblank(t, '\0'); });
  return c == linje.end() ? '\0' : *c;
}
