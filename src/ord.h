// A field read as one of a few known words, as a heading or a summary row
// writes them: in any case, with a trailing ':' or not.
#ifndef SNITTPLASSERING_ORD_H
#define SNITTPLASSERING_ORD_H

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

// An ASCII letter in lower case, anything else as it is: the one rule
// for case, for known words and for encoding names alike.
inline char liten(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether felt starts with ord in any case, Æ, Ø and Å too; ord is in
// lower case, UTF-8 as the list's text.
inline bool begynner_med(std::string_view felt, std::string_view ord) {
  if (felt.size() < ord.size()) return false;
  for (std::size_t i = 0; i < ord.size(); ++i) {
    const auto b = static_cast<unsigned char>(felt[i]);
    if (i > 0 && felt[i - 1] == '\xC3' && ord[i - 1] == '\xC3' && b >= 0x80 &&
        b <= 0x9E && b != 0x97) {
      // A capital of Latin-1 from À, U+00C0, to Þ: its small letter is
      // 0x20 on.
      if (static_cast<char>(b + 0x20) != ord[i]) return false;
    } else if (liten(felt[i]) != ord[i]) {
      return false;
    }
  }
  return true;
}

// tekst in lower case: ASCII's capitals and Latin-1's, Æ, Ø and Å among
// them, in UTF-8.
inline std::string i_smaa(std::string_view tekst) {
  std::string ut(tekst);
  for (std::size_t i = 0; i < ut.size(); ++i) {
    const auto b = static_cast<unsigned char>(ut[i]);
    if (i > 0 && ut[i - 1] == '\xC3' && b >= 0x80 && b <= 0x9E && b != 0x97) {
      ut[i] = static_cast<char>(b + 0x20);
    } else {
      ut[i] = liten(ut[i]);
    }
  }
  return ut;
}

// Whether felt, its ':' at the end aside, is ord in any case; ord is
// ASCII in lower case.
inline bool er_ordet(std::string_view felt, std::string_view ord) {
  if (!felt.empty() && felt.back() == ':') felt.remove_suffix(1);
  if (felt.size() != ord.size()) return false;
  for (std::size_t i = 0; i < ord.size(); ++i) {
    if (liten(felt[i]) != ord[i]) return false;
  }
  return true;
}

inline bool er_ett_av(std::string_view felt,
                      std::initializer_list<std::string_view> ord) {
  return std::any_of(ord.begin(), ord.end(),
                     [felt](std::string_view o) { return er_ordet(felt, o); });
}

#endif
