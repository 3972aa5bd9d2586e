// The state machine that splits a record into its fields.
#include "csvfelt.h"

#include <algorithm>
#include <cstring>

namespace {

enum class tilstand : unsigned char {
  start,        // a field's start: blanks skipped, a quote makes it quoted
  foran,        // after ';', a tab or ',' inside a field: a quote opens
  i_felt,       // in plain text
  i_sitat,      // inside quotes
  etter_sitat,  // just after a quote inside quotes: "" or the close
};

// ';', a tab and ',' let a quote open after them, blanks between; so does
// a blank where blanks separate.
constexpr bool apner(char c, bool blanke) {
  return c == ';' || c == '\t' || c == ',' || (blanke && er_blank(c));
}

bool har_sitat(std::string_view tekst) {
  return std::memchr(tekst.data(), '"', tekst.size()) != nullptr;
}

// The most fields post may give: a field to each of its characters and
// one more where it is short, counted where it is long, so that a long
// record's room is at most twice its bytes.
constexpr std::size_t lang_post = 4096;

std::size_t hoyst_felt(std::string_view post, char skille) {
  if (post.size() <= lang_post) return post.size() + 1;
  if (skille == blankskille) return post.size() / 2 + 1;
  return static_cast<std::size_t>(
             std::count(post.begin(), post.end(), skille)) +
         1;
}

// A separator's bit in lesning::sett_.
constexpr unsigned bit(char c) { return c == ';' ? 1U : c == '\t' ? 2U : 4U; }

// A record split at skille that holds no quote, the common one, where no
// field has blanks to cut off: its fields are where its separators leave
// them. False, and nothing told, where a field has such blanks. A fifth
// of the instructions a member of the machine's steps (bench/README.md).
bool del_uten_sitat(std::string_view post, char skille, std::uint32_t* slutt,
                    std::size_t& antall) {
  const char* const p = post.data();
  const char* const e = p + post.size();
  for (const char* fra = p;;) {
    const char* til = fra;
    while (til < e && *til != skille) ++til;
    if (til > fra &&
        (er_feltblank(*fra, skille) || er_feltblank(til[-1], skille))) {
      return false;
    }
    slutt[antall++] = static_cast<std::uint32_t>(til - p);
    if (til == e) break;
    fra = til + 1;
  }
  return true;
}

}  // namespace

// The machine over one record, its state between two characters.
struct maskin {
  maskin(char s, char* fra, std::uint32_t* ender)
      : skille(s), blanke(s == blankskille), start(fra), slutt(ender) {}
  const char skille;
  const bool blanke;  // blanks separate
  char* const start;  // where the fields' text goes, or nullptr
  std::uint32_t* const slutt;
  std::size_t antall = 0;
  bool tomme = true;  // every field so far empty
  tilstand t = tilstand::start;
  bool sitert = false;  // the quote opened at the field's start
  bool lukket = false;  // a quote closed, and only blanks since
  char* ut = start;
  char* fast = start;  // the field's end, should only blanks follow
  lesning l;

  bool skiller(char c) const {
    return blanke ? er_feltblank(c, blankskille) : c == skille;
  }
  void skriv(char c) {
    if (start != nullptr) *ut++ = c;
  }
  void skriv_fast(char c) {
    skriv(c);
    fast = ut;
  }
  // A field's end, and one byte after it where the next starts.
  void slutt_felt() {
    if (start != nullptr) {
      ut = fast;
      tomme = tomme &&
              (antall == 0 ? ut == start : ut == start + slutt[antall - 1] + 1);
      slutt[antall++] = static_cast<std::uint32_t>(ut - start);
      *ut++ = '\0';
    }
    fast = ut;
    t = tilstand::start;
  }
  void etter_lukket(char c) {
    if (skiller(c)) {
      lukket = false;
    } else if (!er_feltblank(c, skille)) {
      l.ren = false;
    }
  }
  // Plain text, outside quotes.
  void tekst(char c) {
    if (lukket) etter_lukket(c);
    if (skiller(c)) {
      slutt_felt();
      return;
    }
    if (t == tilstand::foran && c == '"') {
      skriv_fast(c);
      t = tilstand::i_sitat;
      return;
    }
    if (er_feltblank(c, skille)) {
      skriv(c);
    } else {
      skriv_fast(c);
    }
    if (t != tilstand::foran || !er_blank(c)) {
      t = apner(c, blanke) ? tilstand::foran : tilstand::i_felt;
    }
  }
  void steg(char c) {
    if ((c == ';' || c == '\t' || c == ',') && t != tilstand::i_sitat) {
      l.sett_ |= bit(c);
    }
    switch (t) {
      case tilstand::start:
        if (lukket) etter_lukket(c);
        if (!blanke && c == skille) {
          slutt_felt();
        } else if (er_feltblank(c, skille)) {
          // blanks before a field are no part of it
        } else if (c == '"') {
          sitert = true;
          t = tilstand::i_sitat;
        } else {
          sitert = false;
          t = tilstand::i_felt;
          tekst_forste(c);
        }
        return;
      case tilstand::i_sitat:
        if (c == '"') {
          if (!sitert) skriv_fast(c);
          t = tilstand::etter_sitat;
        } else {
          skriv_fast(c);
        }
        return;
      case tilstand::etter_sitat:
        if (c == '"') {  // "" is one "
          skriv_fast(c);
          t = tilstand::i_sitat;
          return;
        }
        sitert = false;
        lukket = true;
        t = tilstand::i_felt;
        tekst(c);
        return;
      case tilstand::foran:
      case tilstand::i_felt:
        tekst(c);
        return;
    }
  }
  // The first character of a field that is not quoted.
  void tekst_forste(char c) {
    skriv_fast(c);
    t = apner(c, blanke) ? tilstand::foran : tilstand::i_felt;
  }
  void slutt_post() {
    if (t == tilstand::i_sitat) {
      l.apen = true;
      l.ren = false;
      return;
    }
    // Runs of blanks leave no empty field, at the end neither.
    if (blanke && t == tilstand::start) return;
    slutt_felt();
  }
};

bool lesning::holder(char skille) const {
  if ((sett_ & bit(skille)) != 0) return true;
  return uten_sitat_.data() != nullptr &&
         std::memchr(uten_sitat_.data(), skille, uten_sitat_.size()) != nullptr;
}

std::size_t forste_tegn(std::string_view post) {
  for (std::size_t i = 0; i < post.size(); ++i) {
    if (!er_feltblank(post[i], blankskille)) return i;
  }
  return std::string_view::npos;
}

std::size_t felter::uten_tomme(std::size_t minst) const {
  std::size_t n = antall_;
  while (n > minst && felt(n - 1).empty()) --n;
  return n;
}

lesning del_opp(std::string_view post, char skille, felter* f) {
  if (f == nullptr) {
    maskin m(skille, nullptr, nullptr);
    for (const char c : post) m.steg(c);
    m.slutt_post();
    return m.l;
  }
  const std::size_t h = hoyst_felt(post, skille);
  if (f->slutt_.size() < h) f->slutt_.resize(h);
  f->antall_ = 0;
  lesning l;
  if (skille != blankskille && !har_sitat(post) &&
      del_uten_sitat(post, skille, f->slutt_.data(), f->antall_)) {
    if (f->antall_ > 1) l.sett_ = bit(skille);
    l.uten_sitat_ = post;
    f->tekst_ = post.data();
    // Nothing but separators.
    f->tomme_ = post.size() + 1 == f->antall_;
    return l;
  }
  // The fields' text, each with a byte after it, is never longer than
  // the record and a byte a field.
  if (f->kopi_.size() < post.size() + h) f->kopi_.resize(post.size() + h);
  char* const start = f->kopi_.data();
  maskin m(skille, start, f->slutt_.data());
  for (const char c : post) m.steg(c);
  m.slutt_post();
  f->tekst_ = start;
  f->antall_ = m.antall;
  f->tomme_ = m.tomme;
  return m.l;
}

bool sitat_apent_etter(std::string_view tekst, bool apen) {
  if (!apen && !har_sitat(tekst)) return false;
  maskin m(';', nullptr, nullptr);
  if (apen) m.t = tilstand::i_sitat;
  for (const char c : tekst) m.steg(c);
  return m.t == tilstand::i_sitat;
}

char velg_skille(std::string_view post) {
  // Most records hold no quote: both readings read them alike, and the
  // first ';' decides.
  if (!har_sitat(post)) {
    bool tab = false;
    bool komma = false;
    for (const char c : post) {
      if (c == ';') return ';';
      tab = tab || c == '\t';
      komma = komma || c == ',';
    }
    return tab ? '\t' : komma ? ',' : blankskille;
  }
  const lesning blank = del_opp(post, blankskille, nullptr);
  if (!blank.skilletegn() && !blank.apen) return blankskille;
  // Outside blanks, quotes open alike whichever separator splits.
  const lesning l = del_opp(post, ';', nullptr);
  // No separator either way: the quote after a blank is open to the end.
  return l.holder(';')    ? ';'
         : l.holder('\t') ? '\t'
         : l.holder(',')  ? ','
                          : blankskille;
}

bool ma_siteres(std::string_view felt, char skille) {
  if (felt.empty()) return false;
  if (er_feltblank(felt.front(), skille) || er_feltblank(felt.back(), skille)) {
    return true;
  }
  const char spesielle[] = {skille, '"'};
  return felt.find_first_of(std::string_view(spesielle, 2)) !=
         std::string_view::npos;
}
