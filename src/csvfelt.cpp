// The state machine that splits a record into its fields.
#include "csvfelt.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

}  // namespace

// The machine over one record, its state between two characters.
struct maskin {
  maskin(char s, felter* f)
      : skille(s),
        blanke(s == blankskille),
        felt(f),
        start(f != nullptr ? f->kopi_.get() : nullptr),
        mellom(f != nullptr ? f->mellom_ : 0) {}
  const char skille;
  const bool blanke;   // blanks separate
  felter* const felt;  // where the fields go, or nullptr
  char* const start;   // where the fields' text goes
  const std::size_t mellom;
  std::size_t antall = 0;
  std::size_t fra = 0;  // where the field starts
  bool tomme = true;    // every field so far empty
  tilstand t = tilstand::start;
  bool sitert = false;  // the quote opened at the field's start
  bool lukket = false;  // a quote closed, and only blanks since
  char* ut = start;
  char* fast = start;  // the field's end, should only blanks follow
  lesning l;

  // A record split at skille that holds no quote, the common one, where
  // no field has blanks to cut off: its fields are where its separators
  // leave them. False, and nothing told, where a field has such blanks. A
  // fifth of the instructions a member of the machine's steps
  // (bench/README.md).
  static bool uten_sitat(std::string_view post, char skille, felter& f) {
    return f.langt_ ? uten_sitat<true>(post, skille, f)
                    : uten_sitat<false>(post, skille, f);
  }
  template <bool langt>
  static bool uten_sitat(std::string_view post, char skille, felter& f) {
#ifdef __SSE2__
    if (!langt && post.size() >= 16) return uten_sitat_16(post, skille, f);
#endif
    if (har_sitat(post)) return false;
    const char* const p = post.data();
    const char* const e = p + post.size();
    std::uint16_t* const lav = f.lav_.data();
    std::size_t antall = 0;
    for (const char* fra = p;;) {
      const char* til = fra;
      while (til < e && *til != skille) ++til;
      if (til > fra &&
          (er_feltblank(*fra, skille) || er_feltblank(til[-1], skille))) {
        return false;
      }
      if (langt) {
        f.sett_slutt(antall++, static_cast<std::size_t>(til - p));
      } else {
        lav[antall++] = static_cast<std::uint16_t>(til - p);
      }
      if (til == e) break;
      fra = til + 1;
    }
    // Nothing but separators.
    f.ferdig(p, antall, post.size() + 1 == antall);
    return true;
  }
#ifdef __SSE2__
  // A record shorter than 64 KiB, of 16 bytes or more: its separators
  // and quotes found 16 bytes at once, the last 16 over the block before,
  // the fields' ends read off the separators' bits (make bench: 2,402
  // instructions a member a byte at a time, 2,275 so).
  static bool uten_sitat_16(std::string_view post, char skille, felter& f) {
    const char* const p = post.data();
    std::uint16_t* const lav = f.lav_.data();
    std::size_t antall = 0;
    std::size_t fra = 0;  // the field's start
    // The field before til ended, unless blanks stand at its ends.
    const auto ende = [&](std::size_t til) {
      if (til > fra &&
          (er_feltblank(p[fra], skille) || er_feltblank(p[til - 1], skille))) {
        return false;
      }
      lav[antall++] = static_cast<std::uint16_t>(til);
      fra = til + 1;
      return true;
    };
    const __m128i s = _mm_set1_epi8(skille);
    const __m128i q = _mm_set1_epi8('"');
    for (std::size_t i = 0;;) {
      const std::size_t blokk = i + 16 <= post.size() ? i : post.size() - 16;
      const __m128i v =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + blokk));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, q)) != 0) return false;
      auto m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, s)));
      m >>= i - blokk;  // bytes read already
      for (; m != 0; m &= m - 1) {
        if (!ende(i + static_cast<std::size_t>(__builtin_ctz(m)))) {
          return false;
        }
      }
      i = blokk + 16;
      if (i == post.size()) break;
    }
    if (!ende(post.size())) return false;
    // Nothing but separators.
    f.ferdig(p, antall, post.size() + 1 == antall);
    return true;
  }
#endif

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
  // A field's end, and where the next starts.
  void slutt_felt() {
    if (start != nullptr) {
      ut = fast;
      const std::size_t e = static_cast<std::size_t>(ut - start);
      tomme = tomme && e == fra;
      felt->sett_slutt(antall++, e);
      if (mellom != 0) *ut++ = '\0';
      fra = e + mellom;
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

felter::felter(const felter& f) { *this = f; }

felter& felter::operator=(const felter& f) {
  if (this == &f) return *this;
  lav_ = f.lav_;
  hoy_ = f.hoy_;
  hoy_naa_ = f.hoy_naa_;
  langt_ = f.langt_;
  mellom_ = f.mellom_;
  ferdig(f.tekst_, f.antall_, f.tomme_);
  if (f.kopi_ != nullptr && f.tekst_ == f.kopi_.get()) {
    const std::size_t n = antall_ == 0 ? 0 : f.slutt(antall_ - 1) + mellom_;
    tekst_ = kopi(std::max<std::size_t>(n, 1));
    std::memcpy(kopi_.get(), f.kopi_.get(), n);
  }
  return *this;
}

std::string_view felter::felt_ellers(std::size_t k) const {
  if (k >= antall_) return {};
  const std::size_t fra = k == 0 ? 0 : slutt(k - 1) + mellom_;
  return {tekst_ + fra, slutt(k) - fra};
}

std::size_t felter::slutt(std::size_t k) const {
  if (!langt_) return lav_[k];
  const auto i = std::upper_bound(
      hoy_.begin(), hoy_.end(), k,
      [](std::size_t felt, const sprang& s) { return felt < s.fra; });
  const std::size_t hoy = i == hoy_.begin() ? 0 : (i - 1)->hoy;
  return hoy << 16 | lav_[k];
}

void felter::nytt_sprang(std::size_t k, std::size_t hoy) {
  hoy_.push_back({k, hoy});
  hoy_naa_ = hoy;
}

// Room for a record of lengde bytes that may give hoyst fields, its ends
// told afresh.
void felter::ny_post(std::size_t hoyst, std::size_t lengde) {
  if (lav_.size() < hoyst) lav_.resize(hoyst);
  if (langt_) {
    hoy_.clear();
    hoy_naa_ = 0;
  }
  langt_ = lengde > 0xFFFF;
}

void felter::ferdig(const char* tekst, std::size_t antall, bool tomme) {
  tekst_ = tekst;
  antall_ = antall;
  kort_ = langt_ ? 0 : antall;
  tomme_ = tomme;
}

// Room for n bytes of the fields' text.
char* felter::kopi(std::size_t n) {
  if (kopi_plass_ < n) {
    kopi_.reset();
    kopi_.reset(new char[n]);
    kopi_plass_ = n;
  }
  return kopi_.get();
}

void felter::behold(std::size_t n) {
  n = std::min(n, antall_);
  if (tekst_ == kopi_.get() || n == 0) {
    ferdig(tekst_, n, tomme_);
    return;
  }
  if (!langt_) {
    // The text as it stands, a byte after each field: within 64 KiB.
    const std::size_t lengde = slutt(n - 1);
    char* const til = kopi(lengde + 1);
    std::memcpy(til, tekst_, lengde);
    til[lengde] = '\0';
    ferdig(til, n, tomme_);
    return;
  }
  // The fields one straight after another, no longer than their text: a
  // heading of a million empty fields keeps none of its separators. No
  // end moves later, so each is rewritten where it stands.
  std::size_t lengde = 0;
  for (std::size_t k = 0; k < n; ++k) lengde += felt(k).size();
  char* const til = kopi(lengde + 1);
  const std::vector<sprang> gamle = hoy_;
  hoy_.clear();
  hoy_naa_ = 0;
  std::size_t i = 0;  // the old bits above the low 16 at field k
  std::size_t fra = 0;
  std::size_t ut = 0;
  for (std::size_t k = 0; k < n; ++k) {
    while (i < gamle.size() && gamle[i].fra <= k) ++i;
    const std::size_t e = (i == 0 ? 0 : gamle[i - 1].hoy) << 16 | lav_[k];
    std::memcpy(til + ut, tekst_ + fra, e - fra);
    ut += e - fra;
    sett_slutt(k, ut);
    fra = e + mellom_;
  }
  mellom_ = 0;
  ferdig(til, n, tomme_);
}

lesning del_opp(std::string_view post, char skille, felter* f) {
  if (f == nullptr) {
    maskin m(skille, nullptr);
    for (const char c : post) m.steg(c);
    m.slutt_post();
    return m.l;
  }
  const std::size_t h = hoyst_felt(post, skille);
  f->ny_post(h, post.size());
  lesning l;
  if (skille != blankskille && maskin::uten_sitat(post, skille, *f)) {
    if (f->antall_ > 1) l.sett_ = bit(skille);
    l.uten_sitat_ = post;
    f->mellom_ = 1;
    return l;
  }
  f->ny_post(h, post.size());
  // The fields' text is never longer than the record, and the byte after
  // each, in a short one, at most one a field.
  f->mellom_ = f->langt_ ? 0 : 1;
  (void)f->kopi(post.size() + f->mellom_ * h + 1);
  maskin m(skille, f);
  for (const char c : post) m.steg(c);
  m.slutt_post();
  f->ferdig(f->kopi_.get(), m.antall, m.tomme);
  return m.l;
}

bool sitat_apent_etter(std::string_view tekst, bool apen) {
  if (!apen && !har_sitat(tekst)) return false;
  maskin m(';', nullptr);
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

void legg_til_felt(std::string& ut, std::string_view felt, char skille) {
  if (!ma_siteres(felt, skille)) {
    ut.append(felt);
    return;
  }
  ut += '"';
  for (const char c : felt) {
    if (c == '"') ut += '"';
    ut += c;
  }
  ut += '"';
}
