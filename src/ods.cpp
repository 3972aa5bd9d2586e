// OpenDocument, in its zip (content.xml) or flat (.fods): the sheets are
// the tables of office:spreadsheet, listed by a first pass over the XML
// that keeps only their names and the styles that hide them; a sheet is
// then read by a pass of its own up to its table's end. Rows and cells
// are counted with their repeats, and an empty repeat costs nothing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arkstrom.h"
#include "bokkilde.h"
#include "bokslag.h"
#include "celletekst.h"

namespace {

using kildelager = std::function<std::unique_ptr<bokkilde>()>;

bool er(const xmlnavn& n, std::string_view uri, std::string_view lokalt) {
  return n.lokalt == lokalt && n.uri == uri;
}

// A repeat count: 1 where it is missing or not one; at most grense.
long long gjentak(const std::string_view* v, long long grense) {
  if (v == nullptr || v->empty()) return 1;
  long long n = 0;
  for (char c : *v) {
    if (c < '0' || c > '9') return 1;
    n = std::min(n * 10 + (c - '0'), grense);
  }
  return n < 1 ? 1 : n;
}

constexpr long long maks_gjentak = 1LL << 40;

// The first pass: the tables' names and styles, the table styles that
// hide a table, and whether the root is the document it must be.
struct arkliste : xmlmottaker {
  explicit arkliste(std::string_view rot) : rot(rot) {}
  std::string_view rot;  // the root element's local name
  bool rot_sett = false;
  bool rot_ok = false;
  bool regneark = false;
  int dybde = 0;
  int regneark_dybde = -1;
  std::vector<std::pair<std::string, std::string>> tabeller;  // name, style
  std::set<std::string, std::less<>> skjulte_stiler;
  std::string stil;  // the table style being read

  bool start(const xmlnavn& n, const xmlattributt* a, std::size_t k) override {
    ++dybde;
    if (!rot_sett) {
      rot_sett = true;
      rot_ok = er(n, ns::office, rot);
      return rot_ok;
    }
    if (er(n, ns::style, "style")) {
      const std::string_view* familie = attributt(a, k, ns::style, "family");
      const std::string_view* navn = attributt(a, k, ns::style, "name");
      stil = familie != nullptr && *familie == "table" && navn != nullptr
                 ? std::string(*navn)
                 : std::string();
    } else if (er(n, ns::style, "table-properties") && !stil.empty()) {
      const std::string_view* vis = attributt(a, k, ns::table, "display");
      if (vis != nullptr && *vis == "false") skjulte_stiler.insert(stil);
    } else if (er(n, ns::office, "spreadsheet") && regneark_dybde < 0) {
      regneark = true;
      regneark_dybde = dybde;
    } else if (regneark_dybde >= 0 && dybde == regneark_dybde + 1 &&
               er(n, ns::table, "table")) {
      const std::string_view* navn = attributt(a, k, ns::table, "name");
      const std::string_view* s = attributt(a, k, ns::table, "style-name");
      tabeller.emplace_back(navn != nullptr ? std::string(*navn) : "",
                            s != nullptr ? std::string(*s) : "");
    }
    return true;
  }
  bool slutt(const xmlnavn& n) override {
    if (er(n, ns::style, "style")) stil.clear();
    // The spreadsheet's end: nothing after it names a sheet.
    if (dybde-- == regneark_dybde) return false;
    return true;
  }
  bool tekst(std::string_view) override { return true; }
};

// The document's tables, each a sheet, read from the first one a reader
// wants on.
class odsstrom : public arkstrom {
 public:
  explicit odsstrom(std::unique_ptr<bokkilde> k) : arkstrom(std::move(k)) {
    begynn();
  }

  bool start(const xmlnavn& n, const xmlattributt* a, std::size_t k) override;
  bool slutt(const xmlnavn& n) override;
  bool tekst(std::string_view t) override;

 private:
  bool celle_start(const xmlnavn& n, const xmlattributt* a, std::size_t k);
  bool i_celle_start(const xmlnavn& n, const xmlattributt* a, std::size_t k);
  bool celle_slutt();
  bool legg_blanke(long long n);
  void kolonnene_kjent() {
    if (kjent_) return;
    kjent_ = true;
    rader_begynner(std::move(skjulte_));
    skjulte_.clear();
  }

  int dybde_ = 0;
  int regneark_dybde_ = -1;
  std::size_t tabeller_ = 0;  // tables of the spreadsheet begun
  std::size_t tabell_ = 0;    // the one being read
  int tabell_dybde_ = -1;     // where it is begun
  long long kolonner_ = 0;    // the columns' count
  std::vector<std::size_t> skjulte_;
  bool kjent_ = false;  // the hidden columns handed on
  linjenummer rad_nr_ = 1;
  bool i_rad_ = false;
  long long rad_gjentak_ = 1;
  bool rad_skjult_ = false;
  long long kolonne_ = 0;
  bool i_celle_ = false;
  int celle_dybde_ = 0;
  long long celle_gjentak_ = 1;
  bool samle_ = false;  // the text of its paragraphs is its value
  int hopp_ = 0;        // depth inside what a cell shows no text of
  bool i_avsnitt_ = false;
  bool innhold_ = false;  // the paragraph has shown a character
  bool blank_ = false;    // white space read, one blank if more follows
  long long avsnitt_ = 0;
  std::string celle_;
};

bool odsstrom::start(const xmlnavn& n, const xmlattributt* a, std::size_t k) {
  ++dybde_;
  if (i_celle_) return i_celle_start(n, a, k);
  if (tabell_dybde_ < 0) {
    if (regneark_dybde_ < 0) {
      if (er(n, ns::office, "spreadsheet")) regneark_dybde_ = dybde_;
    } else if (dybde_ == regneark_dybde_ + 1 && er(n, ns::table, "table")) {
      tabell_ = tabeller_++;
      tabell_dybde_ = dybde_;
      kolonner_ = 0;
      rad_nr_ = 1;
      skjulte_.clear();
      kjent_ = false;
      ark_begynner(tabell_);
    }
    return true;
  }
  // A table before the one wanted is only passed.
  if (n.uri != ns::table || !leses(tabell_)) return true;
  if (i_rad_) {
    if (n.lokalt == "table-cell" || n.lokalt == "covered-table-cell") {
      return celle_start(n, a, k);
    }
    return true;
  }
  if (n.lokalt == "table-column") {
    const long long g =
        gjentak(attributt(a, k, ns::table, "number-columns-repeated"),
                maks_gjentak);
    const std::string_view* vis = attributt(a, k, ns::table, "visibility");
    if (vis != nullptr && *vis == "collapse") {
      for (long long c = kolonner_;
           c < std::min<long long>(kolonner_ + g, radbygger::maks_kolonner);
           ++c) {
        skjulte_.push_back(static_cast<std::size_t>(c));
      }
    }
    kolonner_ = std::min(kolonner_ + g, maks_gjentak);
  } else if (n.lokalt == "table-row") {
    kolonnene_kjent();
    i_rad_ = true;
    rad_gjentak_ = gjentak(
        attributt(a, k, ns::table, "number-rows-repeated"), maks_gjentak);
    const std::string_view* vis = attributt(a, k, ns::table, "visibility");
    rad_skjult_ = vis != nullptr && (*vis == "collapse" || *vis == "filter");
    kolonne_ = 0;
  }
  return true;
}

bool odsstrom::celle_start(const xmlnavn& n, const xmlattributt* a,
                         std::size_t k) {
  i_celle_ = true;
  celle_dybde_ = dybde_;
  celle_gjentak_ = gjentak(
      attributt(a, k, ns::table, "number-columns-repeated"), maks_gjentak);
  celle_.clear();
  samle_ = false;
  hopp_ = 0;
  avsnitt_ = 0;
  i_avsnitt_ = false;
  if (n.lokalt == "covered-table-cell") return true;
  const std::string_view* type = attributt(a, k, ns::office, "value-type");
  const std::string_view* calc = attributt(a, k, ns::calcext, "value-type");
  if (calc != nullptr && *calc == "error") {
    samle_ = true;  // the error's code is the cell's text
    return true;
  }
  if (type == nullptr) {
    if (attributt(a, k, ns::table, "formula") != nullptr) {
      formel_uten_verdi();
    } else {
      samle_ = true;
    }
    return true;
  }
  bool lest = false;
  if (*type == "float" || *type == "percentage" || *type == "currency") {
    const std::string_view* v = attributt(a, k, ns::office, "value");
    double x = 0;
    if (v != nullptr && er_kort_heltall(*v)) {
      celle_ = *v;
      lest = true;
    } else if (v != nullptr && les_tall(*v, x)) {
      tall_tekst(x, celle_);
      lest = true;
    }
  } else if (*type == "date") {
    const std::string_view* v = attributt(a, k, ns::office, "date-value");
    lest = v != nullptr && iso_dato_tekst(*v, celle_);
  } else if (*type == "time") {
    const std::string_view* v = attributt(a, k, ns::office, "time-value");
    lest = v != nullptr && varighet_tekst(*v, celle_);
  } else if (*type == "boolean") {
    const std::string_view* v = attributt(a, k, ns::office, "boolean-value");
    if (v != nullptr && (*v == "true" || *v == "false")) {
      celle_ = *v == "true" ? "SANN" : "USANN";
      lest = true;
    }
  } else if (*type == "string") {
    const std::string_view* v = attributt(a, k, ns::office, "string-value");
    if (v != nullptr) {
      celle_ = *v;
      lest = true;
    }
  }
  if (!lest) {
    celle_.clear();
    samle_ = true;
  }
  return true;
}

bool odsstrom::legg_blanke(long long n) {
  if (static_cast<long long>(celle_.size()) + n >
      static_cast<long long>(radbygger::maks_celletekst)) {
    return for_stor("en celle med over 1 MiB tekst");
  }
  celle_.append(static_cast<std::size_t>(n), ' ');
  return true;
}

bool odsstrom::i_celle_start(const xmlnavn& n, const xmlattributt* a,
                           std::size_t k) {
  if (hopp_ > 0 || !samle_) {
    ++hopp_;
    return true;
  }
  // Only the text of the paragraphs: a note, a drawing or a comment in
  // the cell is not its value.
  if (n.uri != ns::text || n.lokalt == "note" || n.lokalt == "ruby-text" ||
      n.lokalt == "tracked-changes") {
    hopp_ = 1;
    return true;
  }
  if (n.lokalt == "p" || n.lokalt == "h") {
    if (avsnitt_++ > 0 && !legg_blanke(1)) return false;
    i_avsnitt_ = true;
    innhold_ = false;
    blank_ = false;
    return true;
  }
  if (!i_avsnitt_) return true;
  long long blanke = 0;
  if (n.lokalt == "s") {
    blanke = gjentak(attributt(a, k, ns::text, "c"), maks_gjentak);
  } else if (n.lokalt == "tab" || n.lokalt == "line-break") {
    blanke = 1;
  }
  if (blanke > 0) {
    if (blank_ && !legg_blanke(1)) return false;
    blank_ = false;
    innhold_ = true;
    return legg_blanke(blanke);
  }
  return true;
}

bool odsstrom::tekst(std::string_view t) {
  if (!i_celle_ || hopp_ > 0 || !samle_ || !i_avsnitt_) return true;
  // A paragraph's white space: a run is one blank, none at its start or
  // end (text:s, text:tab keep theirs).
  if (celle_.size() + t.size() + 1 > radbygger::maks_celletekst) {
    return for_stor("en celle med over 1 MiB tekst");
  }
  for (const char c : t) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (innhold_) blank_ = true;
    } else {
      if (blank_) celle_ += ' ';
      blank_ = false;
      innhold_ = true;
      celle_ += c;
    }
  }
  return true;
}

bool odsstrom::slutt(const xmlnavn& n) {
  const int dybde = dybde_--;
  if (i_celle_) {
    if (dybde == celle_dybde_) {
      i_celle_ = false;
      return celle_slutt();
    }
    if (hopp_ > 0) {
      --hopp_;
    } else if (n.uri == ns::text && (n.lokalt == "p" || n.lokalt == "h")) {
      i_avsnitt_ = false;
      blank_ = false;
    }
    return true;
  }
  // The spreadsheet's end: nothing after it is a sheet.
  if (dybde == regneark_dybde_) return ferdig();
  if (tabell_dybde_ < 0) return true;
  if (dybde == tabell_dybde_) {
    tabell_dybde_ = -1;
    i_rad_ = false;
    kolonnene_kjent();
    ark_slutter();
    return true;
  }
  if (i_rad_ && er(n, ns::table, "table-row")) {
    i_rad_ = false;
    const bool ok = legg_rad(rad_nr_, rad_skjult_, rad_gjentak_);
    rad_nr_ = std::min<linjenummer>(rad_nr_ + rad_gjentak_, maks_gjentak);
    return ok;
  }
  return true;
}

bool odsstrom::celle_slutt() {
  if (!celle_.empty()) {
    for (long long i = 0; i < celle_gjentak_; ++i) {
      const long long kolonne = kolonne_ + i;
      const auto u = rad_.legg_til(
          static_cast<std::uint32_t>(
              std::min<long long>(kolonne, radbygger::maks_kolonner)),
          celle_);
      if (u != radbygger::utfall::ok) return celle_feil(u);
    }
  }
  kolonne_ = std::min(kolonne_ + celle_gjentak_, maks_gjentak);
  return true;
}

class odsbok : public arbeidsbok {
 public:
  odsbok(kildelager lag, std::vector<ark> arkene)
      : lag_(std::move(lag)), arkene_(std::move(arkene)) {}
  const std::vector<ark>& arkene() const override { return arkene_; }
  // Read in order, a sheet is read on from where the one before ended.
  std::unique_ptr<arkleser> les(std::size_t i) override {
    if (strom_ == nullptr || !strom_->kan_gi(i)) {
      strom_ = std::make_shared<odsstrom>(lag_());
    }
    return arkstrom::les(strom_, i, i + 1 >= arkene_.size());
  }

 private:
  kildelager lag_;
  std::vector<ark> arkene_;
  std::shared_ptr<odsstrom> strom_;
};

std::unique_ptr<arbeidsbok> apne(kildelager lag, std::string_view rot,
                                 bokfeil& feil) {
  arkliste liste(rot);
  auto k = lag();
  xmlfeil x = xmlfeil::ingen;
  const bool lest = les_xml(*k, liste, feil, &x);
  // XML broken before its root is no workbook either, but for a DTD,
  // which is refused as what it is.
  if ((!liste.rot_ok && x != xmlfeil::dtd) || (lest && !liste.regneark)) {
    feil = bokfeil();
    feil.hva = bokfeil::art::ikke_bok;
    feil.tekst =
        "en XML-fil som ikke er en arbeidsbok leses ikke; lagre listen fra "
        "regnearket som .xlsx eller CSV";
    return nullptr;
  }
  if (!lest) return nullptr;
  std::vector<ark> arkene;
  for (const auto& [navn, stil] : liste.tabeller) {
    arkene.push_back({navn, liste.skjulte_stiler.count(stil) == 0});
  }
  return std::make_unique<odsbok>(std::move(lag), std::move(arkene));
}

}  // namespace

std::unique_ptr<arbeidsbok> apne_ods(const std::shared_ptr<const zipfil>& z,
                                     bokfeil& feil) {
  const zipoppforing* innhold = z->finn("content.xml");
  if (innhold == nullptr) {
    feil.hva = bokfeil::art::ikke_bok;
    feil.tekst =
        "en zip-fil som ikke er en arbeidsbok leses ikke; pakk ut listen i "
        "den, eller lagre den fra regnearket som .xlsx eller CSV";
    return nullptr;
  }
  const zipoppforing o = *innhold;
  return apne([z, o] { return oppforingskilde(z, o); }, "document-content",
              feil);
}

std::unique_ptr<arbeidsbok> apne_fods(int fd, bokfeil& feil) {
  return apne([fd] { return filkilde(fd); }, "document", feil);
}
