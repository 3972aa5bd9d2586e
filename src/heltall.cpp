// A field of a list read as a whole number, by the rule in heltall.h.
#include "heltall.h"

tallart les_heltall(std::string_view felt, int& tall) {
  // One digit or two, most placements, read at once (make bench: 2,584
  // instructions a member without, 2,550 with).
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
  if (felt.empty()) return tallart::tomt;
  std::size_t i = 0;
  const bool negativ = felt[0] == '-';
  if (felt[0] == '+' || felt[0] == '-') ++i;
  const bool siffer = i < felt.size();
  long long verdi = 0;
  for (; i < felt.size(); ++i) {
    const char c = felt[i];
    if (c < '0' || c > '9') return tallart::ikke_tall;
    verdi = med_siffer(verdi, c);
  }
  return heltall_av(negativ, siffer, false, verdi, tall);
}

bool er_heltall(std::string_view felt) {
  int tall = 0;
  const tallart art = les_heltall(felt, tall);
  return art == tallart::tall || art == tallart::utenfor;
}
