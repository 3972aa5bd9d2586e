// A record of a member list split into its fields, as a spreadsheet saves
// it, by one state machine given the dialect: ';', a tab or ',' between
// the fields, or runs of blanks. A quote at a field's start makes the
// field quoted ("" in it one "); a quote after a ',' inside a field split
// at ';' hides what it holds and is kept as it stands.
#ifndef SNITTPLASSERING_CSVFELT_H
#define SNITTPLASSERING_CSVFELT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The separator for runs of blanks.
constexpr char blankskille = '\0';

// ' ', '\v' and '\f': the blanks that never separate a field.
constexpr bool er_blank(char c) { return c == ' ' || c == '\v' || c == '\f'; }

// Blanks around a field, dropped: a tab too, where it is not the separator.
constexpr bool er_feltblank(char c, char skille) {
  return (er_blank(c) || c == '\t') && c != skille;
}

// Where post's first character that is not a blank or a tab stands; npos
// if none does.
std::size_t forste_tegn(std::string_view post);

// What a record's characters outside quotes showed.
struct lesning {
  bool semikolon = false;
  bool tab = false;
  bool komma = false;
  bool apen = false;  // a quote still open at the end
  // Each quote that closed was followed, blanks between, by the separator
  // or the end: what a record over several lines must keep.
  bool ren = true;

  bool skilletegn() const { return semikolon || tab || komma; }
  bool holder(char skille) const {
    return skille == ';' ? semikolon : skille == '\t' ? tab : komma;
  }
};

// A record's fields, each one offset past its end, so that a million
// empty fields take four bytes each. Where the record holds no quote the
// fields are its own text, blanks cut off as a field is looked at, and
// valid while that text is; else a copy of the fields' text, quotes read.
class felter {
 public:
  std::size_t antall() const { return antall_; }
  // Field k, or "" past the last: a short row reads as padded with empty
  // fields. A field ends where its separator stands, or its run of blanks
  // starts; the next starts after that character.
  std::string_view felt(std::size_t k) const {
    if (k >= antall_) return {};
    std::size_t fra = k == 0 ? 0 : slutt_[k - 1] + 1;
    std::size_t til = slutt_[k];
    if (kutt_) {
      while (fra < til && er_feltblank(tekst_[fra], skille_)) ++fra;
      while (til > fra && er_feltblank(tekst_[til - 1], skille_)) --til;
    }
    return {tekst_ + fra, til - fra};
  }
  bool alle_tomme() const;
  // The count with empty fields at the end left out, down to minst.
  std::size_t uten_tomme(std::size_t minst) const;

 private:
  friend lesning del_opp(std::string_view post, char skille, felter* ut);
  const char* tekst_ = nullptr;
  char skille_ = blankskille;
  bool kutt_ = false;       // tekst_ is the record's, blanks around fields kept
  bool tomme_ = true;       // where the fields are a copy
  std::size_t lengde_ = 0;  // of the record, where they are its own
  std::string kopi_;        // the fields' text where quotes were read
  // Room for the most fields a record may give, kept for the next.
  std::vector<std::uint32_t> slutt_;
  std::size_t antall_ = 0;
};

// Reads post in the dialect skille, its fields to ut where given: each
// character once, and a record without quotes is not copied. Blanks around a
// field are dropped, those inside its quotes kept; runs of blanks leave no
// empty field. Where a quote stays open, ut's fields are not whole.
lesning del_opp(std::string_view post, char skille, felter* ut);

// Whether the quotes of tekst leave one open, read on from apen: a line
// of a record, whatever its separator (only where blanks separate do
// quotes open otherwise, and such a record never spans lines).
bool sitat_apent_etter(std::string_view tekst, bool apen);

// The dialect a record chooses itself: runs of blanks when, with quotes
// opening after blanks too, no ';', tab or ',' stands outside quotes and
// every quote closes; else ';' if one stands outside quotes, else a tab,
// else ','; and runs of blanks again when none does.
char velg_skille(std::string_view post);

// Whether a field must be quoted to be read back as it is, split at
// skille: blanks around it, a quote or the separator in it.
bool ma_siteres(std::string_view felt, char skille);

#endif
