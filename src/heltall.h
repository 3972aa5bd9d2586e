// A whole number as both programs read it, in a token of the dialogue or a
// field of a list: an optional sign, then decimal digits, within the range
// of int. What such text turns out to be, and how a number out of range is
// worded.
#ifndef SNITTPLASSERING_HELTALL_H
#define SNITTPLASSERING_HELTALL_H

#include <string_view>

// One byte, so that the dialogue's optional kind is two, in one register
// (make bench: 2,278 instructions a participant as wide as an int, 2,201
// so).
enum class tallart : unsigned char {
  tall,       // a whole number within int's range
  ikke_tall,  // anything but a sign and digits
  utenfor,    // a sign and digits past int's range, however many
  tomt,       // nothing at all
};

// Why a number out of range is rejected; each program frames it.
constexpr std::string_view utenfor_tekst =
    "tallet må være mellom -2147483648 og 2147483647";

// The magnitude of int's lowest value, one past its highest.
constexpr long long heltall_grense = 2147483648LL;

// Digits so far with the digit c after them. The value saturates just past
// int's range, so that no length of digits wraps. Inline: the dialogue
// reads every digit through it.
inline long long med_siffer(long long verdi, int c) {
  verdi = verdi * 10 + (c - '0');
  return verdi > heltall_grense ? heltall_grense + 1 : verdi;
}

// What a token is that held a sign if negativ, digits if siffer, of value
// verdi (from med_siffer), and something else too if annet; its value goes
// to tall.
inline tallart heltall_av(bool negativ, bool siffer, bool annet,
                          long long verdi, int& tall) {
  if (!siffer || annet) return tallart::ikke_tall;
  if (verdi > (negativ ? heltall_grense : heltall_grense - 1)) {
    return tallart::utenfor;
  }
  tall = static_cast<int>(negativ ? -verdi : verdi);
  return tallart::tall;
}

// A field of a list, blanks already cut off; tallart::tall with the value
// in tall. One digit or two, most placements, read at once, inline (make
// bench: 2,371 instructions a member without, 2,275 with; a season's
// member, ten cells, 3,309 and 2,838).
tallart les_langt_heltall(std::string_view felt, int& tall);
inline tallart les_heltall(std::string_view felt, int& tall) {
  if (felt.size() - 1 < 2) {
    const unsigned a = static_cast<unsigned char>(felt[0]) - '0';
    if (a < 10) {
      if (felt.size() == 1) {
        tall = static_cast<int>(a);
        return tallart::tall;
      }
      const unsigned b = static_cast<unsigned char>(felt[1]) - '0';
      if (b < 10) {
        tall = static_cast<int>(10 * a + b);
        return tallart::tall;
      }
    }
  }
  return les_langt_heltall(felt, tall);
}

// A sign and digits, of any size.
bool er_heltall(std::string_view felt);

#endif
