// One line of a member list split into its fields, as a spreadsheet saves
// it: at a separator, or at runs of blanks; a quoted field may hold the
// separator, and "" in it is one ".
#ifndef SNITTPLASSERING_LISTELINJE_H
#define SNITTPLASSERING_LISTELINJE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class listelinje {
 public:
  // Splits linje at skille (';', '\t' or ','), or at runs of blanks where
  // skille is '\0'. Blanks around a field are dropped, those inside its
  // quotes kept. False if a quote that opens a field does not close.
  // sitater: whether linje holds a '"' at all.
  bool del_opp(std::string_view linje, char skille, bool sitater);
  bool del_opp(std::string_view linje, char skille);

  std::size_t antall() const { return slutt_.size(); }
  // Field k, or "" past the last: a short row reads as padded with empty
  // fields. Valid until the next del_opp.
  std::string_view felt(std::size_t k) const {
    if (k >= slutt_.size()) return {};
    const std::size_t fra = k == 0 ? 0 : slutt_[k - 1];
    return {tekst_.data() + fra, slutt_[k] - fra};
  }
  bool alle_tomme() const { return lengde_ == 0; }
  // Empty fields at the end dropped, down to at least `minst` fields.
  void kutt_tomme(std::size_t minst);

 private:
  // The fields' text one after another in tekst_'s first lengde_ bytes,
  // each field's end in slutt_: one copy of the line, and offsets that
  // stay right however the text's storage moves. Four bytes a field at
  // most besides the line's own.
  std::string tekst_;
  std::size_t lengde_ = 0;
  std::vector<std::uint32_t> slutt_;
};

// The first character that is not a blank, or '\0'.
char forste_tegn(std::string_view linje);

#endif
