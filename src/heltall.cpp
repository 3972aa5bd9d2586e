// A field of a list read as a whole number, by the rule in heltall.h.
#include "heltall.h"

// Any other field, of any length, with a sign or not.
tallart les_langt_heltall(std::string_view felt, int& tall) {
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
