// A record of a member list split into its fields, as a spreadsheet saves
// it, by one state machine given the dialect: ';', a tab or ',' between
// the fields, or runs of blanks. A quote at a field's start makes the
// field quoted ("" in it one "); a quote after a ',' inside a field split
// at ';' hides what it holds and is kept as it stands.
#ifndef SNITTPLASSERING_CSVFELT_H
#define SNITTPLASSERING_CSVFELT_H

#include <cstddef>
#include <cstdint>
#include <memory>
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

// A record's fields, each one offset past its end, the next field a byte
// after it. Where the record holds no quote and no field blanks to cut
// off, the fields are its own text, valid while that text is, the byte
// between two its separator; else a copy of their text, quotes read and
// blanks cut off, a byte after each. An end is kept in two bytes, its low
// 16 bits, and in a record of 64 KiB or more the bits above them where
// they change; there a copy has no byte after each field. So a record of a
// million empty fields holds two bytes a field, and the common short one
// is read as fast as ever.
class felter {
 public:
  felter() = default;
  felter(const felter& f);
  felter& operator=(const felter& f);
  felter(felter&&) = default;
  felter& operator=(felter&&) = default;
  ~felter() = default;

  std::size_t antall() const { return antall_; }
  // Field k, or "" past the last: a short row reads as padded with empty
  // fields.
  std::string_view felt(std::size_t k) const {
    if (k >= kort_) return felt_ellers(k);
    const std::size_t fra = k == 0 ? 0 : lav_[k - 1] + 1;
    return {tekst_ + fra, lav_[k] - fra};
  }
  bool alle_tomme() const { return tomme_; }
  // The count with empty fields at the end left out, down to minst.
  std::size_t uten_tomme(std::size_t minst) const {
    std::size_t n = antall_;
    while (n > minst && felt(n - 1).empty()) --n;
    return n;
  }
  // The first n fields alone, their text a copy of its own: what stays
  // of them when the record's text is gone. The ends stay where they are.
  void behold(std::size_t n);

 private:
  friend lesning del_opp(std::string_view post, char skille, felter* ut);
  friend struct maskin;
  // From field fra on, the ends' bits above the low 16 are hoy.
  struct sprang {
    std::size_t fra;
    std::size_t hoy;
  };
  std::string_view felt_ellers(std::size_t k) const;
  std::size_t slutt(std::size_t k) const;
  void ny_post(std::size_t hoyst, std::size_t lengde);
  // Field k ends at e; the fields end in order.
  void sett_slutt(std::size_t k, std::size_t e) {
    lav_[k] = static_cast<std::uint16_t>(e);
    if (langt_ && e >> 16 != hoy_naa_) nytt_sprang(k, e >> 16);
  }
  void nytt_sprang(std::size_t k, std::size_t hoy);
  void ferdig(const char* tekst, std::size_t antall, bool tomme);
  char* kopi(std::size_t n);

  const char* tekst_ = nullptr;
  // The fields read inline: all of a record shorter than 64 KiB, none of
  // a longer one.
  std::size_t kort_ = 0;
  std::size_t antall_ = 0;
  bool langt_ = false;  // 64 KiB or more
  bool tomme_ = true;
  std::size_t mellom_ = 1;  // between a field's end and the next's start
  // Room for the most fields a record may give, kept for the next.
  std::vector<std::uint16_t> lav_;
  std::vector<sprang> hoy_;
  std::size_t hoy_naa_ = 0;
  // The fields' text where it is a copy. Never filled ahead: room a
  // record did not use costs no memory.
  std::unique_ptr<char[]> kopi_;
  std::size_t kopi_plass_ = 0;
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

// felt appended to ut as a record split at skille reads it back: in
// quotes, each '"' doubled, where ma_siteres says so.
void legg_til_felt(std::string& ut, std::string_view felt, char skille);

#endif
