// Office Open XML: the sheets named in xl/workbook.xml and found through
// its relationships, the shared strings read whole, the cell styles told
// apart by whether they show a date, and each sheet read as it inflates.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arkstrom.h"
#include "bokkilde.h"
#include "bokslag.h"
#include "celletekst.h"
#include "tallformat.h"

namespace {

// Opens a workbook and turns its sheets' XML into rows of text. apne_xlsx reads the sheet list and
// the relationships and pairs each sheet with its part's path in an xlsxbok. The first call to its
// les loads the shared strings and the cell styles, which the sheets then share. Each sheet gets
// an xlsxark, which follows the XML's start, text and end events, builds one cell at a time and
// hands over a row when it closes. The handlers look styles and columns up as they go, so they
// rely on number formats standing before cellXfs and col elements before sheetData.
bool er_x(const xmlnavn& n) {
  return n.uri == ns::ooxml || n.uri == ns::ooxml_strict;
}

// The attribute lokalt without a namespace, as OOXML's own are.
const std::string_view* egen(const xmlattributt* a, std::size_t n,
                             std::string_view lokalt) {
  return attributt(a, n, {}, lokalt);
}

// An absent attribute counts as false, and so does any spelling but "1" and "true".
bool er_sann(const std::string_view* v) {
  return v != nullptr && (*v == "1" || *v == "true");
}

// A whole number of at most nine digits.
bool les_heltall(std::string_view s, std::uint32_t& n) {
  // Nine digits at most, 999999999, fit 32 bits without an overflow check. On failure n may hold
  // the digits read so far ("12x" leaves 12), so a caller must not use it then.
  if (s.empty() || s.size() > 9) return false;
  n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return true;
}

// Holds up to three bytes, enough for the four hex digits les_ut_escape reads; the caller keeps
// surrogates out. U+00E5 becomes C3 A5.
void legg_til_utf8(std::uint32_t k, std::string& ut) {
  if (k < 0x80) {
    ut += static_cast<char>(k);
  } else if (k < 0x800) {
    ut += static_cast<char>(0xC0 | (k >> 6));
    ut += static_cast<char>(0x80 | (k & 0x3F));
  } else {
    ut += static_cast<char>(0xE0 | (k >> 12));
    ut += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
    ut += static_cast<char>(0x80 | (k & 0x3F));
  }
}

// OOXML writes a character XML cannot hold as _xHHHH_ (_x000D_ a CR),
// and an underscore that would read so as _x005F_.
void les_ut_escape(std::string& s) {
  // Text without "_x" has nothing to decode and is left as it is, with no copy made.
  if (s.find("_x") == std::string::npos) return;
  std::string ut;
  ut.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::uint32_t k = 0;
    // The escape is seven characters long, so the length test comes first and keeps s[i + 6]
    // inside the string.
    bool treff = i + 7 <= s.size() && s[i] == '_' && s[i + 1] == 'x' &&
                 s[i + 6] == '_';
    for (std::size_t j = i + 2; treff && j < i + 6; ++j) {
      const char c = s[j];
      const int h = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
      // A character that is no hex digit ends the loop and spoils the match; k is then wrong, but
      // no longer used.
      treff = h >= 0;
      k = k * 16 + static_cast<std::uint32_t>(h);
    }
    // NUL and the surrogates are not decoded: such an escape stays in the text as it was written,
    // so the result gains no NUL and no invalid UTF-8 from here.
    if (treff && k != 0 && (k < 0xD800 || k > 0xDFFF)) {
      legg_til_utf8(k, ut);
      // Six here and one from the loop pass the whole escape, and what it gave is not read again:
      // "_x005F_x000D_" becomes the text "_x000D_", not a CR.
      i += 6;
    } else {
      ut += s[i];
    }
  }
  s.swap(ut);
}

// A part's name from a relationship's target, against the folder of the
// part that names it: "worksheets/sheet1.xml" in xl/, "/xl/..." as is.
std::string sti_fra(std::string_view mappe, std::string_view maal) {
  std::string hel;
  if (!maal.empty() && maal[0] == '/') {
    hel = maal.substr(1);
  } else {
    hel = std::string(mappe) + std::string(maal);
  }
  std::vector<std::string> deler;
  std::size_t fra = 0;
  // The last piece ends at hel.size(), which sets fra one past it and ends the loop; empty pieces
  // from doubled or closing slashes are dropped below.
  while (fra <= hel.size()) {
    std::size_t til = hel.find('/', fra);
    if (til == std::string::npos) til = hel.size();
    const std::string del = hel.substr(fra, til - fra);
    // A ".." takes away the folder before it, and at the root does nothing: "xl/" with
    // "../a/b.xml" gives "a/b.xml".
    if (del == "..") {
      if (!deler.empty()) deler.pop_back();
    } else if (!del.empty() && del != ".") {
      deler.push_back(del);
    }
    fra = til + 1;
  }
  std::string sti;
  for (const std::string& d : deler) {
    if (!sti.empty()) sti += '/';
    sti += d;
  }
  return sti;
}

// Used on relationship types, whose beginnings differ between the transitional and the strict form
// of OOXML while their last part is the same.
bool slutter_med(std::string_view s, std::string_view slutt) {
  return s.size() >= slutt.size() &&
         s.substr(s.size() - slutt.size()) == slutt;
}

// xl/workbook.xml: the sheets in order, and the date system.
struct bokliste : xmlmottaker {
  struct arket {
    std::string navn;
    bool synlig;
    // The relationship Id that leads to the sheet's part; empty if the sheet names none.
    std::string id;
  };
  std::vector<arket> arkene;
  bool dato1904 = false;

  bool start(const xmlnavn& n, const xmlattributt* a, std::size_t k) override {
    if (!er_x(n)) return true;
    if (n.lokalt == "sheet") {
      const std::string_view* navn = egen(a, k, "name");
      const std::string_view* tilstand = egen(a, k, "state");
      const std::string_view* id = nullptr;
      // The id attribute lies in the relationships namespace, whose URI differs between the two
      // forms of OOXML, so any namespace will do as long as there is one.
      for (std::size_t i = 0; i < k && id == nullptr; ++i) {
        if (a[i].navn.lokalt == "id" && !a[i].navn.uri.empty()) id = &a[i].verdi;
      }
      // A sheet without a state is visible; "hidden" and "veryHidden" both count as not visible.
      arkene.push_back({navn != nullptr ? std::string(*navn) : std::string(),
                        tilstand == nullptr || *tilstand == "visible",
                        id != nullptr ? std::string(*id) : std::string()});
    } else if (n.lokalt == "workbookPr") {
      dato1904 = er_sann(egen(a, k, "date1904"));
    }
    return true;
  }
  bool slutt(const xmlnavn&) override { return true; }
  bool tekst(std::string_view) override { return true; }
};

// A part's relationships: each Id's target and type.
struct relasjoner : xmlmottaker {
  struct relasjon {
    // cppcheck-suppress unusedStructMember
    std::string type;
    // cppcheck-suppress unusedStructMember
    std::string maal;
  };
  // If an Id is given twice, the last one holds.
  std::map<std::string, relasjon, std::less<>> etter_id;

  bool start(const xmlnavn& n, const xmlattributt* a, std::size_t k) override {
    if (n.lokalt != "Relationship") return true;
    const std::string_view* id = egen(a, k, "Id");
    const std::string_view* type = egen(a, k, "Type");
    const std::string_view* maal = egen(a, k, "Target");
    const std::string_view* modus = egen(a, k, "TargetMode");
    // An external target is no part of this zip file; a sheet that points to one is later treated
    // as having no relationship.
    if (id == nullptr || maal == nullptr ||
        (modus != nullptr && *modus == "External")) {
      return true;
    }
    etter_id[std::string(*id)] = {type != nullptr ? std::string(*type) : "",
                                  std::string(*maal)};
    return true;
  }
  bool slutt(const xmlnavn&) override { return true; }
  bool tekst(std::string_view) override { return true; }
};

// The shared strings, end to end in one text: each ends where slutt says.
struct deltetekster {
  std::string tekst;
  // Rising offsets into tekst, one for each string: "ab", "" and "cde" give 2, 2 and 5, and string
  // 2 is then the three bytes from offset 2.
  std::vector<std::size_t> slutt;
  // The view points into tekst, so it holds only while this object lives and its text is
  // unchanged. An index past the last string gives false and leaves ut alone.
  bool finn(std::uint32_t i, std::string_view& ut) const {
    if (i >= slutt.size()) return false;
    const std::size_t fra = i == 0 ? 0 : slutt[i - 1];
    ut = std::string_view(tekst).substr(fra, slutt[i] - fra);
    return true;
  }
};

// Gathers the shared strings. The text of a string may be split over several t elements, one for
// each formatted run; naa joins them until si closes. Both feil and del refer to what the caller
// owns, which must outlive the reader.
struct deltleser : xmlmottaker {
  explicit deltleser(bokfeil& f, std::string_view del) : feil(f), del(del) {}
  deltetekster d;
  bokfeil& feil;
  std::string_view del;
  std::string naa;
  bool i_si = false;
  bool samler = false;
  int fonetisk = 0;  // inside rPh: the reading aid, not the text

  bool start(const xmlnavn& n, const xmlattributt*, std::size_t) override {
    if (!er_x(n)) return true;
    if (n.lokalt == "si") {
      i_si = true;
      naa.clear();
    } else if (n.lokalt == "rPh") {
      ++fonetisk;
    } else if (n.lokalt == "t" && i_si && fonetisk == 0) {
      samler = true;
    }
    return true;
  }
  bool slutt(const xmlnavn& n) override {
    if (!er_x(n)) return true;
    if (n.lokalt == "t") {
      samler = false;
    } else if (n.lokalt == "rPh") {
      --fonetisk;
    } else if (n.lokalt == "si" && i_si) {
      i_si = false;
      // Decoded only when the string is whole, since an escape can be split between two pieces of
      // text.
      les_ut_escape(naa);
      d.tekst += naa;
      // An empty string gets its end too; without it, each later index would point to the wrong
      // string.
      d.slutt.push_back(d.tekst.size());
    }
    return true;
  }
  bool tekst(std::string_view t) override {
    if (!samler) return true;
    // Measured before the append, so naa never grows past the limit. Decoding the escapes later
    // only makes it shorter: seven bytes become at most three.
    if (naa.size() + t.size() > radbygger::maks_celletekst) {
      sett_for_stor(feil, del, "en celle med over 1 MiB tekst");
      return false;
    }
    naa.append(t);
    return true;
  }
};

// How each cell style (cellXfs, by its index) shows a number.
struct stilleser : xmlmottaker {
  // Styles past this count are not kept, and a cell that uses one shows its number plainly.
  static constexpr std::size_t maks_stiler = 1 << 20;
  static constexpr std::size_t maks_formater = 1 << 16;
  std::vector<tallvisning> stiler;
  std::map<std::uint32_t, tallvisning> formater;
  // A style sheet has xf elements in cellStyleXfs as well; only those inside cellXfs are what a
  // cell's s counts, so the others must not be added.
  bool i_xfs = false;

  bool start(const xmlnavn& n, const xmlattributt* a, std::size_t k) override {
    if (!er_x(n)) return true;
    std::uint32_t id = 0;
    const std::string_view* idtekst = egen(a, k, "numFmtId");
    const bool har_id = idtekst != nullptr && les_heltall(*idtekst, id);
    if (n.lokalt == "numFmt") {
      const std::string_view* kode = egen(a, k, "formatCode");
      if (har_id && kode != nullptr && formater.size() < maks_formater) {
        formater[id] = kode_visning(*kode);
      }
    } else if (n.lokalt == "cellXfs") {
      i_xfs = true;
    } else if (n.lokalt == "xf" && i_xfs && stiler.size() < maks_stiler) {
      tallvisning v = tallvisning::tall;
      if (har_id) {
        const auto f = formater.find(id);
        // A format code the file defines goes before the built-in meaning of the same id.
        v = f != formater.end() ? f->second : innebygd_visning(id);
      }
      // Added for each xf kept, even one without a number format, so that the position in stiler
      // stays the cell's style index.
      stiler.push_back(v);
    }
    return true;
  }
  bool slutt(const xmlnavn& n) override {
    if (er_x(n) && n.lokalt == "cellXfs") i_xfs = false;
    return true;
  }
  bool tekst(std::string_view) override { return true; }
};

// Reads one sheet as a small state machine: i_data_, i_rad_ and i_celle_ tell how deep the reading
// is, and an element counts only at its own depth. The shared strings and styles are held together
// with the book and its other sheets, and are not changed here.
class xlsxark : public arkstrom {
 public:
  xlsxark(std::unique_ptr<bokkilde> k,
          std::shared_ptr<const deltetekster> delt,
          std::shared_ptr<const std::vector<tallvisning>> stiler,
          bool dato1904)
      : arkstrom(std::move(k)),
        delt_(std::move(delt)),
        stiler_(std::move(stiler)),
        dato1904_(dato1904) {
    begynn();
  }

  bool start(const xmlnavn& n, const xmlattributt* a, std::size_t k) override;
  bool slutt(const xmlnavn& n) override;
  bool tekst(std::string_view t) override {
    // Text outside v and an inline string's t is passed over, a formula's own text among it.
    if (!samler_) return true;
    if (verdi_.size() + t.size() > radbygger::maks_celletekst) {
      return for_stor("en celle med over 1 MiB tekst");
    }
    verdi_.append(t);
    return true;
  }

 private:
  bool celle_slutt();

  std::shared_ptr<const deltetekster> delt_;
  std::shared_ptr<const std::vector<tallvisning>> stiler_;
  bool dato1904_;
  // The hidden columns' spans, as where each begins and ends, so that a
  // sheet that lists many costs neither room nor time for each.
  std::vector<std::int32_t> skjult_spenn_ =
      std::vector<std::int32_t>(radbygger::maks_kolonner + 1);
  bool i_data_ = false;
  bool i_rad_ = false;
  bool i_celle_ = false;
  // The last row's number, 0 before the first; row numbers must rise through the sheet.
  std::uint32_t rad_nummer_ = 0;
  bool rad_skjult_ = false;
  long long kolonne_ = -1;  // the last cell's
  // The cell's t: a shared string's index, text, a boolean, an ISO date,
  // a number; annen for an error's code, which is its text.
  enum class celletype { delt, tekst, sannhet, dato, tall, annen };
  celletype type_ = celletype::tall;
  std::uint32_t stil_ = 0;
  bool formel_ = false;
  // Whether the cell had a v at all, which tells a formula with no stored result from one whose
  // result is empty.
  bool har_v_ = false;
  bool innebygd_ = false;
  int fonetisk_ = 0;
  bool samler_ = false;
  // The cell's text as stored, perhaps gathered from several pieces; celle_ is what it is shown as
  // where that differs. Both are kept between cells to reuse their room.
  std::string verdi_;
  std::string celle_;
};

bool xlsxark::start(const xmlnavn& n, const xmlattributt* a, std::size_t k) {
  if (!er_x(n)) return true;
  const std::string_view l = n.lokalt;
  // Inside a cell nothing else is looked at, so no element nested there can begin a new cell or
  // row.
  if (i_celle_) {
    if (l == "v") {
      samler_ = true;
      har_v_ = true;
    } else if (l == "f") {
      formel_ = true;
    } else if (l == "is") {
      innebygd_ = true;
    } else if (l == "rPh") {
      ++fonetisk_;
    } else if (l == "t" && innebygd_ && fonetisk_ == 0) {
      samler_ = true;
    }
    return true;
  }
  if (l == "c" && i_rad_) {
    i_celle_ = true;
    const std::string_view* r = egen(a, k, "r");
    std::uint32_t kol = 0;
    std::uint32_t rad = 0;
    if (r != nullptr) {
      // Only the column is taken from the reference; the row's own number places the cell's row.
      if (!les_cellereferanse(*r, kol, rad)) return ugyldig("ugyldig cellereferanse");
      kolonne_ = kol;
    } else {
      // A cell without a reference follows the one before it, and the first in a row gets column
      // 0, since kolonne_ starts at -1.
      ++kolonne_;
    }
    const std::string_view* t = egen(a, k, "t");
    type_ = t == nullptr          ? celletype::tall
            : *t == "s"           ? celletype::delt
            : *t == "str"         ? celletype::tekst
            : *t == "inlineStr"   ? celletype::tekst
            : *t == "b"           ? celletype::sannhet
            : *t == "d"           ? celletype::dato
            : *t == "n"           ? celletype::tall
                                  : celletype::annen;
    const std::string_view* s = egen(a, k, "s");
    stil_ = 0;
    // Set back to 0 because a failed les_heltall may leave part of a number behind.
    if (s != nullptr && !les_heltall(*s, stil_)) stil_ = 0;
    // Whatever the cell before left must go: a har_v_ still set would hide that this cell's
    // formula has no value.
    formel_ = har_v_ = innebygd_ = samler_ = false;
    fonetisk_ = 0;
    verdi_.clear();
    return true;
  }
  if (l == "row" && i_data_) {
    i_rad_ = true;
    kolonne_ = -1;
    const std::string_view* r = egen(a, k, "r");
    // A row without a number follows the last one: after row 5 comes 6.
    std::uint32_t nr = rad_nummer_ + 1;
    if (r != nullptr && !les_heltall(*r, nr)) return ugyldig("ugyldig radnummer");
    // A row number that repeats or goes back makes the sheet invalid, and so does 0, as rows count
    // from 1.
    if (nr <= rad_nummer_ || nr == 0) return ugyldig("ugyldig radnummer");
    rad_nummer_ = nr;
    rad_skjult_ = er_sann(egen(a, k, "hidden"));
    return true;
  }
  if (l == "col") {
    std::uint32_t fra = 0;
    std::uint32_t til = 0;
    const std::string_view* min = egen(a, k, "min");
    const std::string_view* max = egen(a, k, "max");
    if (er_sann(egen(a, k, "hidden")) && min != nullptr && max != nullptr &&
        les_heltall(*min, fra) && les_heltall(*max, til) && fra >= 1 &&
        fra <= til) {
      // min and max count from 1 and both are included. Hidden columns 2 to 4 add one at index 1
      // and take one away at index 4. A span that runs past the last column is cut to
      // maks_kolonner, the extra entry at the end of the vector.
      if (fra <= radbygger::maks_kolonner) {
        ++skjult_spenn_[fra - 1];
        --skjult_spenn_[std::min(til, radbygger::maks_kolonner)];
      }
    }
    return true;
  }
  if (l == "sheetData") {
    i_data_ = true;
    std::vector<std::size_t> skjulte;
    long long innenfor = 0;  // the spans column c lies in
    for (std::size_t c = 0; c < radbygger::maks_kolonner; ++c) {
      innenfor += skjult_spenn_[c];
      // The running sum is above 0 inside at least one span, so overlapping spans name a column
      // once. With columns 2 to 4 hidden, c is 1, 2 and 3 here.
      if (innenfor > 0) skjulte.push_back(c);
    }
    rader_begynner(std::move(skjulte));
  }
  return true;
}

bool xlsxark::slutt(const xmlnavn& n) {
  if (!er_x(n)) return true;
  const std::string_view l = n.lokalt;
  if (i_celle_) {
    if (l == "v" || l == "t") {
      samler_ = false;
    } else if (l == "rPh") {
      --fonetisk_;
    } else if (l == "c") {
      // Cleared first, so that the next c in the row begins a new cell.
      i_celle_ = false;
      return celle_slutt();
    }
    return true;
  }
  if (l == "row" && i_rad_) {
    i_rad_ = false;
    return legg_rad(rad_nummer_, rad_skjult_, 1);
  }
  // The rows end here; what a worksheet holds after sheetData, such as merged ranges and page
  // setup, has no cell values.
  if (l == "sheetData") {
    ark_slutter();
    return ferdig();
  }
  return true;
}

bool xlsxark::celle_slutt() {
  celle_.clear();
  // A formula saved without its result has no value to show; it is reported through
  // formel_uten_verdi and no cell is added. A v that is present but empty does not count as
  // missing.
  if (formel_ && !har_v_ && !innebygd_) {
    formel_uten_verdi();
    return true;
  }
  if (type_ == celletype::delt) {
    std::uint32_t i = 0;
    std::string_view t;
    // An empty or non-numeric index, or one past the last string, makes the sheet invalid rather
    // than giving an empty cell.
    if (!les_heltall(verdi_, i) || !delt_->finn(i, t)) {
      return ugyldig("ugyldig delt tekst");
    }
    // Not decoded here, as deltleser has done it: a second pass would turn a literal "_x000D_"
    // into a CR.
    return celle_feil(rad_.legg_til(static_cast<std::uint32_t>(kolonne_), t));
  }
  if (type_ == celletype::tekst) {
    les_ut_escape(verdi_);
    return celle_feil(rad_.legg_til(static_cast<std::uint32_t>(kolonne_), verdi_));
  }
  // A boolean stored as anything but 0 or 1 falls through to the last branch and is kept as
  // stored.
  if (type_ == celletype::sannhet && (verdi_ == "0" || verdi_ == "1")) {
    celle_ = verdi_ == "1" ? "SANN" : "USANN";
  } else if (type_ == celletype::dato) {
    // A date that cannot be read as ISO is kept as stored.
    if (!iso_dato_tekst(verdi_, celle_)) celle_ = verdi_;
  } else if (type_ == celletype::tall) {
    // A style index the style list does not reach means a plain number.
    const tallvisning v =
        stil_ < stiler_->size() ? (*stiler_)[stil_] : tallvisning::tall;
    double x = 0;
    // A short whole number without a date style is already its own text and needs no conversion.
    // With a date style it must go on, since 45000 is then a day.
    if (v == tallvisning::tall && er_kort_heltall(verdi_)) {
      return celle_feil(
          rad_.legg_til(static_cast<std::uint32_t>(kolonne_), verdi_));
    }
    if (!les_tall(verdi_, x)) {
      celle_ = verdi_;
    } else if (v == tallvisning::tall ||
               !serietall_tekst(x, v, dato1904_, celle_)) {
      tall_tekst(x, celle_);
    }
  } else {
    celle_ = verdi_;  // an error's code, #N/A, as it is stored
  }
  return celle_feil(rad_.legg_til(static_cast<std::uint32_t>(kolonne_), celle_));
}

class xlsxbok : public arbeidsbok {
 public:
  xlsxbok(std::shared_ptr<const zipfil> z, std::vector<ark> arkene,
          std::vector<std::string> stier, std::string delt, std::string stiler,
          bool dato1904)
      : zip_(std::move(z)),
        arkene_(std::move(arkene)),
        stier_(std::move(stier)),
        delt_sti_(std::move(delt)),
        stil_sti_(std::move(stiler)),
        dato1904_(dato1904) {}

  const std::vector<ark>& arkene() const override { return arkene_; }
  std::unique_ptr<arkleser> les(std::size_t i) override;

 private:
  bool last_inn();

  std::shared_ptr<const zipfil> zip_;
  std::vector<ark> arkene_;
  // The path of each sheet's part, at the same index as in arkene_; empty where no relationship
  // was found.
  std::vector<std::string> stier_;
  std::string delt_sti_;
  std::string stil_sti_;
  bool dato1904_;
  bool lastet_ = false;
  // Kept so that each later les gives the same error as the first.
  bokfeil last_feil_;
  std::shared_ptr<const deltetekster> delt_;
  std::shared_ptr<const std::vector<tallvisning>> stiler_;
};

// Loads the shared strings and the styles once, at the first les, so that listing the sheets alone
// does not read them.
bool xlsxbok::last_inn() {
  // A later call answers from last_feil_ alone, so hva must be set whenever loading fails.
  if (lastet_) return last_feil_.hva == bokfeil::art::ingen;
  lastet_ = true;
  auto delt = std::make_shared<deltetekster>();
  // A workbook without this part gets an empty table: numbers still read, while a cell that points
  // to a shared string is refused.
  if (const zipoppforing* o = zip_->finn(delt_sti_)) {
    auto k = oppforingskilde(zip_, *o);
    deltleser m(last_feil_, o->navn);
    if (!les_xml(*k, m, last_feil_)) return false;
    *delt = std::move(m.d);
  }
  delt_ = std::move(delt);
  auto stiler = std::make_shared<std::vector<tallvisning>>();
  if (const zipoppforing* o = zip_->finn(stil_sti_)) {
    auto k = oppforingskilde(zip_, *o);
    stilleser m;
    if (!les_xml(*k, m, last_feil_)) return false;
    *stiler = std::move(m.stiler);
  }
  stiler_ = std::move(stiler);
  return true;
}

std::unique_ptr<arkleser> xlsxbok::les(std::size_t i) {
  if (!last_inn()) return arkstrom::feilet(last_feil_);
  const zipoppforing* o = i < stier_.size() ? zip_->finn(stier_[i]) : nullptr;
  // A sheet whose part is missing fails only when it is read, so the workbook's other sheets can
  // still be used.
  if (o == nullptr) {
    bokfeil f;
    f.hva = bokfeil::art::zip;
    f.del = i < stier_.size() ? stier_[i] : std::string();
    f.tekst = "mangler i arbeidsboken";
    return arkstrom::feilet(f);
  }
  return arkstrom::les(std::make_shared<xlsxark>(oppforingskilde(zip_, *o),
                                                 delt_, stiler_, dato1904_),
                       0, true);
}

}  // namespace

// Returns null with feil set by les_xml if the workbook or its relationships cannot be read. The
// sheets keep the workbook's order.
std::unique_ptr<arbeidsbok> apne_xlsx(std::shared_ptr<const zipfil> z,
                                      bokfeil& feil) {
  const std::string bok_sti = "xl/workbook.xml";
  const std::string rel_sti = "xl/_rels/workbook.xml.rels";
  const zipoppforing* bok = z->finn(bok_sti);
  bokliste liste;
  {
    auto k = oppforingskilde(z, *bok);
    if (!les_xml(*k, liste, feil)) return nullptr;
  }
  relasjoner rel;
  if (const zipoppforing* o = z->finn(rel_sti)) {
    auto k = oppforingskilde(z, *o);
    if (!les_xml(*k, rel, feil)) return nullptr;
  }
  std::vector<ark> arkene;
  std::vector<std::string> stier;
  for (const bokliste::arket& a : liste.arkene) {
    const auto r = rel.etter_id.find(a.id);
    // A chart sheet or a dialog holds no rows: it is no list.
    if (r != rel.etter_id.end() && !slutter_med(r->second.type, "/worksheet")) {
      continue;
    }
    // Added to both vectors together, as xlsxbok finds a sheet's path by its index. A sheet with
    // an unknown id stays in the list with an empty path.
    arkene.push_back({a.navn, a.synlig});
    stier.push_back(r != rel.etter_id.end() ? sti_fra("xl/", r->second.maal)
                                            : std::string());
  }
  // The usual names, kept unless a relationship gives another path.
  std::string delt = "xl/sharedStrings.xml";
  std::string stiler = "xl/styles.xml";
  for (const auto& [id, r] : rel.etter_id) {
    if (slutter_med(r.type, "/sharedStrings")) delt = sti_fra("xl/", r.maal);
    if (slutter_med(r.type, "/styles")) stiler = sti_fra("xl/", r.maal);
  }
  return std::make_unique<xlsxbok>(std::move(z), std::move(arkene),
                                   std::move(stier), std::move(delt),
                                   std::move(stiler), liste.dato1904);
}
