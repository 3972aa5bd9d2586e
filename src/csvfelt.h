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

class felter;
struct maskin;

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
class lesning {
 public:
  // Whether skille, ';', a tab or ',', stands outside quotes.
  bool holder(char skille) const;
  // Whether any of the three does.
  bool skilletegn() const { return holder(';') || holder('\t') || holder(','); }
  bool apen = false;  // a quote still open at the end
  // Each quote that closed was followed, blanks between, by the separator
  // or the end: what a record over several lines must keep.
  bool ren = true;

 private:
  friend lesning del_opp(std::string_view post, char skille, felter* ut);
  friend struct maskin;
  unsigned sett_ = 0;  // the separators seen, a bit each
  // A record without quotes split at its separator: the others are
  // looked for in its text when asked, as a ';' file never asks.
  std::string_view uten_sitat_;
};

// A record's fields, each one offset past its end, so that a million
// empty fields take four bytes each; the next field starts a byte after
// it. Where the record holds no quote and no field blanks to cut off, the
// fields are its own text, valid while that text is; else a copy of their
// text, quotes read and blanks cut off, each with a byte after it.
class felter {
 public:
  std::size_t antall() const { return antall_; }
  // Field k, or "" past the last: a short row reads as padded with empty
  // fields.
  std::string_view felt(std::size_t k) const {
    if (k >= antall_) return {};
    const std::size_t fra = k == 0 ? 0 : slutt_[k - 1] + 1;
    return {tekst_ + fra, slutt_[k] - fra};
  }
  bool alle_tomme() const { return tomme_; }
  // The count with empty fields at the end left out, down to minst.
  std::size_t uten_tomme(std::size_t minst) const;

 private:
  friend lesning del_opp(std::string_view post, char skille, felter* ut);
  friend struct maskin;
  const char* tekst_ = nullptr;
  bool tomme_ = true;
  std::string kopi_;  // the fields' text where it is a copy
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
